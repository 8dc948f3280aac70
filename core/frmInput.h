#pragma once

#include "platform/controls/Controls.h"

#include <QDialog>

/// Asks for one line of text. However it is closed, the caller reads what was typed from `txtInput`.
class frmInput : public QDialog {
public:
    explicit frmInput(QWidget* owner);

    /// Leaves a single OK button, where Cancel stood.
    void SetFormOKOnly() { cmdCancel->hide(); }

    QLineEdit* const txtInput = TextBox("txtInput");

private:
    QPushButton* const cmdOK = Button("cmdOK", "&OK");
    QPushButton* const cmdCancel = Button("cmdCancel", "&Cancel");
};
