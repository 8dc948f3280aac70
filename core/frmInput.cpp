#include "core/frmInput.h"

#include "platform/controls/Layout.h"

#include <QLayout>

frmInput::frmInput(QWidget* owner) : QDialog(owner) {
    setObjectName("frmInput");
    setWindowTitle("Enter Input");
    txtInput->setMinimumWidth(CharactersWide(this, 48));
    Padded{Column{txtInput, Row{Stretch{}, cmdOK, cmdCancel}}}.fill(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    cmdOK->setDefault(true);
    OnClick(cmdOK, [this] { accept(); });
    OnClick(cmdCancel, [this] { reject(); });
}
