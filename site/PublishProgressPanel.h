#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/Layout.h"
#include "site/PublishRun.h"

#include <QDeadlineTimer>

/// The two bars and the log of a publishing run.
class PublishProgressPanel {
public:
    /// To be placed once.
    Item content() const;

    void clear();
    /// Takes the new part of the log out of `progress`.
    void show(PublishProgress& progress);
    /// The same, but only a few times a second: painting the log takes as long as publishing many small
    /// files.
    void showNowAndThen(PublishProgress& progress);

private:
    void AppendStatus(const QString& text);

    QDeadlineTimer m_nextShow;
    QProgressBar* pbProgress2 = ProgressBar("pbProgress2");
    QLabel* m_caption = Label("Label1(6)", "Complete");
    QProgressBar* pbProgress3 = ProgressBar("pbProgress3");
    QLabel* m_fileCaption = Label("Label1(8)", "0%");
    QPlainTextEdit* txtStatus = MemoBox("txtStatus", QPlainTextEdit::WidgetWidth);
};
