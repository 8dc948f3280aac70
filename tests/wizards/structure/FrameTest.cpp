/*
 * Checks the tree behind the frameset drawing and the HTML generated from it. Each node is a frame
 * or a set of rows or columns, and a child's size is its percentage of the parent. Shape turns a
 * tree into a short text, so that templates and splits can be compared at a glance.
 */
#include "tests/support/Printers.h"
#include "wizards/structure/FramesetHtml.h"

#include <random>

namespace {

const QRect Box(0, 0, 101, 101);  // 100 units each way

/// The tree as "COL(20 80ROW(50 50))".
QString Shape(const FrameTree& tree, int number = FrameTree::Root) {
    const FrameNode& node = tree.node(number);
    QStringList children;
    for (const int child : node.children)
        children << QString::number(tree.node(child).size) + Shape(tree, child);
    return children.isEmpty()
               ? ""
               : (node.type == FrameType::Columns ? "COL(" : "ROW(") + children.join(u' ') + u')';
}

// The constructor takes the position of the template in the list of names, so the name must match
// exactly.
FrameTree FromTemplate(const QString& name) {
    return FrameTree(static_cast<int>(FrameTree::templateNames().indexOf(name)));
}

TEST(FrameTree, HasTwelveTemplates) {
    QStringList shapes;
    for (const QString& name : FrameTree::templateNames())
        shapes << Shape(FromTemplate(name));
    EXPECT_THAT(shapes,
                testing::ElementsAre("", "COL(20 80)", "ROW(15 85)", "ROW(85 15)", "ROW(50 50)",
                                     "COL(20 80ROW(50 50))", "COL(20 80ROW(15 85))", "COL(20 80ROW(85 15))",
                                     "COL(20ROW(30 70) 80)", "COL(20ROW(50 50) 80ROW(15 85))",
                                     "ROW(15 85COL(20 80))", "ROW(15COL(50 50) 85COL(20 80))"));
}

// A split in the direction of the parent adds a sibling, and one across it nests a new set. In
// "Top Banner" a click at 57.5 lies 42.5 below the boundary at 15, which is rounded down to 42 and
// leaves 43 of the 85. Nested columns ignore the position and halve the frame.
TEST(FrameTree, SplitsWhereTheClickIs) {
    const struct {
        QString start;
        QPointF point;
        Split how;
        QString shape;
    } cases[] = {
        {"Blank Frameset", {5, 30}, Split::IntoRows, "ROW(30 70)"},
        {"Blank Frameset", {29, 5}, Split::IntoColumns, "COL(28 72)"},
        {"Blank Frameset", {5, 0}, Split::IntoRows, "ROW(0 100)"},
        {"Top Banner", {5, 57.5}, Split::IntoRows, "ROW(15 42 43)"},
        {"Top Banner", {5, 6}, Split::IntoRows, "ROW(6 9 85)"},
        {"Top Banner", {40, 15}, Split::IntoColumns, "ROW(15COL(40 60) 85)"},  // on the boundary
        {"Single Sidepane", {60, 5}, Split::IntoColumns, "COL(20 40 40)"},
        {"Single Sidepane", {60, 5}, Split::IntoNestedColumns, "COL(20 80COL(50 50))"},
    };
    for (const auto& c : cases) {
        FrameTree tree = FromTemplate(c.start);
        tree.split(Box, c.point, c.how);
        EXPECT_EQ(Shape(tree), c.shape);
    }
}

TEST(FrameTree, SizesAddUpAndEveryPointHasAFrameUnderRandomSplits) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(11);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 200; ++round) {
        const QRect box(0, 0, 2 + below(400), 2 + below(300));
        FrameTree tree(round % 12);
        while (!tree.isFull()) {
            const QPoint point(below(box.width()), below(box.height()));
            // Number 0 means that no frame was found at the point.
            ASSERT_NE(tree.FindFrame(box, point).Number, 0);
            tree.split(box, point, static_cast<Split>(below(3)));
        }
        // The count covers sets as well as frames. A split adds one node beside its siblings or
        // two below a frame, so the tree is full at 89, when two more might not fit in 90.
        ASSERT_THAT(tree.count(), testing::AnyOf(89, 90));
        for (int number = 1; number <= tree.count(); ++number) {
            int sum = 0;
            for (const int child : tree.node(number).children) {
                ASSERT_GE(tree.node(child).size, 0);
                sum += tree.node(child).size;
            }
            // Frames have no children and sum to 0, while the children of a set must share out
            // exactly 100 in spite of rounding.
            ASSERT_EQ(sum, tree.node(number).type == FrameType::Frame ? 0 : 100);
        }
    }
}

// Frame1 is the right column, made before the left one was split into Frame2 and Frame3. The
// output follows the tree instead, so Frame1 comes last.
TEST(FramesetHtml, NestsFramesetsAndNamesFramesInTheOrderTheyWereMade) {
    const FrameTree tree = FromTemplate("Double Sidebar");
    EXPECT_EQ(GenerateFrameset(tree, PrepareFrameRecords(tree)),
              "<FRAMESET COLS=\"20%, 80%\">\r\n"
              "\t<FRAMESET ROWS=\"30%, 70%\">\r\n"
              "\t\t<FRAME NAME=\"Frame2\" FRAMEBORDER=1 SCROLLING=\"Yes\" NORESIZE>\r\n"
              "\t\t<FRAME NAME=\"Frame3\" FRAMEBORDER=1 SCROLLING=\"Yes\" NORESIZE>\r\n"
              "\t</FRAMESET>\r\n"
              "\t<FRAME NAME=\"Frame1\" FRAMEBORDER=1 SCROLLING=\"Yes\" NORESIZE>\r\n"
              "</FRAMESET>\r\n");
}

}  // namespace
