/*
 * Feeds small pages to BeautifyHtml and CompressHtml and compares the whole result. Two helpers
 * bring a page to CR LF, run the filter and turn a missing result into a text that can be
 * compared. The table tests pair a page with its expected result; the later ones build their
 * pages, from the KeptElements table or from shifted runs of white space, and work out what to
 * expect, so an element added to that table is tested without a change here.
 */
#include "core/TagScanner.h"
#include "filters/BeautifiedHtml.h"
#include "filters/CompressedHtml.h"
#include "platform/utility/Text.h"
#include "tests/support/Printers.h"
#include "tests/support/Programs.h"

#include <QRegularExpression>

namespace {

/// Lines end with LF here.
struct Case {
    const char* page;
    const char* expected;
};

// The definitions are loaded anew on each call, and the filter runs with none if they cannot be
// read. A filter that gives no result yields "(stopped)", which no expected text holds, so the
// comparison fails and names the page.
QString Beautified(const QString& page) {
    const auto tags = TagDefinitions::load(SourceFile("host/data/config/syntax.dat"));
    return BeautifyHtml(ToCrLf(page), tags.valueOr({})).value_or("(stopped)");
}

QString Compressed(const QString& page) { return CompressHtml(ToCrLf(page)).value_or("(stopped)"); }

/// In upper and in lower case.
QStringList KeptElementNames() {
    QStringList names;
    for (const KeptElement& kept : KeptElements)
        names << kept.name.toString() << kept.name.toString().toLower();
    return names;
}

TEST(Beautify, PutsBlockTagsOnLinesOfTheirOwnAndIndentsByDepth) {
    // An LI takes a line of its own but does not deepen the indent: inside DIV and UL, both the
    // tag and its text have two tabs. End tags without a start tag stay at depth zero, and DIV
    // closed in its own tag opens no level. Comments, script blocks and quoted values keep their
    // inner white space.
    const Case cases[] = {
        {"", ""},
        {"<div><UL><li>a<li>b</UL></div>",
         "<div>\n\t<UL>\n\t\t<li>\n\t\ta\n\t\t<li>\n\t\tb\n\t</UL>\n</div>\n"},
        {"<HTML><BODY><DIV>a</DIV></BODY></HTML>\n", "<HTML><BODY>\n<DIV>\n\ta\n</DIV>\n</BODY></HTML>\n"},
        {"<DIV>\n    a \t b\n\nc\n<B>d</B> \n </DIV>", "<DIV>\n\t a b\n\t\n\tc\n\t<B>d</B>\n</DIV>\n"},
        {"</DIV></DIV><DIV>a<hr/>", "</DIV>\n</DIV>\n<DIV>\n\ta<hr/>"},
        {"<DIV/><div\na>b</DIV\n>c", "<DIV/>\n<div a>\n\tb\n</DIV >\nc"},
        {" \n<P>a  \t b\n", " \n<P>\na  \t b\n"},
        {"Hello <B> you<X-Y>", "Hello  <B>  you<X-Y>"},
        {"<DIV><!-- a\n  b --> <%  c  %><B>", "<DIV>\n\t<!-- a\n  b -->  <%  c  %><B>"},
        {"<DIV>a  < b\n<B>", "<DIV>a < b\n\t<B>"},
        {"<A\n\tHREF = 'a  >\n b'   <%  if (c > d)  %>  E=f>",
         "<A HREF = 'a  >\n b' <%  if (c > d)  %> E=f>"},
    };
    for (const auto& [page, expected] : cases)
        EXPECT_EQ(Beautified(page), ToCrLf(QString(expected))) << page;
}

TEST(Beautify, StopsIndentingAtTheDeepestIndent) {
    const QString page = Beautified(QString("<DIV>").repeated(1000) + QString("</DIV>").repeated(1000));
    EXPECT_TRUE(page.contains(QString(DeepestIndent, u'\t')));
    EXPECT_FALSE(page.contains(QString(DeepestIndent + 1, u'\t')));
    // The last two end tags show that depth is still counted beyond the deepest indent. If
    // counting stopped there too, the indents would run out early and the last end tag but one
    // would have no tab.
    EXPECT_TRUE(page.endsWith("\r\n\t</DIV>\r\n</DIV>\r\n"));
}

TEST(Compress, LeavesOneSpaceBetweenWordsEvenAcrossTags) {
    const Case cases[] = {
        {"", ""},
        {" \n<HTML>\n\t<BODY>  Hello \n <B> world</B>\n <I> </I> !</BODY>\n\n",
         "<HTML><BODY>Hello <B>world</B> <I></I>!</BODY>\n\n"},
        {"a  <  b <A\n B='>  c'>  <!-- >  d -->  <% >  e %>", "a < b <A\n B='>  c'><!-- >  d --><% >  e %>"},
        {"a  b <!-- never   closed <P>  c", "a b <!-- never   closed <P>  c"},
        {"no   tags", "no   tags"},
        {"  <script> a  b </script>  x  y <pre> c  d </pre>", "<script> a  b </script>x y <pre> c  d </pre>"},
    };
    for (const auto& [page, expected] : cases)
        EXPECT_EQ(Compressed(page), ToCrLf(QString(expected))) << page;
}

TEST(Compress, KeepsTheOnlySpaceBetweenTwoWordsWhateverElementEndsBetweenThem) {
    // Kept text shows as it is written, so the element reads as a word, even when empty. A script or a style
    // sheet shows nothing, and the space before it is the one between the words. Any other element holds
    // text like that around it.
    const struct {
        const char* contents;
        const char* asText;  // compressed after "Name: "
    } cases[] = {{"", ""}, {"x", "x"}, {"x ", "x "}, {"x\r\n", "x "}, {"\r\n  x", "x"}};
    for (const QString& name : KeptElementNames() + QStringList{"XMP", "listing", "B"}) {
        const KeptElement* kept = FindKeptElement(name);
        for (const auto& [contents, asText] : cases) {
            for (const QString after : {"more", " \r\n more"}) {
                const QString page = QString("Name:  <%1 id=a>%2</%1>%3<BR>").arg(name, contents, after);
                const QString text = kept ? contents : asText;
                // With B around "x", the space after the end tag stays; with "x " it goes, since
                // the words are already apart; with nothing inside, the one after "Name:" serves.
                // For a kept element only its kind of contents decides.
                const bool spaceStays =
                    after.startsWith(u' ') &&
                    (kept ? kept->contents == KeptContents::Text : !text.isEmpty() && !text.endsWith(u' '));
                EXPECT_EQ(
                    CompressHtml(page).value_or("(stopped)"),
                    QString("Name: <%1 id=a>%2</%1>%3<BR>").arg(name, text, spaceStays ? " more" : "more"))
                    << page;
            }
        }
    }
}

TEST(Compress, CollapsesEachRunOfWhiteSpaceWhereverItLiesInTheBlocksThatAreReadAtOnce) {
    for (qsizetype at = 0; at < 20; ++at)
        for (const QString run : {" ", "  ", "\t", " \r\n ", "          "}) {
            // The first run starts at place 1 to 20. The second follows 0 to 8 letters later; at
            // 0, 9 and 18 the two touch and must become one space together.
            const QString words = "x" + QString(at, u'a') + run + QString(at % 9, u'b') + run + "c";
            const QString expected = QString(words).replace(QRegularExpression("[ \t\r\n]+"), " ");
            // The tag at the end is needed because text after the last tag is not compressed.
            EXPECT_EQ(CompressHtml(words + "<B>").value_or("(stopped)"), expected + "<B>") << at << run;
        }
}

TEST(WhiteSpaceFilters, KeepVerbatimContentsExactly) {
    // Beautify places the end tag of a script or a style sheet like that of any other inline element.
    const struct {
        const char* contents;
        // White space that Beautify adds before the end tag of a script or style sheet. After
        // contents that end a line it is the indent, one tab inside the DIV; after " a  b " it is
        // one more space.
        const char* beforeScriptEnd;
    } cases[] = {{"", ""}, {" a  b ", " "}, {"\r\n\tif (a<b)  <DIV>  \r\n", "\t"}};
    for (const QString& name : KeptElementNames()) {
        // The lookup cannot give null here, as the names come from the table it searches.
        const bool isScriptOrStyle = FindKeptElement(name)->contents == KeptContents::Code;
        for (const auto& [contents, beforeScriptEnd] : cases) {
            const QString page = QString("<DIV><%1>%2</%1></DIV>").arg(name, contents);
            const QString element =
                QString("<%1>%2%3</%1>").arg(name, contents, isScriptOrStyle ? beforeScriptEnd : "");
            EXPECT_EQ(Beautified(page), "<DIV>\r\n\t" + element + "\r\n</DIV>\r\n") << page;
            EXPECT_EQ(Compressed(page), page);
        }
    }
}

}  // namespace
