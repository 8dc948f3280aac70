#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/Layout.h"
#include "site/PublishRun.h"

/// The two bars and the log of a publishing run.
class PublishProgressPanel {
public:
    /// To be placed once.
    Item content() const;

    void clear();
    /// Takes the new part of the log out of `progress`.
    void show(PublishProgress& progress);

private:
    void AppendStatus(const QString& text);

    QProgressBar* pbProgress2 = ProgressBar("pbProgress2");
    QLabel* m_caption = Label("Label1(6)", "Complete");
    QProgressBar* pbProgress3 = ProgressBar("pbProgress3");
    QLabel* m_fileCaption = Label("Label1(8)", "0%");
    QPlainTextEdit* txtStatus = MemoBox("txtStatus", QPlainTextEdit::WidgetWidth);
};
