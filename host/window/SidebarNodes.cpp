/*
 * Makes and alters sidebar nodes in one uniform way, for the branches and the sidebar to share.
 */
#include "host/window/SidebarNodes.h"

#include "host/HostFolders.h"

#include <QTextDocument>

namespace {

// Nodes of one kind share their icon, which is then drawn once for all of them.
QIcon SharedIcon(const QString& name) {
    static QHash<QString, QIcon> icons;
    auto known = icons.find(name);
    if (known == icons.end())
        known = icons.insert(name, QIcon(IconFile(name)));
    return *known;
}

}  // namespace

QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& icon, const QString& text) {
    auto* node = new QTreeWidgetItem(parent, {text});
    node->setIcon(0, SharedIcon(icon));
    return node;
}

QTreeWidgetItem* AddClosedNode(QTreeWidgetItem* parent, const QString& icon, const QString& text) {
    QTreeWidgetItem* node = AddNode(parent, icon, text);
    // Without this a childless node shows no arrow, and the user could not expand it to have its
    // contents read.
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return node;
}

void ShowAsCurrent(QTreeWidgetItem* node, bool current) {
    // A node whose weight is already right is left alone, so frequent refreshes touch only what
    // changed.
    if (QFont font = node->font(0); font.bold() != current) {
        font.setBold(current);
        node->setFont(0, font);
    }
}

void SetToolTip(QTreeWidgetItem* node, const QString& text) {
    // Conversion to rich text escapes characters such as & and <, and lets a long path wrap.
    node->setToolTip(0, Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

void ReplaceChildren(QTreeWidgetItem* node, QTreeWidgetItem& children) {
    // The old nodes are deleted here, so callers must not keep pointers to them.
    qDeleteAll(node->takeChildren());
    node->addChildren(children.takeChildren());
}
