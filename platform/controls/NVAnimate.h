#pragma once

#include <QFrame>
#include <QVariantAnimation>

/// The transfer animation: pages fly from the web to a computer. It moves while events run.
class NVAnimate : public QFrame {
public:
    NVAnimate();

    void Play() { m_progress.start(); }
    void Stop() { m_progress.stop(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation m_progress;  // from 0 to 1, over and over
};
