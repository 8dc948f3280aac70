#pragma once

#include "platform/controls/Controls.h"

/// The area in which the button is shown, centred, at its own size.
class ButtonPreview final : public QLabel {
public:
    ButtonPreview();

    /// For a null picture the area says that there is none.
    void setButton(const QImage& picture);
    const QImage& button() const { return m_button; }

private:
    QImage m_button;
    QLabel* picButton = Label("picButton");
};
