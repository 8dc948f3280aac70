/*
 * Drives the SQL wizard's form through the member rig to check its lists and its grid, that the
 * document stays as it was, and that both it and the query builder refuse to run without a
 * connection.
 */
#include "tests/support/MemberRig.h"

#include <QAbstractItemView>

namespace {

using testing::ElementsAre;
using SqlWizard = MemberTest;

TEST_F(SqlWizard, ListsTablesThenViewsFillsItsGridAndDeliversNothing) {
    openDocument("«text»");
    ASSERT_TRUE(workspace().connections.select("Sample"));
    EXPECT_TRUE(run("SQLWizard", [&](FormDriver& form) {
        form.doubleClickRow("lstType", 4);
        form.previous();
        form.next();
        EXPECT_THAT(form.items("lvwTables"),
                    ElementsAre("Customers|Table|4", "Products|Table|5", "Orders|Table|4",
                                "Order Details|Table|3", "Order Totals|View|(Unknown)"));
        form.next(2);
        EXPECT_EQ(form.title(), "BUGBUG:");
        EXPECT_FALSE(form.isEnabled("cmdFinish"));

        // Column 2 is the third cell, which offers the tables in a drop-down. Key_Down takes the
        // first entry, and the grid then has a fresh empty row below.
        form.clickItem("grdColumns", form.find<QAbstractItemView>("grdColumns")->model()->index(0, 2));
        EXPECT_THAT(form.items("cboDropDown"), ElementsAre("Table1", "Table2"));
        form.press(Qt::Key_Down);
        EXPECT_THAT(form.items("grdColumns"), ElementsAre("||Table1|||", "|||||"));
    }));
    // The marks around the text given to openDocument are not part of the document, so plain
    // "text" means nothing was changed.
    EXPECT_EQ(document(), "text");
}

TEST_F(SqlWizard, NeedsAConnectionAsTheQueryBuilderDoes) {
    openDocument();
    EXPECT_FALSE(run("SQLWizard"));
    EXPECT_FALSE(run("SQLQueryBuilder"));
    EXPECT_THAT(
        user.takeMessages(),
        ElementsAre("Please select a database in the data connections tree and run the SQL Wizard again.",
                    Has("and run the SQL Query Builder again.")));
}

}  // namespace
