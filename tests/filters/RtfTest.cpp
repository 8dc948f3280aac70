/*
 * Converts short RTF texts with RtfToHtml and compares the HTML. The fixture's convert supplies
 * the title, the character translation and the question handler; page gives the whole output, body
 * the part inside the frame, and expectBodies runs many cases behind one shared set of fonts,
 * colors and styles. A test sets translate and answer before a conversion and reads questions
 * after it. Static assertions check at compile time which words can serve as keys.
 */
#include "filters/RtfScanner.h"
#include "filters/RtfWordKey.h"
#include "host/SpecialCharacters.h"
#include "platform/utility/Text.h"
#include "tests/support/Printers.h"

namespace {

using testing::ElementsAre;

/// Lines end with LF here.
struct Case {
    const char* rtf;
    const char* html;
};

// Color 0 is the empty entry before the first semicolon, so \cf1 is red. The blue of 999 is held
// at 255, which makes \cf2 #0010FF. Fonts 1 and 2 are the same name once blanks and letter case
// are ignored, so changing between them opens no new tag.
const QString Tables =
    R"({\fonttbl{\f0 Times;}{\f1 Arial;}{\f2  ARIAL ;}{\f3 Courier;}})"
    R"({\colortbl;\red255\green0\blue0;\red0\green16\blue999;})"
    R"({\stylesheet{\s1\b\i0\cf1\f1\fs36\qc Heading;}{\*\cs9\ul Link;}{\s2\strike\fi0\b Odd;}})";

class RtfConversion : public testing::Test {
protected:
    Result<std::optional<QString>> convert(const QString& rtf) {
        // The answer is read through the fixture when the question comes up, so a test can change
        // it between conversions.
        const auto mayContinue = [this](const QString& question) {
            questions << WithLineEnds(question, u"\n");
            return answer;
        };
        return RtfToHtml(rtf,
                         {.fallbackTitle = "R&D.rtf", .translate = translate, .mayContinue = mayContinue});
    }

    QString page(const QString& rtf) {
        // A failed conversion and one that gives no page both read as "(none)".
        return WithLineEnds(convert(rtf).valueOr({}).value_or("(none)"), u"\n");
    }

    QString body(const QString& rtf) {
        // Blank lines separate head, body and end, so dropping the first and last part leaves the
        // body; the line with the base font goes next. Output without the frame has no such parts
        // and comes out empty, so it has to be read with page.
        const QString text = page(rtf).section("\n\n", 1, -2);
        return text.startsWith("<BASEFONT") ? text.section(u'\n', 1) : text;
    }

    void expectBodies(std::initializer_list<Case> cases) {
        for (const auto& [rtf, html] : cases)
            EXPECT_EQ(body("{\\rtf1" + Tables + "\\pard " + rtf + "}"), html) << rtf;
        // No case in such a table may raise a question, so a body that is right only after an
        // error still fails.
        EXPECT_THAT(questions, testing::IsEmpty());
    }

    TranslateCharacter translate = TranslateSpecialCharacter;
    bool answer = true;
    QStringList questions;
};

TEST_F(RtfConversion, WrapsTheBodyInAPageWithEscapedTitleAndBaseFont) {
    EXPECT_EQ(page(""), "<HTML>\n<HEAD>\n\t<TITLE>R&amp;D.rtf</TITLE>\n</HEAD>\n<BODY "
                        "BGCOLOR=\"#FFFFFF\">\n\n\n\n</BODY>\n</HTML>");
    // \fs counts half points, and 21 of them are written as 10 whole points. The \panose group is
    // left out of the font's name, and the author out of the title. The %1 shows that text which
    // looks like a placeholder comes through as it stands.
    EXPECT_EQ(
        page(
            R"({\rtf1{\fonttbl{\f0{\*\panose 0202}"Caf\'E9">;}} {\info{\title <A>\~\'e9\rquote s}{\author \'e9\tab Me}})"
            R"(\pard\fs21 %1})"),
        "<HTML>\n<HEAD>\n\t<TITLE>&lt;A&gt;&nbsp;&eacute;&rsquo;s</TITLE>\n</HEAD>\n"
        "<BODY BGCOLOR=\"#FFFFFF\">\n\n"
        "<BASEFONT FACE=\"&quot;Caf&eacute;&quot;&gt;\" STYLE=\"font-size:10pt\">\n%1\n\n</BODY>\n</HTML>");
    EXPECT_TRUE(page(R"({{\fonttbl\f0 Times;}})").contains("<BASEFONT FACE=\"Times\">\n"));
    EXPECT_TRUE(page(R"({{\fonttbl\f0 \u1040?rial;}})").contains("<BASEFONT FACE=\"&#1040;rial\">\n"));
    EXPECT_TRUE(page(R"({\rtf1{\info{\upr{\title A?}{\*\ud{\title A\u945\'3f}}}}\pard x})")
                    .contains("<TITLE>A&#945;</TITLE>"));
}

TEST_F(RtfConversion, StartsTheBodyAtTextOutsideTablesAndSkippedGroups) {
    // None of these has a \pard to mark the start of the body, so the first text outside the
    // tables and the skipped groups has to do it. The formatting in force at that point, such as
    // \f0\fs24, becomes the base and opens no tag.
    const Case cases[] = {
        {"{\\rtf1 \r\n{\\info{\\author Me}}Hello {\\b you}}", "Hello <B>you</B>"},
        {R"({\rtf1\'c9t\'e9})", "&Eacute;t&eacute;"},
        {R"({\rtf1\ansi\ansicpg1253 \'e1\'e2 end\par})", "&#945;&#946; end<BR>"},
        {R"({\rtf1\ansi{This is some {\b bold} text.\par}})", "This is some <B>bold</B> text.<BR>"},
        {R"({\rtf1{\f0\fs24{\'c9t\'e9\tab a}}})",
         "&Eacute;t&eacute;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;a"},
        {R"({\rtf1{{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}}{\*\generator Writer 7;})"
         R"({\info{\title T}{\author Me}{\*\company Co}{\doccomm Made by hand}}{\pict 0a0b}{{Hi} {\cf1 there}}})",
         R"(Hi <FONT COLOR="#010203">there</FONT>)"},
    };
    for (const auto& [rtf, html] : cases)
        EXPECT_EQ(body(rtf), html) << rtf;
    EXPECT_TRUE(page(R"({\rtf1{\info{\title T}{\author Me}}{Hi}})").contains("<TITLE>T</TITLE>"));
    EXPECT_THAT(questions, testing::IsEmpty());
}

// One blank after a control word belongs to the word and a second is text, so "\x  e" gives " e";
// a hyphen with no digit after it is text too. A tab is seven hard blanks whatever stands before
// it, so \tab\~ makes eight. A skipped group hides its nested groups as well, but \pard inside the
// starred shape starts visible text again.
TEST_F(RtfConversion, LosesNoTextAroundControlWords) {
    expectBodies({
        {R"(a\unknown,b\pnText-12 c\x-d\x  e)", "a,bc-d e"},
        {R"(hy\-phen \{\\\} \'3C\'80\'e90)", "hyphen {\\} &lt;&euro;&eacute;0"},
        {"<\"&\">\r\n 3.14 example.com. Next.", "&lt;&quot;&amp;&quot;&gt; 3.14 example.com.\n Next."},
        {"a\\line b\\cell c\\row d\\page e\\sect f\\\r\ng", "a<BR>\nb c<BR>\nd<BR>\ne<BR>\nf<BR>\ng"},
        {R"(\fi250 a\par b\fi-360\par c\tab\~)",
         "&nbsp;&nbsp;a<BR>\n&nbsp;&nbsp;b<BR>\nc&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"},
        {R"(a{\pict 00ff{\*\x}\'e9\line}b{\object\tab c}{\*\note\~\{d}e)", "abe"},
        {R"({\*\shape hidden{\pard boxed}}after)", "boxedafter"},
        {R"(a\endash b\emdash c\lquote d\rquote e\ldblquote f\rdblquote g\bullet h\~i\_j\-k)",
         "a&ndash;b&mdash;c&lsquo;d&rsquo;e&ldquo;f&rdquo;g&bull;h&nbsp;i&#8209;jk"},
    });
}

// A nested row is written twice in the file. The starred \nesttableprops group has to be read,
// since its \nestrow ends the line, while the \nonesttables group is for readers that know no
// nested tables and would add a second line end. It is skipped even past a \pard, but the word
// hides nothing when it stands in the middle of a group.
TEST_F(RtfConversion, ReadsTablesInCellsOnceAndTellsLongWordsApart) {
    expectBodies({
        // As LibreOffice and Word write a table in a cell.
        {R"(\intbl\itap2 Coronararterie\nestcell Calcium-Score\nestcell{\*\nesttableprops\trowd\cellx900)"
         R"(\cellx1800\nestrow}{\nonesttables\par }\itap1 outer\cell\row next)",
         "Coronararterie Calcium-Score <BR>\nouter <BR>\nnext"},
        {R"(a{\nonesttables b{\b c}\pard\par d}{\*\nesttableprops\b e\nestrow}f)", "a<B>e<BR>\n</B>f"},
        {R"(a\nonesttables b)", "ab"},
        // Words too long for a key of their own must not share one.
        {R"({\listoverridetable a}{\listoverridecount b}{\nonesttablesx c}{\abcdefghijklmnopqrstuvwxyz d}e)",
         "abcde"},
    });
}

template <size_t Size>
struct Letters {
    // Not explicit, so that a string literal can be given directly as a template argument. Size
    // counts the closing zero, which is why the concept passes one less.
    consteval Letters(const char16_t (&letters)[Size]) { std::copy_n(letters, Size, text); }
    char16_t text[Size];
};

/// Whether the compiler takes the word as a case of the interpreter's.
template <Letters word>
concept MakesAKey = requires {
    typename std::integral_constant<RtfWordKey, operator""_word(word.text, std::size(word.text) - 1)>;
};

// Capitals are accepted, and 21 letters are the most a key can hold; the next assertion refuses
// 22. A refused word is no constant expression, which makes the concept false and does not stop
// the compiler.
static_assert(MakesAKey<u"b"> && MakesAKey<u"listoverridestartat"> && MakesAKey<u"tdfrmtxtBottom"> &&
              MakesAKey<u"abcdefghijklmnopqrstu">);
static_assert(!MakesAKey<u"abcdefghijklmnopqrstuv"> && !MakesAKey<u""> && !MakesAKey<u"fi-"> &&
              !MakesAKey<u"*">);

TEST_F(RtfConversion, WritesEachFontByItsOwnNameAndNoLineEndOfTheSource) {
    for (const QString lineEnd : {"\r\n", "\n", "\r", "\n\r"}) {
        // Each capital E marks a place for the line end under test, so no other text here may
        // contain one. A line end inside a name vanishes without leaving a blank: "CourierENew"
        // becomes "CourierNew". The \falt names must not replace the fonts' own, and \f2 is
        // defined twice without harm.
        const QString rtf =
            QString(
                R"({\rtf1{\fonttbl{\f0\froman Times New Roman;}E{\f1 Liberation Sans{\*\falt Arial};}E)"
                R"({\f2 Arial{\falt Helvetica};}E{\f3\fnil CourierENew;}{\f2\fswiss Arial;}E\f4 Symbol; E}E)"
                R"({\info{\title AE B}}\pardE\f1 a\f2 b\f3 c\f4 d})")
                .replace("E", lineEnd);
        EXPECT_EQ(page(rtf), "<HTML>\n<HEAD>\n\t<TITLE>A B</TITLE>\n</HEAD>\n<BODY BGCOLOR=\"#FFFFFF\">\n\n"
                             "<BASEFONT FACE=\"Times New Roman\">\n"
                             R"(<FONT FACE="Liberation Sans">a</FONT><FONT FACE="Arial">b</FONT>)"
                             R"(<FONT FACE="CourierNew">c</FONT><FONT FACE="Symbol">d</FONT>)"
                             "\n\n</BODY>\n</HTML>")
            << lineEnd.toUtf8().toHex().constData();
    }
}

TEST_F(RtfConversion, ReadsCharactersInTheDeclaredCodePageAndInUnicode) {
    expectBodies({
        {R"(\ansicpg1253 \'e1\'e2 \'93\'e9)", "&#945;&#946; &ldquo;&#953;"},
        {R"(\ansicpg1251\'c0\'e9 \ansicpg9999\'c0\'e9 \ansicpg1252\'c0)",
         "&#1040;&#1081; &Agrave;&eacute; &Agrave;"},
        {R"(caf\u233?s \u-4064? \u945\'3f\u946 ?b \u-10179?\u-8704?! \u-8704?\u60?\u0?)",
         "caf&eacute;s &#61472; &#945;&#946;b &#128512;! &#65533;&lt;"},
        {R"(\uc2\u945\'e1\'e1x{\uc0\u946 y}\u947 ??z{\uc3\u948 ab}c\u949\par d)",
         "&#945;x&#946;y&#947;z&#948;c&#949;<BR>\nd"},
    });
}

// The halves 55357 and 56832 join as 65536 + 61 * 1024 + 512 = 128512; -10179 and -8704 are the
// same halves as signed numbers. Line ends and a formatting word such as \b may stand between
// them, but text, a group's brace, \par or another first half parts them.
TEST_F(RtfConversion, JoinsTheHalvesOfACharacterOnlyWhenOneFollowsTheOther) {
    // A half on its own is no character: it is written as the replacement character.
    expectBodies({
        {R"(\u55357?\u56832?|\u55357?)"
         "\r\n"
         R"(\u56832?|\uc0 \u55357\uc1 \u56832\'3f|\uc2\u55357??\u56832\'3f\'3f|\u-10179?\u-8704?)",
         "&#128512;|&#128512;|&#128512;|&#128512;|&#128512;"},
        {R"(\u55357?x\u56832?|\u55357?\b\u56832?\b0|\u55357?{\u56832?}|\u55357?\u55357?\u56832?)",
         "&#65533;x&#65533;|<B>&#128512;</B>|&#65533;&#65533;|&#65533;&#128512;"},
        {R"(\u56832?|\u55357?\'41|\u55357?\u65?|\u55357?\par x{\title \u55357?}y)",
         "&#65533;|&#65533;A|&#65533;A|&#65533;<BR>\nxy"},
    });
    // A first half still waiting when the title or the body ends must be written out and not lost,
    // even if the file stops with its group open, as in the next check.
    EXPECT_TRUE(
        page(R"({\rtf1{\info{\title a\u55357?}}\pard b\u55357?)").contains("<TITLE>a&#65533;</TITLE>"));
    EXPECT_TRUE(page(R"({\rtf1\pard b\u55357?)").endsWith("b&#65533;\n\n</BODY>\n</HTML>"));
}

TEST_F(RtfConversion, JoinsTheHalvesOfACharacterAlikeInTheBodyTheTitleAndAFontName) {
    // What may follow the first half: its fallback, and line ends of the file before or after it.
    const char* const between[] = {"?", "?\r\n", "\r\n?", "?\n", "\r?", "?\r\n\r\n"};
    // Each wanted text includes the markup around the character, so it also shows that the
    // character landed in the right place.
    const struct {
        const char* rtf;  // %1 is the character
        const char* wanted;
    } places[] = {
        {R"({\rtf1\pard a%1b})", "a&#128512;b\n\n</BODY>"},
        {R"({\rtf1{\info{\title a%1b}}\pard x})", "<TITLE>a&#128512;b</TITLE>"},
        {R"({\rtf1{\fonttbl{\f0 a%1b;}}\pard x})", R"(<BASEFONT FACE="a&#128512;b">)"},
    };
    for (const auto& [rtf, wanted] : places) {
        for (const QString separator : between)
            EXPECT_THAT(page(QString(rtf).arg("\\u55357" + separator + "\\u56832?")), Has(wanted))
                << rtf << separator.toUtf8().toHex().constData();
        // A character between them parts them.
        EXPECT_THAT(page(QString(rtf).arg("\\u55357?y\\u56832?")), Has("&#65533;y&#65533;")) << rtf;
    }
}

// Ending an outer tag first closes the tags inside it and then opens them again: \b0 within a font
// gives </FONT></B><FONT ...>. Font 0 and the first size are the page's base and need no tag, so
// \fs0 and \fs-20 simply go back to it, while 29 and 28 half points both make 14pt. Surplus
// closing braces are ignored, and tags still open at the end are closed in reverse order.
TEST_F(RtfConversion, KeepsItsTagsNested) {
    expectBodies({
        {R"(\b\b a\f1 b\b0 c)", R"(<B>a<FONT FACE="Arial">b</FONT></B><FONT FACE="Arial">c</FONT>)"},
        {R"(\i a{\i0\strike\ul b\ulnone c}d)", "<I>a<STRIKE><U>b</U>c</STRIKE>d</I>"},
        {R"(\f1 a\f2 b\f3 c\f0 d)", R"(<FONT FACE="Arial">ab</FONT><FONT FACE="Courier">c</FONT>d)"},
        {R"(\cf1 a{\cf1 b}\cf2 c\cf0 d)",
         R"(<FONT COLOR="#FF0000">ab</FONT><FONT COLOR="#0010FF">c</FONT>d)"},
        {R"(\fs20 a\fs29 b\fs0 c\fs28 d\fs-20 e)",
         R"(a<FONT STYLE="font-size:14pt">b</FONT>c<FONT STYLE="font-size:14pt">d</FONT>e)"},
        {R"(\qr a\qj b\pard c\ql)",
         R"(<DIV STYLE="text-align: right">a</DIV><DIV STYLE="text-align: justify">b</DIV>c)"},
        {R"(\b a{\i b\plain c}{\plain d}e)", "<B>a<I>b</I>c</B>de"},
        {R"(\i a{\s1 b}{\s2 c}\s0 d)",
         R"(<I>a</I><B><FONT COLOR="#FF0000"><FONT FACE="Arial"><FONT STYLE="font-size:18pt">)"
         R"(<DIV STYLE="text-align: center">b</DIV></FONT></FONT></FONT></B><STRIKE>c</STRIKE>d)"},
        {R"(a}}}\b b{{{{{{\i c)", "a<B>b<I>c</I></B>"},
    });
}

TEST_F(RtfConversion, WritesNoSizeOfZeroOrBelow) {
    // The base size is the first one above zero: \fs-20 is passed over and \fs24 gives 12pt. The
    // negative size in the style adds no tag around c.
    const QString rtf =
        R"({\rtf1{\fonttbl\f0 Times;}{\stylesheet{\s1\fs-8 Small;}}\pard\fs-20 a\fs24 b{\s1 c}})";
    EXPECT_EQ(body(rtf), "abc");
    EXPECT_TRUE(page(rtf).contains(R"(<BASEFONT FACE="Times" STYLE="font-size:12pt">)"));
}

TEST_F(RtfConversion, AsksAfterAnErrorAndGivesTheBareOutputForNo) {
    // The tables define no style 7. After yes, the bold ends and the text goes on; after no, the
    // conversion stops there and gives what it has, with its tags closed but without the page
    // around it.
    const QString rtf = "{\\rtf1" + Tables + R"(\pard\b a\s7 b})";
    EXPECT_EQ(body(rtf), "<B>a</B>b");
    EXPECT_THAT(questions,
                ElementsAre("An error occurred during RTF conversion:\n3 - Invalid style index 7 -> 3\n"
                            "Extended info: s, 7, 1, 5, -1, -1\n\n"
                            "Would you like to continue processing anyways?"));
    answer = false;
    EXPECT_EQ(page(rtf), "<B>a</B>");
}

TEST_F(RtfConversion, ABadNumberIsAskedAboutOnceAndLeavesTheOtherTagsWhole) {
    // Font 9 stays in force over b, c and d, yet it is asked about once and opens no tag. The bold
    // and italic tags around it nest as if it were not there.
    EXPECT_EQ(body("{\\rtf1" + Tables + R"(\pard\b a\f9 b\i c\b0 d\f1 e})"),
              R"(<B>ab<I>c</I></B><I>d<FONT FACE="Arial">e</FONT></I>)");
    EXPECT_EQ(questions.size(), 1);
}

TEST_F(RtfConversion, ReportsNumbersThatNoTableHoldsAndAFailingHost) {
    translate = [](int) { return Failure{"No such member."}; };
    // A number too big for an int is held at 2147483647. Color words outside a color table have no
    // entry to work on, hence the index -1. The last two cases fail in the translation of the
    // character, whose own message follows the 5.
    const Case cases[] = {
        {R"({\fonttbl\f99999999999 })", "1 - Invalid font index 2147483647 -> 0"},
        {R"({\stylesheet\s2000000000 })", "3 - Invalid style index 2000000000 -> 0"},
        {R"(\pard\f-1 )", "1 - Invalid font index -1 -> 0"},
        {R"({\colortbl ;\red255\green0\blue0;}\pard\cf2 )", "2 - Invalid color index 2 -> 2"},
        {R"({\colortbl}\pard\cf1 )", "2 - Invalid color index 1 -> 1"},
        {R"(\red1 )", "2 - Invalid color index -1 -> 0"},
        {R"(\fi2000000000 )", "4 - Invalid indent 2000000000"},
        {R"(\'e9)", "5 - No such member."},
        {R"(\u233?)", "5 - No such member."},
    };
    // Each fragment is followed by "\pard end", and that text must still come out, which shows
    // that the conversion went on after the error.
    for (const auto& [rtf, error] : cases) {
        questions.clear();
        EXPECT_EQ(body(QString("{%1\\pard end}").arg(rtf)), "end") << rtf;
        EXPECT_EQ(questions.join(u'|').section(u'\n', 1, 1), error);
    }
}

TEST_F(RtfConversion, GivesUpOnAPageThatGrowsWithTheSquareOfTheFile) {
    // 20,000 nested groups meet 20,000 \plain words. Work on each group for each word would come
    // to 400 million steps, so the conversion has to fail in place of writing it all out.
    EXPECT_FALSE(
        convert("{\\pard" + QString("{\\qc").repeated(20'000) + QString("\\plain").repeated(20'000)));
}

// 0x81 has no character in Windows-1252 and gives an empty text, which is not a failure. 256 does
// not fit the single byte of a code page and does fail.
TEST(SpecialCharacters, CoverTheWholeCodePage) {
    const std::pair<int, const char*> cases[] = {{0, ""},          {'A', "A"},       {'&', "&amp;"},
                                                 {0x81, ""},       {0x8E, "&#381;"}, {0x93, "&ldquo;"},
                                                 {0xA0, "&nbsp;"}, {0xFF, "&yuml;"}};
    for (const auto& [code, html] : cases)
        EXPECT_EQ(TranslateSpecialCharacter(code).valueOr("(failed)"), html) << code;
    EXPECT_FALSE(TranslateSpecialCharacter(256));
}

}  // namespace
