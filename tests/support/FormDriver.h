#pragma once

#include "tests/support/Printers.h"

#include <QMessageBox>
#include <QPointer>

#include <deque>
#include <stdexcept>

/// Uses a form as a person does, finding its controls by name. Only what is in sight and enabled can be
/// used; anything else throws, which fails the test.
///
/// With HX_SCREENSHOTS set to a folder, every page that a test sees is saved there as a PNG file.
class FormDriver {
public:
    explicit FormDriver(QWidget* form) : m_form(form) {}

    QWidget* window() const { return m_form; }
    bool isOpen() const { return m_form && m_form->isVisible(); }

    /// `Control` is one of Qt's own classes: the library's classes are not visible outside it.
    template <class Control = QWidget>
    Control* find(const QString& name) const {
        auto* control = m_form->findChild<Control*>(name);
        if (!control)
            throw std::runtime_error("no such control: " + name.toStdString());
        return control;
    }

    /// Clicks a button, a check box or an option button.
    void click(const QString& name);
    void clickAt(const QString& name, QPoint point, Qt::MouseButton button = Qt::LeftButton);
    /// Its first click, then the second, which Qt reports as a double click.
    void doubleClickAt(const QString& name, QPoint point, Qt::MouseButton button = Qt::LeftButton);
    /// Clicks a row of a list.
    void clickRow(const QString& name, int row, Qt::KeyboardModifiers modifiers = {});
    void doubleClickRow(const QString& name, int row);
    /// The same for a node of a tree or a cell of a grid.
    void clickItem(const QString& name, const QModelIndex& index, Qt::KeyboardModifiers modifiers = {});
    void doubleClickItem(const QString& name, const QModelIndex& index);
    /// Enters a text box, memo, combo box or spinner and replaces its text; picks the item of a drop-down
    /// list.
    void enter(const QString& name, const QString& text);
    /// Presses a key in the control that has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Clicks Next so many times.
    void next(int times = 1);
    void previous() { click("cmdPrevious"); }
    void finish() { click("cmdFinish"); }

    /// What a label, button, box or progress bar shows. The lines of a memo end with CR LF.
    QString text(const QString& name) const;
    /// The items of a combo box or the rows of a list, columns joined by "|".
    QStringList items(const QString& name) const;
    bool isEnabled(const QString& name) const { return find(name)->isEnabled(); }
    bool isChecked(const QString& name) const;
    /// The title in a wizard's header.
    QString title() const { return text("Label1(0)"); }
    /// The name of the control that has the focus.
    QString focus() const;

    /// Saves the page in sight, if screenshots are wanted. Every click does so by itself.
    void screenshot() const;

private:
    QWidget* usable(const QString& name) const;

    QPointer<QWidget> m_form;
};

using Script = std::function<void(FormDriver&)>;

/// Stands in for the user while it lives: runs a script in each dialog that opens, and answers message boxes.
class User : public QObject {
public:
    User();
    ~User() override;

    /// Scripts are used in the order given. A dialog that is still open after its script is closed.
    void inNextDialog(Script script) { m_scripts.push_back(std::move(script)); }
    /// In the next colour dialog, file dialog or input box.
    void willChooseColor(const QString& hex);
    void willChooseFile(const QString& path);
    void willType(const QString& text);
    /// A question that nobody has an answer for fails the test.
    void willAnswer(QMessageBox::StandardButton answer) { m_answers.push_back(answer); }

    /// The texts of the message boxes since the last call. Their lines end with LF.
    QStringList takeMessages() { return std::exchange(m_messages, {}); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    void answer(QMessageBox* box);
    void runScript(QDialog* dialog);

    std::deque<Script> m_scripts;
    std::deque<QMessageBox::StandardButton> m_answers;
    QStringList m_messages;
};
