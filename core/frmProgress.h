#pragma once

#include "platform/controls/Controls.h"

/// The modeless status window of a filter.
class frmProgress : public QWidget {
public:
    frmProgress();

    QLabel* const lblCaption = Label("lblCaption", "Status...");
    QProgressBar* const pbProgress = ProgressBar("pbProgress");
};
