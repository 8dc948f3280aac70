/*
 * Keeps a frame layout as a flat vector of nodes that refer to each other by number, starts it
 * from one of a fixed set of templates, and turns the percent sizes into pixels. Drawing and hit
 * testing both walk down from the root through slices(), so they work from the same edges. split()
 * finds the frame under the point, then either gives it a sibling or turns it into a frameset with
 * two children. Nodes are appended, so a split leaves the existing numbers valid. split() does not
 * ask isFull(); that is up to its caller.
 */
#include "wizards/structure/FrameTree.h"

#include "platform/utility/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

using enum FrameType;

constexpr int MaxNodes = 90;
constexpr int Whole = 100;

struct FrameTemplate {
    const char* name;
    FrameType root;
    std::vector<FrameNode> nodes;  // from number 2 on: parent, size, type
};

// The parents in the node lists are the numbers that the nodes will get: the first entry becomes
// 2, as the root is 1. A parent has to stand before its children, because add() looks it up at
// once. In "Sidebar / Top Banner" the second entry becomes node 3, which the last two name as
// their parent.
const std::vector<FrameTemplate>& Templates() {
    static const std::vector<FrameTemplate> templates{
        {"Blank Frameset", Frame, {}},
        {"Single Sidepane", Columns, {{1, 20}, {1, 80}}},
        {"Top Banner", Rows, {{1, 15}, {1, 85}}},
        {"Bottom Banner", Rows, {{1, 85}, {1, 15}}},
        {"Double Content", Rows, {{1, 50}, {1, 50}}},
        {"Sidebar / Double Content", Columns, {{1, 20}, {1, 80, Rows}, {3, 50}, {3, 50}}},
        {"Sidebar / Top Banner", Columns, {{1, 20}, {1, 80, Rows}, {3, 15}, {3, 85}}},
        {"Sidebar / Bottom Banner", Columns, {{1, 20}, {1, 80, Rows}, {3, 85}, {3, 15}}},
        {"Double Sidebar", Columns, {{1, 20, Rows}, {1, 80}, {2, 30}, {2, 70}}},
        {"Double Sidebar / Top Banner",
         Columns,
         {{1, 20, Rows}, {1, 80, Rows}, {2, 50}, {2, 50}, {3, 15}, {3, 85}}},
        {"Full Top Banner / Sidebar", Rows, {{1, 15}, {1, 85, Columns}, {3, 20}, {3, 80}}},
        {"Double Top Banner / Sidebar",
         Rows,
         {{1, 15, Columns}, {2, 50}, {2, 50}, {1, 85, Columns}, {5, 20}, {5, 80}}},
    };
    return templates;
}

// The order of the operations shows in the sizes: 29 of 100 gives 28.
int ShareOf(double position, int start, int end) {
    // An area one pixel wide or high has equal ends, which would make the division below one by
    // zero.
    if (start == end)
        return 0;
    // The clamp is needed because the point is rounded to find the frame but comes here unrounded:
    // 9.6 can find a frame that starts at 10.
    return std::clamp(static_cast<int>(std::floor((position - start) / (end - start) * Whole)), 0, Whole);
}

}  // namespace

QStringList FrameTree::templateNames() {
    QStringList names;
    for (const FrameTemplate& layout : Templates())
        names << layout.name;
    return names;
}

FrameTree::FrameTree(int templateIndex) {
    const FrameTemplate& layout = Templates().at(templateIndex);
    m_nodes.push_back({.type = layout.root});
    for (const FrameNode& added : layout.nodes)
        add(added);
}

// A split may add two nodes.
bool FrameTree::isFull() const { return count() + 2 > MaxNodes; }

void FrameTree::add(const FrameNode& added, int afterSibling) {
    m_nodes.push_back(added);
    // Taken only after the push, which may move all the nodes. By now count() is the number of the
    // new node.
    std::vector<int>& siblings = editable(added.parent).children;
    siblings.insert(afterSibling ? std::ranges::find(siblings, afterSibling) + 1 : siblings.end(), count());
}

std::vector<FrameTree::Slice> FrameTree::slices(int frameset, QRect area) const {
    const bool columns = node(frameset).type == Columns;
    const int start = columns ? area.left() : area.top();
    const int extent = (columns ? area.right() : area.bottom()) - start;
    // Edges come from the running total of percents, not from rounded widths, so rounding errors
    // do not add up. From 0 to 200 with sizes 20 and 80, the slices are 0 to 40 and 40 to 200.
    const auto edge = [&](int percent) { return start + percent / double{Whole} * extent; };

    std::vector<Slice> result;
    int before = 0;
    for (const int child : node(frameset).children) {
        const int after = before + node(child).size;
        const int low = RoundHalfEven(edge(before));
        const int high = RoundHalfEven(edge(after));
        result.push_back({child, edge(before), edge(after),
                          columns ? QRect(QPoint(low, area.top()), QPoint(high, area.bottom()))
                                  : QRect(QPoint(area.left(), low), QPoint(area.right(), high))});
        before = after;
    }
    return result;
}

std::vector<FrameHit> FrameTree::frames(QRect bounds) const {
    std::vector<FrameHit> found;
    collectFrames(Root, bounds, found);
    return found;
}

void FrameTree::collectFrames(int number, QRect area, std::vector<FrameHit>& found) const {
    if (node(number).type == Frame)
        found.push_back({number, area});
    for (const Slice& slice : slices(number, area))
        collectFrames(slice.child, slice.area, found);
}

FrameHit FrameTree::find(int number, QRect area, QPoint point) const {
    if (node(number).type == Frame)
        return area.contains(point) ? FrameHit{number, area} : FrameHit{};
    const int position = node(number).type == Columns ? point.x() : point.y();
    // Both ends count, so a point exactly on an edge matches two slices and the first one wins.
    for (const Slice& slice : slices(number, area))
        if (slice.low <= position && position <= slice.high)
            if (const FrameHit hit = find(slice.child, slice.area, point); hit.Number)
                return hit;
    return {};
}

void FrameTree::split(QRect bounds, QPointF point, Split how) {
    const auto [frame, area] = FindFrame(bounds, {RoundHalfEven(point.x()), RoundHalfEven(point.y())});
    if (!frame)
        return;
    const FrameType direction = how == Split::IntoRows ? Rows : Columns;
    const int share = direction == Rows ? ShareOf(point.y(), area.top(), area.bottom())
                                        : ShareOf(point.x(), area.left(), area.right());

    const int parent = node(frame).parent;
    // The root is ruled out first, since its parent 0 is no node that could be looked up.
    if (frame != Root && how != Split::IntoNestedColumns && node(parent).type == direction) {
        const int size = node(frame).size;
        // The share is a percentage of the frame, the size one of its parent. A frame of size 30
        // split at 25 keeps floor(7.5) = 7 and its new sibling gets 23, so the parent's sizes
        // still add up to 100.
        editable(frame).size = static_cast<int>(std::floor(share / double{Whole} * size));
        add({parent, size - node(frame).size}, frame);
    } else {
        editable(frame).type = direction;
        add({frame, share});
        add({frame, Whole - share});
    }
}
