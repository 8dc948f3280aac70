/*
 * Drives an optional progress window and lets events run while a filter works. The window exists
 * only where there is a display, so later uses test m_form first.
 */
#include "core/Progress.h"

#include "core/frmProgress.h"
#include "platform/controls/Ending.h"

Progress::Progress(const QString& caption) {
    if (!HasDisplay())
        return;
    m_form = std::make_unique<frmProgress>();
    setCaption(caption);
    m_form->show();
    DoEvents();
}

// Defined here because unique_ptr needs the complete frmProgress to delete it.
Progress::~Progress() = default;

void Progress::setCaption(const QString& caption) {
    if (m_form)
        m_form->lblCaption->setText(caption);
}

bool Progress::report(qint64 done, qint64 total) {
    // Events run without a window too, so that a signal is seen.
    if (done >= total || m_pacer.isDue()) {
        // 50 of 200 gives 25; a total of 0 gives 100 instead of a division by zero.
        if (m_form)
            m_form->pbProgress->setValue(total > 0 ? static_cast<int>(done * 100 / total) : 100);
        DoEvents();
    }
    return (!m_form || m_form->isVisible()) && !IsAskedToEnd();
}
