/*
 * Writes a frame tree as nested FRAMESET and FRAME tags and can wrap the result in a page with a
 * text for browsers without frames. The records are looked up by node number, so every frame of
 * the tree needs one before GenerateFrameset() runs, including the frames that a split has added.
 */
#include "wizards/structure/FramesetHtml.h"

#include "core/StartTag.h"
#include "platform/utility/Text.h"

namespace {

constexpr QStringView Page = uR"(<HTML>
<HEAD>
	<TITLE>Site Title</TITLE>
</HEAD>

{frameset}
<NOFRAMES><BODY>
	<!-- This will only be seen by browsers without frame support -->
	<H2>This is a frame-enhanced site</H2>
	Please download a browser which supports frames before viewing this site.
</BODY></NOFRAMES>
</HTML>)";

QString FrameTag(const FrameRecord& frame) {
    return StartTag("FRAME")
        .quoted("NAME", frame.Name)
        .quoted("SRC", frame.Src)
        .bare("FRAMEBORDER", frame.FrameBorder ? u"1" : u"0")
        .quoted("SCROLLING", frame.Scrolling ? u"Yes" : u"No")
        .flag("NORESIZE", frame.NoResize)
        .text();
}

}  // namespace

FrameRecords PrepareFrameRecords(const FrameTree& tree) {
    FrameRecords records;
    int frames = 0;
    // Framesets get no record and use up no name: if the frames are nodes 2, 4 and 5, they become
    // "Frame1", "Frame2" and "Frame3".
    for (int number = FrameTree::Root; number <= tree.count(); ++number)
        if (tree.node(number).type == FrameType::Frame)
            records[number] = {.Name = "Frame" + QString::number(++frames)};
    return records;
}

QString SizeText(const FrameNode& node) { return QString::number(node.size) + u'%'; }

QString GenerateFrameset(const FrameTree& tree, const FrameRecords& records, int number, int depth) {
    const QString indent(depth, u'\t');
    const FrameNode& node = tree.node(number);
    // Ends the recursion. A frame without a record makes at() throw.
    if (node.type == FrameType::Frame)
        return indent + FrameTag(records.at(number)) + CrLf;

    QStringList sizes;
    QString children;
    for (const int child : node.children) {
        // Sizes and tags are gathered in one pass, because the first size in the list applies to
        // the first child, and so on.
        sizes << SizeText(tree.node(child));
        children += GenerateFrameset(tree, records, child, depth + 1);
    }
    const char* direction = node.type == FrameType::Columns ? "COLS" : "ROWS";
    return indent + StartTag("FRAMESET").quoted(direction, sizes.join(", ")).text() + CrLf + children +
           indent + "</FRAMESET>" + CrLf;
}

QString FramesetPage(const QString& frameset) {
    return FillTemplate(ToCrLf(Page), {{u"{frameset}", frameset}});
}
