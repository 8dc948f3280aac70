#pragma once

#include <QString>

#include <optional>
#include <vector>

enum class PieceKind {
    Text,
    Tag,
    Comment,
    ServerBlock,  ///< <% ... %> or <? ... ?>
    Verbatim,     ///< the contents of one of the KeptElements
};

/// What the contents of a kept element are.
enum class KeptContents {
    Text,  ///< shown as they are written, so that the element reads as a word of the page
    Code,  ///< a script or a style sheet, which shows nothing
};

/// An element whose contents are no markup, and which the filters copy as they are.
struct KeptElement {
    QStringView name;  ///< in upper case
    KeptContents contents;
    bool nests;  ///< a start tag of its name inside opens another, which its end tag closes first
};

/// Every element whose contents are kept. The scanner and both filters read this table and no other.
inline constexpr KeptElement KeptElements[] = {
    {u"SCRIPT", KeptContents::Code, false},
    {u"STYLE", KeptContents::Code, false},
    {u"PRE", KeptContents::Text, true},
    {u"TEXTAREA", KeptContents::Text, false},
};

/// Its row, whatever the case of the name; nothing for an element whose contents are markup.
const KeptElement* FindKeptElement(QStringView name);

/// A stretch of a page. One that is never closed runs to the end of the page.
struct Piece {
    PieceKind kind = PieceKind::Text;
    qsizetype start = 0;
    QStringView text;

    // Of a tag only:
    QStringView name;  ///< as written, without the "/" of an end tag
    bool isEndTag = false;
    bool isClosed = false;  ///< its ">" was found

    /// The position after its last character.
    qsizetype end() const { return start + text.size(); }
};

constexpr bool IsHtmlSpace(QChar character) {
    const char16_t code = character.unicode();
    return code == u' ' || code == u'\t' || code == u'\r' || code == u'\n';
}

/// Cuts a page into pieces, in linear time. Joined again they are the page, which must outlive them.
/// It reads nothing before the piece that it gives next, so what lies before may be written over.
///
/// A "<" that starts no tag is text. A ">" in a quoted value or a server block does not end a tag.
/// A quote opens a value only after "=", and only if it is closed.
class TagScanner {
public:
    explicit TagScanner(QStringView page) : m_page(page) {}

    /// Nothing at the end of the page. No piece is empty, and no two texts follow each other.
    std::optional<Piece> next();

    /// The quoted values and the server blocks inside the last tag, in their order.
    const std::vector<QStringView>& literals() const { return m_literals; }
    /// The kept element that the last tag opened, whose contents come next even if they are empty; nothing
    /// when it opened none.
    const KeptElement* openedKeptElement() const { return m_keptElement; }

private:
    Piece take(PieceKind kind, qsizetype end);
    Piece takeTag();

    QChar at(qsizetype position) const { return position < m_page.size() ? m_page[position] : QChar(); }
    bool startsMarkup(qsizetype position) const;
    qsizetype endOfText() const;
    qsizetype endOfName(qsizetype start) const;
    qsizetype endOfContents(const KeptElement& element) const;
    qsizetype after(QStringView closing, qsizetype from) const;

    // These give 0 when no such thing starts at the position, or it is never closed.
    qsizetype endOfServerBlock(qsizetype start);
    qsizetype endOfQuotedValue(qsizetype start);

    QStringView m_page;
    qsizetype m_position = 0;
    /// The element whose contents come next. Its name is the table's: one that is written over as it is read
    /// has other text in the page by then.
    const KeptElement* m_keptElement = nullptr;
    std::vector<QStringView> m_literals;
    /// The quotes and block marks whose closing was once sought in vain; no search is made twice.
    QString m_neverClosed;
};

/// The first tag of that name in any case, such as "BODY" or "/HEAD". It may lack its ">".
std::optional<Piece> FindTag(QStringView page, QStringView name);
