#pragma once

// A page written as it looks:
//
//     Column{Note{"Pick a month."},
//            Fields{{"Month", cboMonth}, {"Year", cboYear}},
//            Group{"Calendar size:", opgSize},
//            Row{Stretch{}, cmdApply}}

#include <QString>

#include <initializer_list>
#include <map>

class QBoxLayout;
class QButtonGroup;
class QLayout;
class QWidget;

/// One thing to lay out: a control, an array of option buttons, or any of the arrangements below.
class Item {
public:
    Item(QWidget* widget);
    Item(QButtonGroup* options);

    /// Makes the item the whole content of `container`, without a margin.
    void fill(QWidget* container) const;
    void addTo(QBoxLayout* layout) const;
    /// The item as one widget, for a tab, a stack or a splitter, or to be hidden or disabled as a whole.
    QWidget* toWidget(const QString& name = {}) const;
    /// What toWidget does, to a widget that is there already.
    void becomeContentOf(QWidget* widget) const;

protected:
    Item() = default;
    QLayout* toLayout() const;
    static bool anyTall(std::initializer_list<Item> items);

    QWidget* m_widget = nullptr;
    QLayout* m_layout = nullptr;
    int m_weight = 0;
    bool m_tall = false;  // it can use spare height

    friend struct Column;
    friend struct Fields;
    friend struct Padded;
};

/// Top to bottom. Spare height goes to what can use it (a list, a memo), or else stays at the bottom.
struct Column : Item {
    Column(std::initializer_list<Item> items);
};

/// Left to right.
struct Row : Item {
    Row(std::initializer_list<Item> items);
};

/// A fixed text that wraps.
struct Note : Item {
    explicit Note(const QString& text);
};

/// Captioned controls, one under another, the captions in a column of their own.
struct Fields : Item {
    struct Field {
        QWidget* caption = nullptr;
        Item control;
        Field(const char* text, const Item& control) : Field(QString(text), control) {}
        Field(const QString& text, const Item& control);
        /// With a label or a check box of the form's own for its caption.
        Field(QWidget* caption, const Item& control) : caption(caption), control(control) {}
        /// A text across both columns, between fields that are to line up.
        Field(const Item& text) : control(text) {}
    };
    Fields(std::initializer_list<Field> fields);
};

/// A frame with a title.
struct Group : Item {
    Group(const QString& title, const Item& content);
};

/// Empty room that takes what is spare.
struct Stretch : Item {
    Stretch() { m_weight = 1; }
};

/// The item with a share of the spare room in its row or column.
struct Grow : Item {
    explicit Grow(const Item& item, int weight = 1) : Item(item) { m_weight = weight; }
};

/// The item with the standard margin around it, as on a page or a tab.
struct Padded : Item {
    explicit Padded(const Item& item);
};

/// The item set in under the option button or check box that it belongs to.
struct Indented : Item {
    explicit Indented(const Item& item);
};

/// A box for a few characters, which does not stretch across the page.
struct Narrow : Item {
    explicit Narrow(QWidget* box, int characters = 10);
    /// With its unit after it.
    Narrow(QWidget* box, const QString& unit);
};

/// A control that several pages show. Each page has a `place()` for it, and it moves to the one in sight.
class SharedControl {
public:
    explicit SharedControl(QWidget* control) : m_control(control) {}

    Item place(int page);
    /// Does nothing for a page that has no place.
    void moveTo(int page) const;

private:
    QWidget* m_control;
    std::map<int, QWidget*> m_places;
};

/// A thin line across the form.
struct Separator : Item {
    Separator();
};
