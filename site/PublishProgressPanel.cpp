/*
 * Shows a publishing run as two bars and a log, all filled from a PublishProgress. Both clear and
 * showNowAndThen go through show, which moves the new log text out, so that each piece is appended
 * once.
 */
#include "site/PublishProgressPanel.h"

#include "platform/utility/Text.h"
#include "site/SiteControls.h"

Item PublishProgressPanel::content() const {
    constexpr int CaptionCharacters = 22;
    Lock(txtStatus);
    txtStatus->setUndoRedoEnabled(false);
    return Column{
        Paragraph("Label1(7)",
                  "The Publish Wizard is now publishing your project.  The textbox below lists the "
                  "current status of the publishing operation."),
        Fields{{Label("Label1(4)", "Progress"), BarWithCaption(pbProgress2, m_caption, CaptionCharacters)},
               {Label("Label1(9)", "File"), BarWithCaption(pbProgress3, m_fileCaption, CaptionCharacters)}},
        Group{"Publishing Status", txtStatus}};
}

void PublishProgressPanel::clear() {
    txtStatus->clear();
    PublishProgress start;
    show(start);
}

void PublishProgressPanel::show(PublishProgress& progress) {
    pbProgress2->setValue(progress.percent);
    m_caption->setText(progress.caption);
    pbProgress3->setValue(progress.filePercent);
    m_fileCaption->setText(progress.fileCaption);
    if (!progress.newLog.isEmpty())
        AppendStatus(std::exchange(progress.newLog, {}));
}

// A call that comes too early loses nothing: newLog keeps growing in progress and the other fields
// hold the latest state. The end of a run therefore needs a plain show. The first call shows at
// once, as a default timer has expired.
void PublishProgressPanel::showNowAndThen(PublishProgress& progress) {
    constexpr int MillisecondsBetweenShows = 125;
    if (!m_nextShow.hasExpired())
        return;
    show(progress);
    m_nextShow.setRemainingTime(MillisecondsBetweenShows);
}

void PublishProgressPanel::AppendStatus(const QString& text) {
    QTextCursor end(txtStatus->document());
    end.movePosition(QTextCursor::End);
    end.insertText(WithLineEnds(text, u"\n"));
    // Moving the box's own cursor to the end scrolls the new text into view.
    txtStatus->setTextCursor(end);
}
