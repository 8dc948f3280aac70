#include "core/Form.h"

#include "platform/controls/Ending.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"

#include <QFileInfo>
#include <QLayout>

Form::Form(const QString& name, const QString& caption, QWidget* owner) : QDialog(owner) {
    setObjectName(name);
    setWindowTitle(caption);
    SetFormFont(this, "Tahoma");
    m_nursery = std::make_unique<ControlNursery>(this);
    QMetaObject::invokeMethod(
        this, [this] { m_nursery->end(); }, Qt::QueuedConnection);
}

bool Form::showModal() {
    m_nursery->end();
    fitContents();
    // A handler still at work when the form is closed returns before exec does, so it never outlives the
    // form.
    const bool accepted = exec() == Accepted;
    if (m_customColors)
        for (int index = 0; index < std::ssize(*m_customColors); ++index)
            Host().put_Plugin_CustomColor(index, (*m_customColors)[index]);
    unload();
    return accepted;
}

void Form::done(int result) {
    m_closed = true;
    QDialog::done(result);
}

// Qt's own minimum size does not allow for text that wraps.
void Form::fitContents() {
    if (!layout() || testAttribute(Qt::WA_Resized))
        return;
    ensurePolished();
    // While the form is hidden its layouts are not told of what has been added inside them.
    for (QWidget* control : findChildren<QWidget*>())
        control->updateGeometry();
    for (QLayout* inner : findChildren<QLayout*>())
        inner->invalidate();
    const int width = std::max(minimumSizeHint().width(), CharactersWide(this, m_widthInCharacters));
    const bool wraps = layout()->hasHeightForWidth();
    const int height = wraps ? layout()->totalHeightForWidth(width) : sizeHint().height();
    setMinimumSize(width, height);
    resize(width, height);
}

bool Form::refuse(const QString& text, QWidget* culprit) {
    ShowWarning(text);
    if (culprit)
        culprit->setFocus();
    return false;
}

bool Form::keepWorking(const std::function<void()>& showProgress) {
    if (m_pacer.isDue()) {
        if (showProgress)
            showProgress();
        DoEvents();  // where a signal is seen
    }
    return !m_closed && !IsAskedToEnd();
}

void Form::checkOnLeaving(QWidget* box, std::function<bool()> check) {
    m_leaveChecks.add(box, std::move(check));
}

void Form::checkFolderOnLeaving(QLineEdit* box) {
    checkOnLeaving(box, [box] {
        if (IsBlank(box->text()))
            return true;
        box->setText(AsFolder(Trim(box->text())));
        return QFileInfo(box->text()).isDir() ||
               refuse("The specified folder does not exist.  Please enter a valid folder.");
    });
}

void Form::browseForFolder(QPushButton* button, QLineEdit* box) {
    OnClick(button, [this, box] {
        if (const QString folder = Host().Plugin_BrowseForFolder(this); !folder.isEmpty())
            box->setText(AsFolder(Trim(folder)));
    });
}

QComboBox* Form::urlBox(const QString& name) {
    QComboBox* box = ComboBox(name);
    fillUrlBox(box);
    m_urlBoxes << box;
    return box;
}

void Form::fillUrlBox(QComboBox* box) {
    box->clear();
    box->addItems(Host().urlHistory());
    box->setCurrentIndex(-1);
}

void Form::rememberUrls() const {
    for (const QComboBox* box : m_urlBoxes)
        Host().Plugin_UpdateMRURLs(Trim(box->currentText()));
}

ColorButton* Form::colorButton(const QString& name, ColorValue color) {
    if (!m_customColors) {
        CustomColors& colors = m_customColors.emplace();
        for (int index = 0; index < std::ssize(colors); ++index)
            colors[index] = Host().Plugin_CustomColor(index);
    }
    auto* button = Named<ColorButton>(name, color);
    OnClick(button, [this, button] { chooseColor(button); });
    return button;
}

void Form::chooseColor(ColorButton* button) {
    if (const auto color = ShowColorDialog(this, *m_customColors, CurrentRun().colorChooserParams)) {
        button->setColor(*color);
        button->onChosen();
    }
}
