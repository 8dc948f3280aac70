/*
 * Shows merchants and their sites as a tree and leads from the selected node back to the data by
 * row number. setMerchants() makes the nodes in the order of m_merchants, and the selection
 * methods use a node's row as the index, so neither may be reordered alone. The pointers they
 * return lead into m_merchants and end with the next setMerchants() or clearMerchants().
 */
#include "wizards/media/MerchantTree.h"

namespace {

/// 0 for nothing, 1 for the root, 2 for a merchant, 3 for a site.
int Depth(const QModelIndex& node) { return node.isValid() ? Depth(node.parent()) + 1 : 0; }
constexpr int MerchantDepth = 2;
constexpr int SiteDepth = 3;

}  // namespace

MerchantTree::MerchantTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
}

void MerchantTree::clearMerchants() {
    clear();
    m_merchants.clear();
    new QTreeWidgetItem(this, {"Merchants"});
}

void MerchantTree::setMerchants(std::vector<Merchant> merchants) {
    // The root stays, and with it the place where the keys move from.
    if (topLevelItemCount() == 0)
        clearMerchants();
    // takeChildren() only detaches the nodes, so they have to be deleted here.
    qDeleteAll(topLevelItem(0)->takeChildren());
    m_merchants = std::move(merchants);
    QList<QTreeWidgetItem*> nodes;
    for (const Merchant& merchant : m_merchants) {
        nodes << new QTreeWidgetItem({merchant.name});
        for (const MerchantSite& site : merchant.sites)
            nodes.last()->addChild(new QTreeWidgetItem({site.name}));
    }
    topLevelItem(0)->addChildren(nodes);
    expandAll();
}

const Merchant* MerchantTree::selectedMerchant() const {
    // With nothing selected, value(0) gives an invalid index, whose depth is 0.
    QModelIndex node = selectionModel()->selectedIndexes().value(0);
    if (Depth(node) == SiteDepth)
        node = node.parent();
    return Depth(node) == MerchantDepth ? &m_merchants.at(node.row()) : nullptr;
}

const MerchantSite* MerchantTree::selectedSite() const {
    const QModelIndex node = selectionModel()->selectedIndexes().value(0);
    // Rows count within the parent: the third site of the second merchant has row 2 here, and
    // selectedMerchant() climbs to row 1.
    return Depth(node) == SiteDepth ? &selectedMerchant()->sites.at(node.row()) : nullptr;
}
