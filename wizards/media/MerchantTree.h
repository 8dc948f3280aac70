#pragma once

#include "wizards/media/ReportReplies.h"

#include <QTreeWidget>

/// The merchants of an account, each with its sites, under one root node. It keeps the merchants that it
/// shows, so that a node and what it stands for cannot fall out of step.
class MerchantTree : public QTreeWidget {
public:
    explicit MerchantTree(QWidget* parent = nullptr);

    /// The root node alone.
    void clearMerchants();
    /// Under the root node, in place of those before, all open.
    void setMerchants(std::vector<Merchant> merchants);
    bool hasMerchants() const { return !m_merchants.empty(); }

    // Each is null while nothing of its kind is selected. A site's merchant counts as selected.
    const Merchant* selectedMerchant() const;
    const MerchantSite* selectedSite() const;

private:
    std::vector<Merchant> m_merchants;
};
