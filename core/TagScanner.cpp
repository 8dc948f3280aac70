/*
 * Cuts a page into pieces that follow each other without gaps. next() judges by the characters at
 * m_position what begins there, finds its end and lets take() cut the piece and move m_position
 * on. A start tag of a kept element leaves its table row in m_keptElement, and the following call
 * uses that row to give the contents as one Verbatim piece. Quotes and block marks whose closing
 * was not found go into m_neverClosed, which spares further searches for them.
 */
#include "core/TagScanner.h"

#include "platform/utility/FindFirstOf.h"

#include <algorithm>
#include <utility>

namespace {

constexpr QStringView CommentOpening = u"<!--";
constexpr qsizetype ServerBlockContents = 3;  // how far from its "<" the closing of a block can begin

bool IsLetter(QChar character) {
    // Setting bit 0x20 maps "A" (0x41) to "a" (0x61) and leaves lower case as it is, so one range
    // covers both.
    const int lowerCase = character.unicode() | 0x20;
    return lowerCase >= u'a' && lowerCase <= u'z';
}

bool IsBlockMark(QChar character) { return character == u'%' || character == u'?'; }

/// The position of the first of the characters from `from` on, or the page's size when there is none.
template <class... Wanted>
qsizetype FindIn(QStringView page, qsizetype from, Wanted... wanted) {
    const char16_t* start = page.utf16();
    // A start beyond the page is pulled back to its end, where nothing is found and the result is
    // the page's size.
    return FindFirstOf(start + std::min(from, page.size()), start + page.size(), wanted...) - start;
}

bool SameName(QStringView one, QStringView other) {
    return one.size() == other.size() && one.compare(other, Qt::CaseInsensitive) == 0;
}

}  // namespace

const KeptElement* FindKeptElement(QStringView name) {
    const auto* element = std::ranges::find_if(
        KeptElements, [&](const KeptElement& element) { return SameName(name, element.name); });
    return element == std::end(KeptElements) ? nullptr : element;
}

std::optional<Piece> TagScanner::next() {
    if (m_keptElement) {
        // The row is cleared as it is read, so the call after this one scans markup again. For
        // <PRE></PRE> the end equals m_position; no empty piece is given, and the end tag is read
        // below.
        const qsizetype end = endOfContents(*std::exchange(m_keptElement, nullptr));
        if (end > m_position)
            return take(PieceKind::Verbatim, end);
    }
    if (m_position == m_page.size())
        return std::nullopt;
    if (!startsMarkup(m_position))
        return take(PieceKind::Text, endOfText());

    const QChar mark = at(m_position + 1);
    // "<!DOCTYPE" fails this test and ends up in takeTag, as a tag with the name "!DOCTYPE".
    if (mark == u'!' && m_page.sliced(m_position).startsWith(CommentOpening))
        return take(PieceKind::Comment, after(u"-->", m_position + CommentOpening.size()));
    if (IsBlockMark(mark)) {
        // 0 means that the block is never closed, and it then takes the rest of the page.
        const qsizetype end = endOfServerBlock(m_position);
        return take(PieceKind::ServerBlock, end ? end : m_page.size());
    }
    return takeTag();
}

// Inline, as is startsMarkup: they run for every piece, and a call costs about as much as they do.
inline Piece TagScanner::take(PieceKind kind, qsizetype end) {
    const qsizetype start = std::exchange(m_position, end);
    return {.kind = kind, .start = start, .text = m_page.sliced(start, end - start)};
}

// Walks from the name to the first ">" that lies in neither a quoted value nor a server block,
// jumping over each of those as a whole and noting it in m_literals.
Piece TagScanner::takeTag() {
    const bool isEndTag = at(m_position + 1) == u'/';
    const qsizetype nameStart = m_position + (isEndTag ? 2 : 1);
    qsizetype position = endOfName(nameStart);
    const QStringView name = m_page.sliced(nameStart, position - nameStart);

    // The views of the tag before are lost here, so literals() must be read before the scanner
    // reaches another tag.
    m_literals.clear();
    bool valueMayStart = false;
    while (position < m_page.size() && m_page[position] != u'>') {
        const QChar character = m_page[position];
        const qsizetype literalEnd = character == u'<' ? endOfServerBlock(position)
                                     : valueMayStart   ? endOfQuotedValue(position)
                                                       : 0;
        if (literalEnd)
            m_literals.push_back(m_page.sliced(position, literalEnd - position));
        position = literalEnd ? literalEnd : position + 1;
        // Spaces after "=" keep this true, so in A = "x>y" the quote opens a value and its ">" is
        // passed over. In A=it's the "i" makes it false, and the apostrophe is an ordinary
        // character.
        valueMayStart = character == u'=' || (valueMayStart && IsHtmlSpace(character));
    }

    const bool isClosed = position < m_page.size();
    Piece tag = take(PieceKind::Tag, isClosed ? position + 1 : position);
    tag.name = name;
    tag.isEndTag = isEndTag;
    tag.isClosed = isClosed;
    // For an end tag m_keptElement stays null, as next() left it, so a stray </PRE> keeps nothing.
    if (!isEndTag)
        m_keptElement = FindKeptElement(name);
    return tag;
}

inline bool TagScanner::startsMarkup(qsizetype position) const {
    if (m_page[position] != u'<')
        return false;
    // Beyond the page at() gives a null character, which is neither letter nor mark, so a "<" that
    // ends the page is text.
    const QChar second = at(position + 1);
    return IsLetter(second) || second == u'!' || IsBlockMark(second) ||
           (second == u'/' && IsLetter(at(position + 2)));
}

qsizetype TagScanner::endOfText() const {
    qsizetype position = m_position;
    // The first character is known to be text, even if it is a "<", so the search begins after it.
    // In "1 < 2<B>" the "<" at 2 starts no markup, and the text ends at 5.
    do
        position = FindIn(m_page, position + 1, u'<');
    while (position < m_page.size() && !startsMarkup(position));
    return position;
}

qsizetype TagScanner::endOfName(qsizetype start) const {
    // The "/" makes <BR/> a BR, and the "<" ends a name that a server block follows directly.
    const auto* end = std::find_if(m_page.begin() + start, m_page.end(), [](QChar character) {
        return character == u'>' || character == u'/' || character == u'<' || IsHtmlSpace(character);
    });
    return end - m_page.begin();
}

qsizetype TagScanner::endOfContents(const KeptElement& element) const {
    // The start tag already read counts as 1. In a PRE with "a<PRE>b</PRE>c</PRE>" the depth goes
    // 2, 1, 0, and the contents end before the last end tag. Without nesting, start tags are not
    // counted and the first matching end tag ends the contents.
    qsizetype depth = 1;
    for (qsizetype position = m_page.indexOf(u'<', m_position); position >= 0;
         position = m_page.indexOf(u'<', position + 1)) {
        const bool isEndTag = at(position + 1) == u'/';
        const qsizetype nameStart = position + (isEndTag ? 2 : 1);
        if ((isEndTag || element.nests) &&
            SameName(m_page.sliced(nameStart, endOfName(nameStart) - nameStart), element.name))
            depth += isEndTag ? -1 : 1;
        if (depth == 0)
            return position;
    }
    return m_page.size();
}

qsizetype TagScanner::after(QStringView closing, qsizetype from) const {
    const qsizetype found = m_page.indexOf(closing, from);
    return found < 0 ? m_page.size() : found + closing.size();
}

qsizetype TagScanner::endOfServerBlock(qsizetype start) {
    const QChar mark = at(start + 1);
    // A mark that failed once is refused without a search; otherwise many unclosed blocks would
    // each cost a search to the end of the page.
    if (!IsBlockMark(mark) || m_neverClosed.contains(mark))
        return 0;
    const QStringView closing = mark == u'%' ? u"%>" : u"?>";
    const qsizetype found = m_page.indexOf(closing, start + ServerBlockContents);
    if (found >= 0)
        return found + closing.size();
    m_neverClosed += mark;
    return 0;
}

qsizetype TagScanner::endOfQuotedValue(qsizetype start) {
    const QChar quote = m_page[start];
    if ((quote != u'"' && quote != u'\'') || (!m_neverClosed.isEmpty() && m_neverClosed.contains(quote)))
        return 0;
    // Stops at the quote or at a "<", whichever comes first. A server block is skipped to its last
    // character, from which the next search goes on. For a "<" that opens no block, 0 - 1 is less
    // than the position, which therefore stays.
    for (qsizetype position = FindIn(m_page, start + 1, quote.unicode(), u'<'); position < m_page.size();
         position = FindIn(m_page, position + 1, quote.unicode(), u'<')) {
        if (m_page[position] == quote)
            return position + 1;
        // Server code has quotes of its own.
        position = std::max(position, endOfServerBlock(position) - 1);
    }
    m_neverClosed += quote;
    return 0;
}

std::optional<Piece> FindTag(QStringView page, QStringView name) {
    // The "/" only asks for an end tag and is cut off before the comparison, as the name of a
    // piece lacks it. Since the page is scanned, a tag inside a comment or a script is not found.
    const bool isEndTag = name.startsWith(u'/');
    TagScanner scanner(page);
    while (const auto piece = scanner.next())
        if (piece->kind == PieceKind::Tag && piece->isEndTag == isEndTag &&
            SameName(piece->name, name.sliced(isEndTag ? 1 : 0)))
            return piece;
    return std::nullopt;
}
