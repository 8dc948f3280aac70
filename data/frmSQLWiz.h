#pragma once

#include "core/ThreadState.h"
#include "core/WizardForm.h"
#include "data/ColumnGrid.h"

/// The beginning of a wizard: it shows its pages, and produces no statement yet.
class frmSQLWiz final : public WizardForm {
public:
    frmSQLWiz();

private:
    enum Page { StatementType = 0, Tables = 1, Columns = 2 };

    void next() override;
    void finish() override { reject(); }
    void loadTables();

    const NVImageList m_ImageList = Host().Plugin_ImageListSmall();

    QListWidget* lstType = ListBox("lstType", {"SELECT", "UPDATE", "INSERT", "DELETE", "TRUNCATE TABLE"});
    QTreeWidget* lvwTables = ListView("lvwTables", {"Name", "Type", "Columns"});
    ColumnGrid* grdColumns = Named<ColumnGrid>("grdColumns");
    QTreeWidget* lvwOutputCols = ListView("lvwOutputCols", {"Name", "Sort Type", "Group By"});
};
