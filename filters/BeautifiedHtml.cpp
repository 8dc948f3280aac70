#include "filters/BeautifiedHtml.h"

#include "core/TagScanner.h"
#include "filters/TextBuilder.h"

namespace {

constexpr QStringView LineEnd = u"\r\n";

constexpr auto IsSpaceOrTab = [](QChar character) { return character == u' ' || character == u'\t'; };

/// Its name for the tag definitions runs up to white space or its ">", so that "<BR/>" is no "BR".
QStringView NameOf(const Piece& tag) {
    const QStringView inside = tag.text.sliced(tag.isEndTag ? 2 : 1).chopped(tag.isClosed ? 1 : 0);
    return inside.first(std::find_if(inside.begin(), inside.end(), IsHtmlSpace) - inside.begin());
}

/// The position of the first CR LF, or the size of the text.
qsizetype EndOfLine(QStringView text) {
    const auto* end = std::adjacent_find(text.begin(), text.end(), [](QChar first, QChar second) {
        return first == u'\r' && second == u'\n';
    });
    return end - text.begin();
}

class Beautifier {
public:
    Beautifier(QStringView page, const TagDefinitions& tags)
        : m_page(page), m_tags(tags), m_scanner(page), m_output(page.size() * 3 / 2) {}

    std::optional<QString> run(ProgressMeter meter) && {
        while (const auto piece = m_scanner.next()) {
            write(*piece);
            if (!meter.mayGoOn(piece->end()))
                return std::nullopt;
        }
        endLineOfBlockTag({});
        return std::move(m_output).take();
    }

private:
    void write(const Piece& piece) {
        const bool isText = piece.kind == PieceKind::Text;
        const bool isClosingText = isText && piece.end() == m_page.size();
        endLineOfBlockTag(isText && !isClosingText ? piece.text : QStringView());
        if (isClosingText || piece.kind == PieceKind::Verbatim) {
            m_output += piece.text;
            return;
        }
        if (!keepsInside() && !m_afterText && atLineStart())
            indent();
        m_afterText = isText;

        if (isText) {
            IndentTextLines(piece.text);
        } else if (piece.kind == PieceKind::Tag) {
            writeTag(piece);
        } else {
            m_output += piece.text;
            repeatSpaceAt(piece.end());
        }
    }

    void IndentTextLines(QStringView text) {
        while (true) {
            const qsizetype end = EndOfLine(text);
            m_output.addCollapsed(text.first(end), IsSpaceOrTab);
            if (end == text.size())
                return;
            m_output += LineEnd;
            text = text.sliced(end + LineEnd.size());
            if (text.isEmpty())
                return;
            indent();
        }
    }

    /// Nothing is added or taken on the inner side of the start tag of a kept element, nor on that of the end
    /// tag of one whose contents are text. The end tag of a script or a style sheet is placed like any other.
    void writeTag(const Piece& tag) {
        const TagLayout layout = m_tags.layoutOf(NameOf(tag));
        if (layout.indents && tag.isEndTag && m_indentLevel > 0)
            --m_indentLevel;
        if (!keepsInside())
            layout.isBlock ? startLine() : separateInlineTag(tag);
        writeOnOneLine(tag.text);
        if (layout.indents && !tag.isEndTag)
            ++m_indentLevel;

        const KeptElement* opened = m_scanner.openedKeptElement();
        m_inVerbatimElement = opened != nullptr;
        m_placesEndTag = opened && opened->contents == KeptContents::Code;
        m_afterBlockTag = layout.isBlock && !m_inVerbatimElement;
        if (!layout.isBlock && !m_inVerbatimElement)
            repeatSpaceAt(tag.end());
    }

    void startLine() {
        const QStringView written = m_output.view();
        const auto lastVisible = std::find_if_not(written.rbegin(), written.rend(), IsHtmlSpace);
        if (lastVisible != written.rend()) {
            m_output.truncate(written.rend() - lastVisible);
            m_output += LineEnd;
        }
        indent();
    }

    /// A block tag is followed by a line end, unless the text before the next tag brings one.
    void endLineOfBlockTag(QStringView followingText) {
        if (std::exchange(m_afterBlockTag, false) && EndOfLine(followingText) == followingText.size())
            m_output += LineEnd;
    }

    void separateInlineTag(const Piece& tag) {
        if (atLineStart())
            indent();
        else
            repeatSpaceAt(tag.start - 1);
    }

    void writeOnOneLine(QStringView tag) {
        const QChar* done = tag.begin();
        for (const QStringView literal : m_scanner.literals()) {
            m_output.addCollapsed({done, literal.begin()}, IsHtmlSpace);
            m_output += literal;
            done = literal.end();
        }
        m_output.addCollapsed({done, tag.end()}, IsHtmlSpace);
    }

    void repeatSpaceAt(qsizetype position) {
        if (position >= 0 && position < m_page.size() && m_page[position] == u' ')
            m_output += u' ';
    }

    bool keepsInside() const { return m_inVerbatimElement && !m_placesEndTag; }

    bool atLineStart() const {
        const QStringView written = m_output.view();
        return written.endsWith(u'\n') && written.chopped(1).endsWith(u'\r');
    }

    void indent() { m_output.addRepeated(u'\t', std::min<qsizetype>(m_indentLevel, DeepestIndent)); }

    QStringView m_page;
    const TagDefinitions& m_tags;
    TagScanner m_scanner;
    TextBuilder m_output;
    qsizetype m_indentLevel = 0;
    bool m_afterText = false;
    bool m_afterBlockTag = false;
    bool m_inVerbatimElement = false;
    bool m_placesEndTag = false;  ///< of the verbatim element, whose contents are a script or a style sheet
};

}  // namespace

std::optional<QString> BeautifyHtml(QStringView page, const TagDefinitions& tags,
                                    const ReportProgress& report) {
    return Beautifier(page, tags).run(ProgressMeter(report, page.size()));
}
