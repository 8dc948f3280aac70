#pragma once

#include "platform/controls/Desktop.h"

#include <QString>

#include <memory>

class frmProgress;

/// A filter's progress, shown in frmProgress for as long as this lives, or nowhere when there is no display.
class Progress {
public:
    explicit Progress(const QString& caption);
    ~Progress();
    Q_DISABLE_COPY_MOVE(Progress)

    void setCaption(const QString& caption);
    /// Lets events run now and then. False once the user has closed the window, or the program is asked to
    /// end, and the filter is to stop.
    bool report(qint64 done, qint64 total);

private:
    std::unique_ptr<frmProgress> m_form;
    EventPacer m_pacer;
};
