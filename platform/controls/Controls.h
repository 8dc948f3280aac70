#pragma once

// The standard controls, each made under its name. A control gets its owner when it is laid out.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <functional>
#include <type_traits>
#include <vector>

/// While a form is being built, each control made for it starts out in a hidden window of its own that has
/// the form's font. A control that is made with the font that it will show does not do its font's work a
/// second time when it is laid out, which for a combo box means making its list. As a window of its own, it
/// comes into the form's tab order when it is laid out, as a control made without a parent does.
class ControlNursery {
public:
    explicit ControlNursery(const QWidget* form);
    ~ControlNursery();
    ControlNursery(const ControlNursery&) = delete;
    ControlNursery& operator=(const ControlNursery&) = delete;

    /// From now on controls are made without a parent again. The windows go with the nursery.
    void end();

    /// The parent for a control that is made now: a new window of the form being built, or none.
    static QWidget* place();
    /// True when the control has not been laid out anywhere yet.
    static bool isUnplaced(const QWidget* control);

private:
    QFont m_font;
    std::vector<QWidget*> m_windows;
};

/// Any widget, under a name.
template <class Widget, class... Arguments>
Widget* Named(const QString& name, Arguments&&... arguments) {
    Widget* widget = nullptr;
    // A dialog is a window of its own, and is placed over its parent.
    if constexpr (std::is_constructible_v<Widget, Arguments&&..., QWidget*> &&
                  !std::is_base_of_v<QDialog, Widget>)
        widget = new Widget(std::forward<Arguments>(arguments)..., ControlNursery::place());
    else
        widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

/// One text from each row of a table, as the items of a list: `TextsOf(Effects, &Effect::name)`.
template <class Table, class Field>
QStringList TextsOf(const Table& table, Field field) {
    QStringList texts;
    for (const auto& row : table)
        texts << row.*field;
    return texts;
}

/// The name of an element of a control array: "opgImport(1)".
QString ElementName(const QString& array, int index);

/// Plain text on one line.
QLabel* Label(const QString& name, const QString& text = {});
/// Plain text that wraps.
QLabel* Paragraph(const QString& name, const QString& text = {});
/// The picture file, scaled smoothly to `size`. A file that cannot be read leaves the box empty.
QLabel* PictureBox(const QString& name, const QString& path, QSize size);

QLineEdit* TextBox(const QString& name, const QString& text = {});
/// Shows "*" for every character.
QLineEdit* PasswordBox(const QString& name);
void HideTyping(QLineEdit* box);
/// A multi-line box; read and write it with MemoText and SetMemoText.
QPlainTextEdit* MemoBox(const QString& name, QPlainTextEdit::LineWrapMode wrap = QPlainTextEdit::NoWrap);
/// Lines end with CR LF. Only CR, LF and CR LF end a line, in the box and in the text.
QString MemoText(const QPlainTextEdit* box);
void SetMemoText(QPlainTextEdit* box, const QString& text);

QCheckBox* CheckBox(const QString& name, const QString& caption, bool checked = false);
QPushButton* Button(const QString& name, const QString& caption);
/// The small picture button beside a box that holds a path.
QPushButton* BrowseButton(const QString& name);
/// A small button with an arrow, to move a row up or down its list.
QPushButton* ArrowButton(const QString& name, Qt::ArrowType direction);
/// A typed number counts once it is complete, not digit by digit.
QSpinBox* Spinner(const QString& name, int minimum, int maximum, int value);
/// From 0 to 100.
QProgressBar* ProgressBar(const QString& name);

/// A combo box that takes typed text, empty at first.
QComboBox* ComboBox(const QString& name, const QStringList& items = {});
/// A combo box that takes none, its first item chosen.
QComboBox* DropDownList(const QString& name, const QStringList& items = {});
QListWidget* ListBox(const QString& name, const QStringList& items = {});
/// A flat list with columns. For very many rows, use a QTreeView and a model, set up by ListViewInit.
QTreeWidget* ListView(const QString& name, const QStringList& columns);
void ListViewInit(QTreeView* list);

/// A control array of option buttons, the first chosen. Lay out the whole array, or each `button(index)`.
class Options : public QButtonGroup {
public:
    /// `firstIndex` is for an array that is split into several groups.
    Options(QObject* form, const QString& name, const QStringList& captions, int firstIndex = 0);

    int chosen() const { return checkedId(); }
    void choose(int index) { button(index)->setChecked(true); }
    /// Also runs when the choice is changed from code.
    void onChoice(const std::function<void(int index)>& handler);
};

/// Runs `handler` at each click of the button.
void OnClick(QAbstractButton* button, const std::function<void()>& handler);

/// Gives the form and its controls that face, where it is installed.
void SetFormFont(QWidget* form, const QString& face);
void SetBold(QWidget* widget);
/// A dark colour; on a dark window the label gets a light shade of it.
void SetTextColor(QLabel* label, const QColor& color);
/// The width of so many average characters, for sizes that must follow the font.
int CharactersWide(const QWidget* widget, int count);
int LinesHigh(const QWidget* widget, int count);
