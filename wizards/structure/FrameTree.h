#pragma once

#include <QPoint>
#include <QRect>
#include <QStringList>

#include <vector>

enum class FrameType {
    Frame,
    Rows,  // a frameset whose children lie one below the other
    Columns,
};

struct FrameNode {
    int parent = 0;  // 0 for the root
    int size = 0;    // in whole percent of the parent
    FrameType type = FrameType::Frame;
    std::vector<int> children;  // in display order; their sizes add up to 100
};

/// A frame and where it is drawn. Neighbours share their boundary line.
struct FrameHit {
    int Number = 0;  // 0: no frame
    QRect area;
};

/// The ways to split a frame, in the order of the left, right and middle mouse buttons.
enum class Split {
    IntoRows,
    IntoColumns,
    IntoNestedColumns,  // a frameset of its own, even among columns
};

/// The layout. Its nodes are numbered from 1, the root, in the order in which they were added.
class FrameTree {
public:
    static constexpr int Root = 1;

    static QStringList templateNames();
    /// The first template is the blank frameset, a single frame.
    explicit FrameTree(int templateIndex = 0);

    int count() const { return static_cast<int>(m_nodes.size()); }
    const FrameNode& node(int number) const { return m_nodes[number - 1]; }
    bool isFull() const;

    /// Every frame in display order, for a frameset that fills `bounds`.
    std::vector<FrameHit> frames(QRect bounds) const;
    /// A point on a boundary belongs to the upper or left frame.
    FrameHit FindFrame(QRect bounds, QPoint point) const { return find(Root, bounds, point); }
    /// Splits the frame under the point, there.
    void split(QRect bounds, QPointF point, Split how);

private:
    struct Slice {
        int child;
        double low;  // along the frameset's direction, before rounding
        double high;
        QRect area;
    };

    std::vector<Slice> slices(int frameset, QRect area) const;
    void collectFrames(int number, QRect area, std::vector<FrameHit>& found) const;
    FrameHit find(int number, QRect area, QPoint point) const;
    FrameNode& editable(int number) { return m_nodes[number - 1]; }
    void add(const FrameNode& added, int afterSibling = 0);

    std::vector<FrameNode> m_nodes;
};
