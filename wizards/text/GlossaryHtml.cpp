#include "wizards/text/GlossaryHtml.h"

#include "platform/utility/Markup.h"
#include "platform/utility/Text.h"

namespace {

constexpr QStringView Page = u"<HTML>\r\n"
                             u"<HEAD>\r\n"
                             u"\t<TITLE>Glossary of Terms</TITLE>\r\n"
                             u"</HEAD>\r\n"
                             u"<BODY>\r\n"
                             u"\r\n"
                             u"<H1><A NAME=\"TopofDoc\">Glossary of Terms</A></H1>\r\n"
                             u"{index}"
                             u"<HR>\r\n"
                             u"\r\n"
                             u"{sections}"
                             u"{index}"
                             u"\r\n"
                             u"</BODY>\r\n"
                             u"</HTML>";

constexpr QStringView IndexLine = u"<A HREF=\"#Letter{letter}\">{letter}</A>\r\n";

constexpr QStringView Section = u"<!-- Letter {letter} Terms -->\r\n"
                                u"<H1><A NAME=\"Letter{letter}\">{letter}</A></H1>\r\n"
                                u"<DL>\r\n"
                                u"{entries}"
                                u"</DL>\r\n"
                                u"<FONT SIZE=-1><A HREF=\"#TopofDoc\">Return to Top</A></FONT><HR>\r\n"
                                u"\r\n";

constexpr QStringView Entry = u"\t<DT><B><A NAME={anchor}>{term}</A></B>\r\n"
                              u"\t<DD>{definition}\r\n";

constexpr QStringView Letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

QChar LetterOf(const GlossaryEntry& entry) { return entry.term.front().toUpper(); }

QString EntriesOf(QChar letter, const std::vector<GlossaryEntry>& entries) {
    QString html;
    for (const GlossaryEntry& entry : entries)
        if (LetterOf(entry) == letter)
            html += FillTemplate(Entry, {{u"{anchor}", QuoteAttribute(entry.term)},
                                         {u"{term}", entry.term},
                                         {u"{definition}", entry.definition}});
    return html;
}

}  // namespace

Result<GlossaryEntry> MakeGlossaryEntry(QStringView term, QStringView definition) {
    GlossaryEntry entry{Trim(term), Trim(definition)};
    if (entry.term.isEmpty())
        return Failure{"Please enter a term first."};
    if (entry.definition.isEmpty())
        return Failure{"Please enter a definition first."};
    // The upper case of a few other letters, such as the dotless i, is among A to Z too.
    if (entry.term.front() > u'z' || !Letters.contains(LetterOf(entry)))
        return Failure{"Please enter a term beginning with a letter."};
    return entry;
}

QString BuildGlossaryHtml(const std::vector<GlossaryEntry>& entries) {
    QString index;
    QString sections;
    for (const QChar letter : Letters) {
        index += FillTemplate(IndexLine, {{u"{letter}", letter}});
        sections +=
            FillTemplate(Section, {{u"{letter}", letter}, {u"{entries}", EntriesOf(letter, entries)}});
    }
    return FillTemplate(Page, {{u"{index}", index}, {u"{sections}", sections}});
}
