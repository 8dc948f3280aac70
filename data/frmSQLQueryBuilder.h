#pragma once

#include "core/Form.h"
#include "core/ThreadState.h"
#include "core/modPlugin.h"
#include "data/ColumnList.h"
#include "data/QueryCode.h"
#include "data/QueryToolbar.h"
#include "data/ResultGrid.h"
#include "data/SchemaTree.h"
#include "platform/controls/SyntaxMemo.h"

#include <QSplitter>

/// The builder's arm: sees that there is a document, and runs the builder on its selection.
ArmEnd RunSQLQueryBuilder();

class frmSQLQueryBuilder final : public Form {
public:
    explicit frmSQLQueryBuilder(const QString& sql);

private:
    void layOut();
    void setUpMemo();
    void connectControls();
    void openConnection();

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* target, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void unload() override;
    void restoreSplitters();
    void runParameter();

    void insert(const QString& text);

    void runCommand(QueryCommand command);
    void ExecuteQuery();
    Result<Ado::Recordset> fetch(const QString& sql);
    void save();
    /// Nothing when the user, or a failed run, has stopped the saving.
    std::optional<QString> OutputText();
    QString queryCode(CodeKind kind) const;

    const DATA_PROVIDERS m_Provider = Host().Plugin_CurrentDataProvider();
    const NVImageList m_ImageList = Host().Plugin_ImageListSmall();
    Result<Ado::Connection> m_Connection = Failure{"The connection is not open."};
    bool m_bActivated = false;
    bool m_bExecuted = false;  // the text has run, and the grid has its columns
    bool m_running = false;

    QueryToolbar* tbrMain =
        Named<QueryToolbar>("tbrMain", m_ImageList, [this](QueryCommand command) { runCommand(command); });
    SchemaTree* tvwTables;
    ColumnList* lvwColumns = Named<ColumnList>("lvwColumns", m_ImageList);
    SyntaxMemo* txtSQL = Named<SyntaxMemo>("txtSQL");
    ResultGrid* grdResults = Named<ResultGrid>("grdResults");
    QLabel* m_recordCount = Label("sbStatusBar(2)");

    QSplitter* m_cSplit1 = Named<QSplitter>("m_cSplit1", Qt::Vertical);    // the schema over the rest
    QSplitter* m_cSplit2 = Named<QSplitter>("m_cSplit2", Qt::Vertical);    // the memo over the results
    QSplitter* m_cSplit3 = Named<QSplitter>("m_cSplit3", Qt::Horizontal);  // the tree beside the columns
};
