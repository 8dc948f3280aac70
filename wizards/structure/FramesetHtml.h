#pragma once

#include "wizards/structure/FrameTree.h"

#include <map>

struct FrameRecord {
    QString Name;
    QString Src;
    bool FrameBorder = true;
    bool NoResize = true;
    bool Scrolling = true;
};

/// By node number.
using FrameRecords = std::map<int, FrameRecord>;

/// A record for each frame, named "Frame1", "Frame2" and so on in the order of their numbers.
FrameRecords PrepareFrameRecords(const FrameTree& tree);

/// A node's size as it is written: "20%".
QString SizeText(const FrameNode& node);

QString GenerateFrameset(const FrameTree& tree, const FrameRecords& records, int number = FrameTree::Root,
                         int depth = 0);
/// A whole page around a frameset.
QString FramesetPage(const QString& frameset);
