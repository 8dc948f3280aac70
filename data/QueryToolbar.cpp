#include "data/QueryToolbar.h"

#include "platform/controls/Controls.h"

#include <QToolButton>

namespace {

using enum QueryCommand;

enum class Style { Push, Output, Check };
constexpr bool SeparatorBefore = true;
constexpr QSize PictureSize(18, 18);

constexpr struct {
    QueryCommand command;
    const char* key;
    const char* picture;
    Style style;
    const char* caption;
    const char* tooltip;
    bool separator = false;
} Buttons[] = {
    {Save, "Save", "save", Style::Push, "&Save and Close", ""},
    {Close, "Close", "exit", Style::Push, "&Close", ""},
    {Cut, "Cut", "cut", Style::Push, "", "Cut", SeparatorBefore},
    {Copy, "Copy", "copy", Style::Push, "", "Copy"},
    {Paste, "Paste", "paste", Style::Push, "", "Paste"},
    {Delete, "Delete", "delete", Style::Push, "", "Delete"},
    {Undo, "Undo", "undo", Style::Push, "", "Undo", SeparatorBefore},
    {Redo, "Redo", "redo", Style::Push, "", "Redo"},
    {Execute, "Execute", "exclamation", Style::Push, "Execute SQL", "Execute SQL", SeparatorBefore},
    {OutputSQL, "OutputSQL", "sql", Style::Output, "", "Output Straight SQL", SeparatorBefore},
    {OutputVBScript, "OutputVBScript", "vbscript", Style::Output, "", "Output ASP VBScript"},
    {OutputJScript, "OutputJScript", "jscript", Style::Output, "", "Output ASP JScript"},
    {OutputCFML, "OutputCFML", "tag", Style::Output, "", "Output CFML"},
    {ColumnsOnly, "ColumnsOnly", "dbfield", Style::Check, "",
     "Do Not Add Table/View Names When Adding Columns", SeparatorBefore},
};

}  // namespace

QueryToolbar::QueryToolbar(const NVImageList& images, const std::function<void(QueryCommand)>& onClick) {
    auto* outputs = new QButtonGroup(this);
    for (const auto& row : Buttons) {
        auto* button = Named<QToolButton>(row.key);
        button->setIcon(images.icon(row.picture));
        button->setIconSize(PictureSize);
        button->setText(row.caption);
        button->setToolTip(row.tooltip);
        button->setAccessibleName(row.tooltip);
        button->setToolButtonStyle(*row.caption ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        button->setCheckable(row.style != Style::Push);
        if (row.style == Style::Output)
            outputs->addButton(button);
        OnClick(button, [onClick, command = row.command] { onClick(command); });

        if (row.separator)
            addSeparator();
        addWidget(button);
        m_buttons[row.command] = button;
    }
    button(OutputSQL)->setChecked(true);
}

bool QueryToolbar::isDown(QueryCommand command) const { return button(command)->isChecked(); }
