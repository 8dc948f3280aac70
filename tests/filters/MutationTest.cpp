/*
 * Damages sample files at random and checks what must hold for whatever comes out: Beautify and
 * Compress may alter white space alone, and the RTF converter must still finish its page and close
 * its bold tags. Mutated makes the damaged text, and Visible strips it for comparison. Each test
 * seeds its own generator with a fixed number, so the round printed by a failure stands for the
 * same input on the next run.
 */
#include "core/TagScanner.h"
#include "filters/BeautifiedHtml.h"
#include "filters/CompressedHtml.h"
#include "filters/RtfScanner.h"
#include "host/SpecialCharacters.h"
#include "platform/utility/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/Programs.h"

#include <QRandomGenerator>

namespace {

constexpr int Rounds = 1500;

/// The sample with fragments, long runs of them and random bytes put in, stretches taken out, and cut short.
QString Mutated(QString text, const QStringList& fragments, QRandomGenerator& random) {
    // The upper bound is excluded, so there are 1 to 19 changes.
    for (int change = random.bounded(1, 20); change > 0; --change) {
        // The added 1 lets a change fall at the very end and keeps the bound above zero once the
        // text is empty.
        const qsizetype place = random.bounded(text.size() + 1);
        const QString& fragment = fragments[random.bounded(fragments.size())];
        // Five of the eight draws reach the default, so a single fragment is the usual change.
        switch (random.bounded(8)) {
        case 0: text.remove(place, random.bounded(30)); break;
        case 1: text.insert(place, fragment.repeated(random.bounded(100))); break;
        case 2: text.insert(place, QChar(random.bounded(256))); break;
        default: text.insert(place, fragment);
        }
    }
    return random.bounded(2) ? text : text.first(random.bounded(text.size() + 1));
}

// A filter that gave up yields "(stopped)", which cannot pass for the page's own text.
QString Visible(std::optional<QString> text) { return text ? text->removeIf(IsHtmlSpace) : "(stopped)"; }

TEST(DamagedInput, BeautifyAndCompressChangeNothingButWhiteSpace) {
    const QStringList fragments =
        QString("<|>|\"|'|=\"|<!--|-->|<%|%>|<?|?>|<div>|</div>|<pre>|</pre|<script |"
                "</script>|<textarea>|<a b='|</|\r|\n|\r\n|\t| ")
            .split(u'|');
    const auto sample = ReadTextFile(SourceFile("samples/site/index.html"));
    const auto tags = TagDefinitions::load(SourceFile("host/data/config/syntax.dat"));
    ASSERT_TRUE(sample && tags);
    QRandomGenerator random(4);
    for (int round = 0; round < Rounds; ++round) {
        const QString page = Mutated(*sample, fragments, random);
        ASSERT_EQ(Visible(BeautifyHtml(page, *tags)), Visible(page)) << round;
        ASSERT_EQ(Visible(CompressHtml(page)), Visible(page)) << round;
    }
}

TEST(DamagedInput, TheConverterStillMakesAPageWithEveryBoldTagClosed) {
    const QStringList fragments =
        QString(R"({|}|\|\'|\*|;|-|99999999999|{\b|\b0|\plain|\f7|\f1|\cf9|\cf1|\s5|\s1|\fi|)"
                R"(\fs|\qc|\par|\pard|\pict|\title|\fonttbl|\colortbl|\stylesheet|\red|\u-10179|\uc2|)"
                R"(\ansicpg1253|\upr|\ud)")
            .split(u'|');
    const auto sample = ReadTextFile(SourceFile("samples/letter.rtf"));
    ASSERT_TRUE(sample);
    // Each question is answered with yes, so damage that counts as an error does not cut the
    // conversion short.
    const RtfSurroundings surroundings{.translate = TranslateSpecialCharacter,
                                       .mayContinue = [](const QString&) { return true; }};
    QRandomGenerator random(4);
    for (int round = 0; round < Rounds; ++round) {
        // A failure and a missing page both become an empty text, which the check for the closing
        // tag then catches.
        const QString page =
            RtfToHtml(Mutated(*sample, fragments, random), surroundings).valueOr({}).value_or("");
        ASSERT_TRUE(page.endsWith("</HTML>")) << round;
        ASSERT_GE(page.count("</B>"), page.count("<B>")) << round;
    }
}

}  // namespace
