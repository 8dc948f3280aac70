#pragma once

#include "platform/com/ImageList.h"

#include <QToolBar>

#include <functional>

class QToolButton;

enum class QueryCommand {
    Save,
    Close,
    Cut,
    Copy,
    Paste,
    Delete,
    Undo,
    Redo,
    Execute,
    OutputSQL,
    OutputVBScript,
    OutputJScript,
    OutputCFML,
    ColumnsOnly,
};

/// The query builder's toolbar. Exactly one of its four output buttons is down, at first OutputSQL.
class QueryToolbar : public QToolBar {
public:
    QueryToolbar(const NVImageList& images, const std::function<void(QueryCommand)>& onClick);

    QToolButton* button(QueryCommand command) const { return m_buttons.at(command); }
    bool isDown(QueryCommand command) const;

    /// No button is ever cut off.
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    std::map<QueryCommand, QToolButton*> m_buttons;
};
