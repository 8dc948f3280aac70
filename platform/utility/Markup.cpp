/*
 * Escapes text for HTML attributes, JavaScript strings and page content. The attribute and script
 * escapes share one scanner, which copies complete server blocks unchanged and escapes the
 * stretches between them, while the other two functions treat the whole text alike.
 */
#include "platform/utility/Markup.h"

#include "platform/utility/Text.h"

#include <QList>

namespace {

/// Replaces `escapes` everywhere but in complete server blocks.
QString EscapeOutsideServerBlocks(QStringView text, Placeholders escapes) {
    // An opening past the last closing starts no block; knowing that spares a search for each.
    const qsizetype lastPercent = text.lastIndexOf(u"%>");
    const qsizetype lastQuestion = text.lastIndexOf(u"?>");

    QString result;
    qsizetype done = 0;
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        const QChar kind = text[at + 1];
        const qsizetype lastClosing = kind == u'%' ? lastPercent : kind == u'?' ? lastQuestion : -1;
        // The closing must lie past the two opening characters: in "<%>" the last "%>" is at 1,
        // below 2, so no block starts. Passing this test also guarantees that the search below
        // finds a closing.
        if (text[at] != u'<' || lastClosing < at + 2)
            continue;
        const qsizetype end = text.indexOf(kind == u'%' ? u"%>" : u"?>", at + 2) + 2;
        result += FillTemplate(text.sliced(done, at - done), escapes);
        result += text.sliced(at, end - at);
        done = end;
        // The loop's own step then lands on `end`, so a block that follows directly is seen too.
        at = end - 1;
    }
    return result + FillTemplate(text.sliced(done), escapes);
}

}  // namespace

QString QuoteAttribute(QStringView typed) {
    return u'"' + EscapeOutsideServerBlocks(typed, {{u"\"", "&quot;"}}) + u'"';
}

QString EscapeJavaScript(QStringView typed) {
    // Scripts stand inside an HTML comment, which "-->" would end.
    return EscapeOutsideServerBlocks(typed, {{u"\\", R"(\\)"},
                                             {u"\"", R"(\")"},
                                             {u"'", R"(\')"},
                                             {u"\r", R"(\r)"},
                                             {u"\n", R"(\n)"},
                                             {u"\u2028", R"(\u2028)"},
                                             {u"\u2029", R"(\u2029)"},
                                             {u"</", R"(<\/)"},
                                             {u"-->", R"(--\>)"}});
}

QString EscapeHtml(QStringView data) { return data.toString().toHtmlEscaped(); }

QString WithCharacterReferences(QStringView page) {
    QString result;
    result.reserve(page.size());
    // UCS-4 joins surrogate pairs, so U+1F600 becomes the single reference "&#128512;" and not two
    // halves.
    for (const uint code : page.toUcs4()) {
        if (code < 0x80)
            result += QChar(code);
        else
            result += "&#" + QString::number(code) + u';';
    }
    return result;
}
