/*
 * Makes the widgets that forms are built from, with the settings they share, and connects simple
 * handlers to them. The factories build on one another: PasswordBox starts from TextBox, and
 * ComboBox from DropDownList. While a ControlNursery is current, place() supplies a temporary
 * parent that carries the form's font; the nursery owns these parents and deletes them at its end,
 * after letting go of the controls still in them.
 */
#include "platform/controls/Controls.h"

#include "platform/controls/BoxText.h"

#include "platform/utility/Text.h"

#include <QApplication>
#include <QCompleter>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>

#include <climits>

namespace {
constexpr int NoLengthLimit = INT_MAX;  // Qt's own limit would cut a long text without a word
constexpr int ComboBoxCharacters = 8;

QPushButton* PictureButton(const QString& name, QStyle::StandardPixmap picture, const QString& purpose) {
    QPushButton* button = Button(name, {});
    button->setIcon(button->style()->standardIcon(picture));
    button->setToolTip(purpose);
    button->setAccessibleName(purpose);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

// The nursery that place() serves on this thread, or null when there is none. A newer nursery
// takes the place of an older one.
thread_local ControlNursery* Nursery = nullptr;

// A type of its own, so that isUnplaced can tell a temporary parent from a real one by its dynamic
// type.
class NurseryWindow : public QWidget {};

}  // namespace

ControlNursery::ControlNursery(const QWidget* form) : m_font(form->font()) { Nursery = this; }

ControlNursery::~ControlNursery() {
    // No new window may be added to the list while it is being taken down.
    end();
    for (QWidget* window : m_windows) {
        // What was never laid out is left as it would have been made without the nursery.
        for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            control->setParent(nullptr);
        delete window;
    }
}

void ControlNursery::end() {
    // An older nursery that ends must not switch off a newer one, and a second call changes
    // nothing.
    if (Nursery == this)
        Nursery = nullptr;
}

QWidget* ControlNursery::place() {
    if (!Nursery)
        return nullptr;
    auto* window = new NurseryWindow;
    // Children inherit this font, so a control can be measured in the form's font before it is
    // laid out there.
    window->setFont(Nursery->m_font);
    Nursery->m_windows.push_back(window);
    return window;
}

bool ControlNursery::isUnplaced(const QWidget* control) {
    return !control->parentWidget() || dynamic_cast<const NurseryWindow*>(control->parentWidget());
}

QString ElementName(const QString& array, int index) { return array + u'(' + QString::number(index) + u')'; }

QLabel* Label(const QString& name, const QString& text) {
    auto* label = Named<QLabel>(name);
    // Markup is shown as written: a caption with <b> in it keeps those characters.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

namespace {

/// Qt lays out the whole text again for each height that a layout asks of a wrapping label, and the
/// layouts of a form ask for the same few widths many times over.
class WrappingLabel : public QLabel {
public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override {
        // Setting the text or the word wrap is not sure to reach changeEvent, so these values are
        // compared on each call; a difference discards the heights of every width.
        if (const Measured now = measured(); now != m_measured) {
            m_heights.clear();
            m_measured = now;
        }
        const auto known = m_heights.constFind(width);
        return known != m_heights.cend() ? *known : *m_heights.insert(width, QLabel::heightForWidth(width));
    }

protected:
    void changeEvent(QEvent* event) override {
        m_heights.clear();  // a font, a style or the margins, which change the heights
        QLabel::changeEvent(event);
    }

private:
    /// What the heights depend on, beside what changeEvent reports.
    struct Measured {
        QString text;
        int margin = 0;
        int indent = 0;
        Qt::Alignment alignment;
        bool wraps = false;
        bool operator==(const Measured&) const = default;
    };
    Measured measured() const { return {text(), margin(), indent(), alignment(), wordWrap()}; }

    // Mutable because heightForWidth is const, yet fills the cache.
    mutable Measured m_measured;
    mutable QHash<int, int> m_heights;
};

}  // namespace

QLabel* Paragraph(const QString& name, const QString& text) {
    auto* label = Named<WrappingLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* PictureBox(const QString& name, const QString& path, QSize size) {
    QLabel* box = Label(name);
    box->setFixedSize(size);
    // The picture is stretched to the box without keeping its proportions. A file that cannot be
    // read gives a null image, and the box stays empty.
    box->setScaledContents(true);
    box->setPixmap(QPixmap::fromImage(QImage(path)));
    return box;
}

QLineEdit* TextBox(const QString& name, const QString& text) {
    auto* box = Named<QLineEdit>(name);
    box->setMaxLength(NoLengthLimit);
    box->setText(text);
    return box;
}

QLineEdit* PasswordBox(const QString& name) {
    QLineEdit* box = TextBox(name);
    HideTyping(box);
    return box;
}

void HideTyping(QLineEdit* box) {
    box->setEchoMode(QLineEdit::Password);
    // The style sheet property takes the character's code as a number, so * goes in as 42.
    box->setStyleSheet(QString("QLineEdit { lineedit-password-character: %1 }").arg(int{'*'}));
}

QPlainTextEdit* MemoBox(const QString& name, QPlainTextEdit::LineWrapMode wrap) {
    QPlainTextEdit* box = Named<PlainTextBox>(name);
    box->setLineWrapMode(wrap);
    // Tab moves to the next control instead of being typed into the text.
    box->setTabChangesFocus(true);
    TypeLineEndsOnly(box);
    return box;
}

// Line ends come back as CR LF whatever the text was set with: "a\nb" returns as "a\r\nb".
QString MemoText(const QPlainTextEdit* box) { return FromBoxText(box, CrLf); }

void SetMemoText(QPlainTextEdit* box, const QString& text) { box->setPlainText(ToBoxText(box, text)); }

QCheckBox* CheckBox(const QString& name, const QString& caption, bool checked) {
    auto* box = Named<QCheckBox>(name, caption);
    box->setChecked(checked);
    return box;
}

QPushButton* Button(const QString& name, const QString& caption) { return Named<QPushButton>(name, caption); }

QPushButton* BrowseButton(const QString& name) {
    return PictureButton(name, QStyle::SP_DirOpenIcon, "Browse");
}

QPushButton* ArrowButton(const QString& name, Qt::ArrowType direction) {
    // Any direction other than up gets the down arrow.
    return direction == Qt::UpArrow ? PictureButton(name, QStyle::SP_ArrowUp, "Move up")
                                    : PictureButton(name, QStyle::SP_ArrowDown, "Move down");
}

QSpinBox* Spinner(const QString& name, int minimum, int maximum, int value) {
    auto* spinner = Named<QSpinBox>(name);
    // The range comes before the value, because setValue clamps to the range in force: under Qt's
    // default of 0 to 99, a value of 255 would become 99.
    spinner->setRange(minimum, maximum);
    spinner->setValue(value);
    // While the user types, valueChanged waits for Enter or the loss of focus, so typing 128 does
    // not report 1 and 12 on the way.
    spinner->setKeyboardTracking(false);
    return spinner;
}

QProgressBar* ProgressBar(const QString& name) {
    auto* bar = Named<QProgressBar>(name);
    bar->setValue(0);
    bar->setTextVisible(false);  // a common-control bar has no text; a label beside it says the figure
    return bar;
}

QComboBox* ComboBox(const QString& name, const QStringList& items) {
    QComboBox* box = DropDownList(name, items);
    // Making the box editable would make a completer, which costs more than the rest of the box, only to
    // be dropped: it would change the case of what is typed. A line edit that has one is given none, and
    // one completer that no box keeps serves all of them for that.
    static const QPointer<QCompleter> stopgap = new QCompleter(qApp);
    auto* edit = new QLineEdit(ControlNursery::place());
    // The shared completer belongs to the application and goes with it; the QPointer then reads
    // null, and the edit gets a completer of its own.
    edit->setCompleter(stopgap ? stopgap.get() : new QCompleter(edit));
    box->setLineEdit(edit);
    box->setInsertPolicy(QComboBox::NoInsert);
    // This must follow setLineEdit, as the completer is kept by the line edit. It takes the
    // stopgap off this box and leaves it for the next.
    box->setCompleter(nullptr);
    box->lineEdit()->setMaxLength(NoLengthLimit);
    // Adding items selects the first one; -1 clears that, so the box starts empty.
    box->setCurrentIndex(-1);
    return box;
}

QComboBox* DropDownList(const QString& name, const QStringList& items) {
    auto* box = Named<QComboBox>(name);
    box->addItems(items);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (items.isEmpty()) {  // whatever is added later must not widen the form
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(ComboBoxCharacters);
    }
    return box;
}

QListWidget* ListBox(const QString& name, const QStringList& items) {
    auto* list = Named<QListWidget>(name);
    list->addItems(items);
    return list;
}

QTreeWidget* ListView(const QString& name, const QStringList& columns) {
    auto* list = Named<QTreeWidget>(name);
    list->setHeaderLabels(columns);
    ListViewInit(list);
    return list;
}

void ListViewInit(QTreeView* list) {
    list->setRootIsDecorated(false);
    // Row heights are taken from one row for all, which is quick for long lists but does not allow
    // for a taller row.
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->header()->setSectionsMovable(false);
}

Options::Options(QObject* form, const QString& name, const QStringList& captions, int firstIndex)
    : QButtonGroup(form) {
    setObjectName(name);
    // Button ids are the element numbers, not positions: three captions from a firstIndex of 1 get
    // ids 1 to 3, while captions are still read from 0.
    for (int index = firstIndex; index < firstIndex + captions.size(); ++index)
        addButton(Named<QRadioButton>(ElementName(name, index), captions[index - firstIndex]), index);
    choose(firstIndex);
}

void Options::onChoice(const std::function<void(int)>& handler) {
    // A change of choice toggles two buttons, the old one off and the new one on; the test lets
    // the handler run once. Changes made by code reach it too.
    connect(this, &QButtonGroup::idToggled, this, [handler](int index, bool checked) {
        if (checked)
            handler(index);
    });
}

void OnClick(QAbstractButton* button, const std::function<void()>& handler) {
    // With the button as context, the connection and its copy of the handler go when the button
    // does.
    QObject::connect(button, &QAbstractButton::clicked, button, [handler] { handler(); });
}

void SetFormFont(QWidget* form, const QString& face) {
    QFont font = form->font();
    // The form's own family stays second, to serve where the face is not installed or lacks a
    // character.
    font.setFamilies({face, font.family()});
    form->setFont(font);
}

void SetBold(QWidget* widget) {
    QFont bold;  // what is not set here still comes from the form
    bold.setBold(true);
    widget->setFont(bold);
}

void SetTextColor(QLabel* label, const QColor& color) {
    constexpr float LightShade = 0.8F;
    QPalette palette = label->palette();
    // A window darker than its text marks a dark theme. There the hue and saturation stay but the
    // lightness becomes 0.8: a navy of (0, 0, 128) turns into about (153, 153, 255).
    const bool isDark =
        palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
    palette.setColor(label->foregroundRole(),
                     isDark ? QColor::fromHslF(color.hslHueF(), color.hslSaturationF(), LightShade) : color);
    label->setPalette(palette);
}

int CharactersWide(const QWidget* widget, int count) {
    // An estimate from the average width: a text of `count` wide letters can need more.
    return widget->fontMetrics().averageCharWidth() * count;
}

int LinesHigh(const QWidget* widget, int count) { return widget->fontMetrics().lineSpacing() * count; }
