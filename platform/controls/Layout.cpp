#include "platform/controls/Layout.h"

#include "platform/controls/Controls.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

#include <algorithm>

namespace {

constexpr int Spacing = 8;
constexpr int Margin = 14;
constexpr int Indent = 22;

QBoxLayout* Box(QBoxLayout::Direction direction, std::initializer_list<Item> items) {
    auto* layout = new QBoxLayout(direction);
    layout->setContentsMargins({});
    layout->setSpacing(Spacing);
    for (const Item& item : items)
        item.addTo(layout);
    return layout;
}

QWidget* FirstWidget(const QLayout* layout) {
    QLayoutItem* first = layout->itemAt(0);
    if (!first)
        return nullptr;
    return first->layout() ? FirstWidget(first->layout()) : first->widget();
}

}  // namespace

Item::Item(QWidget* widget)
    : m_widget(widget),
      m_tall(widget->sizePolicy().expandingDirections().testFlag(Qt::Vertical) &&
             widget->maximumHeight() == QWIDGETSIZE_MAX) {}

bool Item::anyTall(std::initializer_list<Item> items) { return std::ranges::any_of(items, &Item::m_tall); }

Item::Item(QButtonGroup* options) {
    QBoxLayout* column = Box(QBoxLayout::TopToBottom, {});
    for (QAbstractButton* button : options->buttons())
        column->addWidget(button);
    m_layout = column;
}

QLayout* Item::toLayout() const { return m_layout ? m_layout : Box(QBoxLayout::TopToBottom, {*this}); }

void Item::fill(QWidget* container) const { container->setLayout(toLayout()); }

void Item::addTo(QBoxLayout* layout) const {
    if (m_widget)
        layout->addWidget(m_widget, m_weight);
    else if (m_layout)
        layout->addLayout(m_layout, m_weight);
    else
        layout->addStretch(m_weight);
}

QWidget* Item::toWidget(const QString& name) const {
    auto* widget = Named<QWidget>(name);
    becomeContentOf(widget);
    return widget;
}

void Item::becomeContentOf(QWidget* widget) const {
    fill(widget);
    if (m_tall)
        widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

Column::Column(std::initializer_list<Item> items) {
    const bool weighted = std::ranges::any_of(items, &Item::m_weight);
    QBoxLayout* column = Box(QBoxLayout::TopToBottom, {});
    for (const Item& item : items)
        (item.m_tall && !weighted ? Item(Grow{item}) : item).addTo(column);
    m_layout = column;
    m_tall = weighted || anyTall(items);
    if (m_tall)
        return;
    // The spacer soaks up what the column is given, without making it ask for more.
    column->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Preferred));
    column->setStretch(column->count() - 1, 1);
}

Row::Row(std::initializer_list<Item> items) {
    m_layout = Box(QBoxLayout::LeftToRight, items);
    m_tall = anyTall(items);
}

Fields::Field::Field(const QString& text, const Item& control) : caption(Label({}, text)), control(control) {}

Fields::Fields(std::initializer_list<Field> fields) {
    auto* grid = new QGridLayout;
    grid->setContentsMargins({});
    grid->setSpacing(Spacing);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const auto& [caption, control] : fields) {
        QLayout* cell = control.toLayout();
        if (!caption) {
            grid->addLayout(cell, row++, 0, 1, 2);
            continue;
        }
        auto* label = qobject_cast<QLabel*>(caption);
        // A label with a buddy takes "&" for the mark of an access key.
        if (label && !label->text().contains("& "))
            label->setBuddy(FirstWidget(cell));
        m_tall = m_tall || control.m_tall;
        grid->setRowStretch(row, control.m_tall ? 1 : 0);
        grid->addWidget(caption, row, 0, control.m_tall ? Qt::AlignTop : Qt::Alignment());
        grid->addLayout(cell, row++, 1);
    }
    m_layout = grid;
}

Group::Group(const QString& title, const Item& content) {
    m_widget = new QGroupBox(title, ControlNursery::place());
    const Column column{content};
    column.fill(m_widget);
    m_tall = anyTall({column});
    m_widget->layout()->setContentsMargins(Spacing, Spacing, Spacing, Spacing);
}

Note::Note(const QString& text) : Item(Paragraph({}, text)) {}

Padded::Padded(const Item& item) {
    const Column column{item};
    m_layout = column.toLayout();
    m_tall = anyTall({column});
    m_layout->setContentsMargins(Margin, Margin, Margin, Margin);
}

Indented::Indented(const Item& item) {
    m_layout = Box(QBoxLayout::TopToBottom, {item});
    m_tall = anyTall({item});
    m_layout->setContentsMargins(Indent, 0, 0, 0);
}

Narrow::Narrow(QWidget* box, int characters) {
    box->setFixedWidth(CharactersWide(box, characters) + 2 * Spacing);
    QBoxLayout* row = Box(QBoxLayout::LeftToRight, {box});
    row->addStretch();
    m_layout = row;
}

Narrow::Narrow(QWidget* box, const QString& unit) : Narrow(box) {
    static_cast<QBoxLayout*>(m_layout)->insertWidget(1, Label({}, unit));
}

Item SharedControl::place(int page) {
    QWidget* place = Row{}.toWidget();
    place->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_places[page] = place;
    if (ControlNursery::isUnplaced(m_control))
        moveTo(page);
    return place;
}

void SharedControl::moveTo(int page) const {
    if (!m_places.contains(page))
        return;
    m_places.at(page)->layout()->addWidget(m_control);
    m_control->show();
}

Separator::Separator() {
    auto* line = new QFrame(ControlNursery::place());
    line->setFrameShape(QFrame::HLine);
    line->setForegroundRole(QPalette::Mid);
    line->setFixedHeight(1);
    m_widget = line;
}
