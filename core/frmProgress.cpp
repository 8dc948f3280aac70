#include "core/frmProgress.h"

#include "platform/controls/Layout.h"

#include <QLayout>

frmProgress::frmProgress() : QWidget(nullptr, Qt::Dialog) {
    setObjectName("frmProgress");
    setWindowTitle(" ");  // an empty title would show the program's name
    setAttribute(Qt::WA_QuitOnClose, false);
    pbProgress->setMinimumWidth(CharactersWide(this, 60));
    Padded{Column{lblCaption, pbProgress}}.fill(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
