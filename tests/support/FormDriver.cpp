/*
 * Drives forms in tests with simulated input, and plays the user in dialogs that open during a
 * test. Clicks and text entry go through usable(), which brings the layout up to date, insists
 * that the control is visible and enabled and activates the form; reading with text() or items()
 * only needs the control to exist. User filters the application's Show events and, once events run
 * again, answers a message box or hands another dialog to the next queued script. A driver reports
 * trouble by throwing, and runScript() turns that into a test failure before it can reach Qt's
 * event loop.
 */
#include "tests/support/FormDriver.h"

#include "platform/controls/Controls.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {

void Activate(QWidget* window) {
    if (window->isActiveWindow())
        return;
    window->activateWindow();
    std::ignore = QTest::qWaitFor([window] { return window->isActiveWindow(); }, 1000);
}

[[noreturn]] void Cannot(const char* what, const QString& name) {
    throw std::runtime_error(what + name.toStdString());
}

}  // namespace

QWidget* FormDriver::usable(const QString& name) const {
    // A page that has just changed may still have its layout pending, and a point worked out from
    // the old size could miss.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QWidget* control = find(name);
    if (!control->isVisible() || !control->isEnabled())
        Cannot("hidden or disabled: ", name);
    Activate(m_form);
    return control;
}

void FormDriver::click(const QString& name) {
    // The click lands at most 10 pixels from the left edge: at 10 in a control 200 wide, at 6 in
    // one 12 wide.
    const QWidget* button = usable(name);
    // A check box or an option button may be much wider than the part of it that takes clicks.
    clickAt(name, {std::min(button->width() / 2, 10), button->height() / 2});
}

void FormDriver::clickAt(const QString& name, QPoint point, Qt::MouseButton button) {
    QWidget* control = usable(name);
    // Taken before the click as well, since the click may turn the page or close the form; the
    // later call saves nothing if the form is gone.
    screenshot();
    QTest::mouseClick(control, button, {}, point);
    screenshot();
}

void FormDriver::doubleClickAt(const QString& name, QPoint point, Qt::MouseButton button) {
    clickAt(name, point, button);
    QTest::mouseDClick(usable(name), button, {}, point);
    screenshot();
}

void FormDriver::clickRow(const QString& name, int row, Qt::KeyboardModifiers modifiers) {
    clickItem(name, find<QAbstractItemView>(name)->model()->index(row, 0), modifiers);
}

void FormDriver::doubleClickRow(const QString& name, int row) {
    doubleClickItem(name, find<QAbstractItemView>(name)->model()->index(row, 0));
}

void FormDriver::doubleClickItem(const QString& name, const QModelIndex& index) {
    clickItem(name, index);
    auto* list = find<QAbstractItemView>(name);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    screenshot();
}

void FormDriver::clickItem(const QString& name, const QModelIndex& index, Qt::KeyboardModifiers modifiers) {
    auto* list = qobject_cast<QAbstractItemView*>(usable(name));
    if (!list || !index.isValid())
        Cannot("no such row in: ", name);
    // Scrolling comes first because visualRect() depends on the scroll position. Its rectangle is
    // in the viewport's coordinates, so the click goes there and not to the view.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualRect(index).center());
    screenshot();
}

void FormDriver::enter(const QString& name, const QString& text) {
    QWidget* control = usable(name);
    control->setFocus();
    auto* combo = qobject_cast<QComboBox*>(control);
    if (combo && !combo->isEditable()) {
        const int index = combo->findText(text);
        if (index < 0)
            Cannot("no such item: ", text);
        combo->setCurrentIndex(index);
        // Qt emits activated() for a user's choice but not for setCurrentIndex(), so slots
        // connected to it would otherwise not run.
        emit combo->activated(index);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->selectAll();
        memo->insertPlainText(text);
    } else if (auto* spinner = qobject_cast<QSpinBox*>(control)) {
        // Text that is no number becomes 0, and the spinner forces the value into its range.
        spinner->setValue(text.toInt());
    } else if (auto* box = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control)) {
        // An editable combo box arrives here with its line edit. Inserting over the selection
        // respects a validator and the length limit.
        box->selectAll();
        box->insert(text);
    } else {
        Cannot("takes no text: ", name);
    }
}

void FormDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Activate(m_form);
    QTest::keyClick(m_form->focusWidget() ? m_form->focusWidget() : m_form.data(), key, modifiers);
}

void FormDriver::next(int times) {
    for (int click = 0; click < times; ++click)
        this->click("cmdNext");
}

QString FormDriver::text(const QString& name) const {
    QWidget* control = find(name);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        return MemoText(memo);
    if (auto* bar = qobject_cast<QProgressBar*>(control))
        return bar->isTextVisible() ? bar->text() : QString();
    // Looked up by property name, so one line serves labels, buttons and line edits; a class
    // without the property gives an invalid value.
    const QVariant text = control->property(qobject_cast<QComboBox*>(control) ? "currentText" : "text");
    if (!text.isValid())
        Cannot("shows no text: ", name);
    return text.toString();
}

QStringList FormDriver::items(const QString& name) const {
    const auto* combo = qobject_cast<QComboBox*>(find(name));
    const QAbstractItemModel* model = combo ? combo->model() : find<QAbstractItemView>(name)->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

bool FormDriver::isChecked(const QString& name) const { return find<QAbstractButton>(name)->isChecked(); }

QString FormDriver::focus() const {
    return m_form->focusWidget() ? m_form->focusWidget()->objectName() : QString();
}

void FormDriver::screenshot() const {
    const QString folder = qEnvironmentVariable("HX_SCREENSHOTS");
    if (folder.isEmpty() || !isOpen() || m_form->objectName().isEmpty())
        return;
    // The page of each visible stack is added to the form's name: "form" on page 2 gives
    // form-2.png, and a later shot of that page replaces it.
    QString name = m_form->objectName();
    for (const auto* stack : m_form->findChildren<QStackedWidget*>())
        if (stack->isVisible())
            name += u'-' + QString::number(stack->currentIndex());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QDir().mkpath(folder);
    m_form->grab().save(folder + u'/' + name + ".png");
}

User::User() { qApp->installEventFilter(this); }

User::~User() {
    EXPECT_TRUE(m_scripts.empty()) << "an expected dialog never opened";
    EXPECT_TRUE(m_answers.empty()) << "an expected question was never asked";
    EXPECT_THAT(m_messages, testing::IsEmpty()) << "messages that the test did not take";
}

void User::willChooseColor(const QString& hex) {
    inNextDialog([hex](FormDriver& dialog) {
        dialog.enter("txtHtml", hex);
        dialog.click("cmdOK");
    });
}

void User::willChooseFile(const QString& path) {
    inNextDialog([path](FormDriver& dialog) {
        dialog.find<QLineEdit>("fileNameEdit")->setText(path);
        qobject_cast<QDialog*>(dialog.window())->accept();
    });
}

void User::willType(const QString& text) {
    inNextDialog([text](FormDriver& dialog) {
        dialog.window()->findChild<QLineEdit*>()->setText(text);
        dialog.press(Qt::Key_Return);
    });
}

bool User::eventFilter(QObject* target, QEvent* event) {
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    // A message box is a QDialog too, so it is tested for first. The zero timer lets the window
    // finish opening, and is dropped if the window is destroyed before it fires.
    if (auto* box = qobject_cast<QMessageBox*>(target))
        QTimer::singleShot(0, box, [this, box] { answer(box); });
    else if (auto* dialog = qobject_cast<QDialog*>(target))
        QTimer::singleShot(0, dialog, [this, dialog] { runScript(dialog); });
    return false;
}

void User::answer(QMessageBox* box) {
    m_messages << box->text();
    QAbstractButton* button = box->buttons().constFirst();
    if (box->buttons().size() > 1) {
        // button() gives null when the box lacks the expected button; the answer then stays
        // queued.
        button = m_answers.empty() ? nullptr : box->button(m_answers.front());
        if (!button) {
            ADD_FAILURE() << "unexpected question: " << box->text();
            box->reject();
            return;
        }
        m_answers.pop_front();
    }
    button->click();
}

void User::runScript(QDialog* dialog) {
    FormDriver driver(dialog);
    try {
        if (m_scripts.empty())
            Cannot("unexpected dialog: ", dialog->windowTitle());
        const Script script = std::move(m_scripts.front());
        // Removed before it runs, because the script may itself open a dialog, whose own
        // runScript() must find the next script in front.
        m_scripts.pop_front();
        Activate(dialog);
        driver.screenshot();
        script(driver);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    driver.screenshot();
    // A modal dialog left open would keep the call that opened it from returning.
    if (driver.isOpen())
        dialog->close();
}
