/*
 * Checks how a page is cut into tags, text and verbatim parts, and how a tag is found by name.
 * Cut() runs the scanner to its end and writes the pieces as one string, so each case reads as a
 * page with its cuts marked.
 */
#include "core/TagScanner.h"

#include "tests/support/Printers.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

/// The pieces with "|" between them, a verbatim one in square brackets.
QString Cut(const QString& page) {
    QStringList pieces;
    TagScanner scanner(page);
    while (const auto piece = scanner.next())
        pieces += QString(piece->kind == PieceKind::Verbatim ? "[%1]" : "%1").arg(piece->text);
    return pieces.join(u'|');
}

}  // namespace

TEST(TagScanner, FindsTheEndOfEveryPiece) {
    // Each case is input and expected result in one. Removing the marks | [ ] gives the page to
    // scan, so the pages themselves cannot contain those characters.
    const char* const cases[] = {
        "a < b <3 </ c|<B>|d<",
        "<!DOCTYPE html>|<!-- <P> -> -->|<% a > b %>|<?php a > b ?>",
        R"(<A TITLE="a > b" ALT = 'c > "d'>|e)",
        R"(<A HREF="<%= Item("a>") %>" <?php if ($a > 1) ?>>|e)",
        R"(<A it's>|b|<A "c>|d")",
        R"(<A TITLE="never closed>|b|<A <% never closed>|c)",
        "<script>|[if (a<b) c('<P></scripts>')]|</SCRIPT >|<STYLE>|</STYLE>",
        "<PRE>|[ <pre> </pre> ]|</PRE>|<PREFIX>| |<TEXTAREA>|[<B> never closed]",
        "a|<!-- <P> never closed",
        "a|<% <P> never closed",
        "a|<P never closed",
    };
    for (const QString expected : cases)
        EXPECT_EQ(Cut(QString(expected).removeIf([](QChar c) { return QString("|[]").contains(c); })),
                  expected);
}

TEST(TagScanner, FindsATagOnlyWhereItIsOne) {
    // Decoys come first: a BODY in a comment, tags inside a script string, and BODYGUARD, which
    // merely begins with the name. HEADER does the same for HEAD below.
    const QString before = "<HEADER><!-- <BODY> --><SCRIPT>w('</HEAD><BODY>')</SCRIPT><BODYGUARD></head >";
    const QString page = before + R"(<body onLoad="a > b">text)";
    const Piece body = FindTag(page, u"BODY").value_or(Piece{});
    EXPECT_EQ(body.start, before.size());
    EXPECT_EQ(page.sliced(body.end()), "text");
    EXPECT_TRUE(body.isClosed);

    EXPECT_EQ(FindTag(page, u"/HEAD").value_or(Piece{}).text.toString(), "</head >");
    EXPECT_FALSE(FindTag(page, u"HEAD"));
    // The fallback is the closed tag from above, so the check fails if the unclosed tag is not
    // found at all.
    EXPECT_FALSE(FindTag(u"<BODY ALT='>'", u"BODY").value_or(body).isClosed);
}
