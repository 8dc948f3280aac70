#include "filters/RtfInterpreter.h"

#include "filters/RtfWordKey.h"
#include "platform/utility/Encoding.h"
#include "platform/utility/Markup.h"
#include "platform/utility/Text.h"

#include <QStringDecoder>

#include <algorithm>
#include <climits>

namespace {

constexpr QStringView PageStart = u"<HTML>\r\n"
                                  u"<HEAD>\r\n"
                                  u"\t<TITLE>%1</TITLE>\r\n"
                                  u"</HEAD>\r\n"
                                  u"<BODY BGCOLOR=\"#FFFFFF\">\r\n"
                                  u"\r\n";
constexpr QStringView PageEnd = u"\r\n"
                                u"\r\n"
                                u"</BODY>\r\n"
                                u"</HTML>";

constexpr QStringView LineBreak = u"<BR>\r\n";
constexpr QStringView FixedSpace = u"&nbsp;";
constexpr QStringView Tab = u"&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";

constexpr int AnsiCodePage = 1252;
constexpr int FirstSpecialByte = 0x80;
constexpr int ByteCount = 256;
constexpr int UnicodeWordRange = 0x10000;  // \uN is a signed 16-bit number

constexpr char32_t ReplacementCharacter = QChar::ReplacementCharacter;

constexpr int TwipsPerSpace = 100;
constexpr int WidestIndent = 22 * 1440;  // twips; no page is wider than 22 inches
constexpr int LongestFontName = 256;     // it is repeated in every tag

/// The characters of the bytes in the Windows code page of that number. A byte that it lacks, or that only
/// starts a character, keeps its meaning in Windows-1252, and so does every byte of a code page that Qt does
/// not know.
std::array<QChar, ByteCount> CodePage(int number) {
    std::array<QChar, ByteCount> characters{};
    for (int byte = 0; byte < ByteCount; ++byte)
        characters.at(byte) = FromAnsi(static_cast<unsigned char>(byte));
    if (number == AnsiCodePage)
        return characters;
    const QByteArray name = "windows-" + QByteArray::number(number);
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return characters;
    for (int byte = FirstSpecialByte; byte < ByteCount; ++byte) {
        const char single = static_cast<char>(byte);
        const QString decoded = decoder(QByteArrayView(&single, 1));
        decoder.resetState();
        if (decoded.size() == 1 && decoded != QChar::ReplacementCharacter && decoded != u'\x1A')
            characters.at(byte) = decoded.front();
    }
    return characters;
}

/// Its code in Windows-1252, for which the host knows the HTML.
std::optional<int> AnsiCode(char32_t character) {
    if (character < FirstSpecialByte)
        return static_cast<int>(character);
    if (QChar::requiresSurrogates(character))
        return std::nullopt;
    const QChar single(static_cast<char16_t>(character));
    const std::optional<QByteArray> code = ToAnsi({&single, 1});
    return code ? std::optional(static_cast<unsigned char>(code->front())) : std::nullopt;
}

}  // namespace

RtfInterpreter::RtfInterpreter(qsizetype expectedSize, TranslateCharacter translate)
    : m_translate(std::move(translate)), m_codePage(CodePage(AnsiCodePage)), m_output(expectedSize) {}

// Destinations

void RtfInterpreter::openGroup() {
    endSurrogateWait();
    ++m_groupLevel;
    m_outerFallbackSizes.push_back(m_fallbackSize);
    m_fallbackLeft = 0;  // a fallback ends with its group
}

void RtfInterpreter::closeGroup() {
    endSurrogateWait();
    m_tags.CloseRTFGroupTags(m_groupLevel);
    --m_groupLevel;
    if (m_groupLevel < m_ignoredFrom)
        m_ignoredFrom = None;
    if (!m_outerFallbackSizes.empty()) {
        m_fallbackSize = m_outerFallbackSizes.back();
        m_outerFallbackSizes.pop_back();
    }
    m_fallbackLeft = 0;
    while (m_destination.level != None && m_groupLevel < m_destination.level) {
        m_destination = m_outerDestinations.empty() ? Destination{} : m_outerDestinations.back();
        if (!m_outerDestinations.empty())
            m_outerDestinations.pop_back();
    }
}

/// A table or the title ends in the header, unless it stands in a skipped group, which then goes on.
void RtfInterpreter::enter(ScanState state, int tableIndex) {
    if (isIn(ScanState::SkippedDestination) || isIn(ScanState::SkippedObject))
        m_outerDestinations.push_back(m_destination);
    else
        m_outerDestinations.clear();
    m_destination = {state, m_groupLevel};
    m_tableIndex = tableIndex;
}

void RtfInterpreter::skipGroup(ScanState state) {
    m_outerDestinations.push_back(std::exchange(m_destination, {state, m_groupLevel}));
}

/// A group marked with \* that is known here after all is read as the one around it.
void RtfInterpreter::readMarkedGroup() {
    if (isIn(ScanState::SkippedDestination) && m_destination.level == m_groupLevel &&
        !m_outerDestinations.empty()) {
        m_destination = m_outerDestinations.back();
        m_outerDestinations.pop_back();
    }
}

/// The rest of the group is read by none. Unlike a skipped destination, even a \par in it stays out of
/// the body. The document's own group is never passed over: nothing would end that but the document.
void RtfInterpreter::ignoreGroup() {
    if (m_ignoredFrom == None && m_groupLevel > 1)
        m_ignoredFrom = m_groupLevel;
}

void RtfInterpreter::enterBody() {
    m_destination = {ScanState::Body, None};
    m_outerDestinations.clear();  // nothing ends the body
}

/// Some files put their first paragraph in a group of its own, with no word that starts it.
void RtfInterpreter::enterBodyAtText() {
    if (isIn(ScanState::Header))
        enterBody();
}

// Text

void RtfInterpreter::text(QStringView characters) {
    if (m_ignoredFrom != None)
        return;
    if (m_fallbackLeft > 0)
        characters = withoutFallback(characters);
    // What is left of a fallback, and the line ends of the file, are no text in any destination, and so do
    // not part the two halves of a character.
    if (std::ranges::all_of(characters,
                            [](QChar character) { return character == u'\r' || character == u'\n'; }))
        return;
    endSurrogateWait();
    if (isIn(ScanState::Header)) {
        // White space between the groups of the header is no text.
        const auto* visible =
            std::ranges::find_if(characters, [](QChar character) { return character > u' '; });
        if (visible != characters.end())
            enterBodyAtText();
    }
    switch (m_destination.state) {
    case ScanState::Body: return bodyText(characters);
    case ScanState::ColorTable: return colorTableText(characters);
    case ScanState::FontTable: return fontTableText(characters);
    case ScanState::Title: return put(EscapeHtml(WithLineEnds(characters, {})));
    default: return;
    }
}

void RtfInterpreter::bodyText(QStringView characters) {
    for (const QChar character : characters) {
        switch (character.unicode()) {
        case u'<': m_output += u"&lt;"; break;
        case u'>': m_output += u"&gt;"; break;
        case u'&': m_output += u"&amp;"; break;
        case u'"': m_output += u"&quot;"; break;
        case u'\r':
        case u'\n':
        case u'\0': break;
        case u' ':
            if (output().endsWith(u'.'))
                m_output += CrLf;
            [[fallthrough]];
        default: m_output += character;
        }
    }
}

/// Entry 0 stays, and counts.
void RtfInterpreter::restartColorTable() {
    const RTFColor first = m_tables.ColorTable.at(0);
    m_tables.ColorTable = {};
    m_tables.ColorTable.define(0) = first;
}

/// A name ends at its ";", and what follows up to the next font belongs to none. The line ends of the file
/// are no part of it.
void RtfInterpreter::fontTableText(QStringView characters) {
    const qsizetype end = characters.indexOf(u';');
    QString name;
    for (const QChar character : characters.first(end < 0 ? characters.size() : end)) {
        if (name.size() == LongestFontName)
            break;
        if (character != u'\r' && character != u'\n')
            name += character;
    }
    put(EscapeHtml(name));
    if (end >= 0)
        m_tableIndex = None;
}

void RtfInterpreter::colorTableText(QStringView characters) {
    for (qsizetype entries = characters.count(u';'); entries > 0; --entries) {
        if (m_tableIndex != None)
            m_tables.ColorTable.define(m_tableIndex);
        ++m_tableIndex;
    }
}

/// Where a plain character would go.
void RtfInterpreter::put(QStringView html) {
    endSurrogateWait();
    enterBodyAtText();
    if (isIn(ScanState::Body)) {
        m_output += html;
    } else if (isIn(ScanState::Title)) {
        m_title += html;
    } else if (isIn(ScanState::FontTable) && m_tableIndex != None) {
        QString& name = m_tables.FontTable.define(m_tableIndex);
        if (name.size() < LongestFontName)
            name += html;
    }
}

void RtfInterpreter::putInBody(QStringView html) {
    endSurrogateWait();
    if (isIn(ScanState::Body))
        m_output += html;
}

void RtfInterpreter::putSpecialCharacter(int code) {
    std::optional<QString>& html = m_translations.at(code);
    if (!html) {
        const Result<QString> translated = m_translate(code);
        if (!translated)
            throw RtfError(RtfError::SpecialCharacter, translated.reason());
        html = *translated;
    }
    put(*html);
}

/// A character of any code page: as the host writes it when Windows-1252 has it, otherwise as a reference.
void RtfInterpreter::putCharacter(char32_t character) {
    if (const std::optional<int> code = AnsiCode(character))
        return putSpecialCharacter(*code);
    put(QString("&#%1;").arg(static_cast<uint>(character)));
}

/// The two halves of a character beyond the first plane arrive as two numbers, one right after the other.
/// A half without its other half stands for no character, and is written as the replacement character, so
/// that nothing is lost without a trace.
void RtfInterpreter::putUnicode(int value) {
    if (value < 0)
        value += UnicodeWordRange;
    if (value < 0 || value > static_cast<int>(QChar::LastValidCodePoint))
        return endSurrogateWait();
    const auto character = static_cast<char32_t>(value);
    if (QChar::isLowSurrogate(character) && m_highSurrogate != 0)
        return putCharacter(QChar::surrogateToUcs4(std::exchange(m_highSurrogate, 0), character));
    endSurrogateWait();
    if (QChar::isHighSurrogate(character))
        m_highSurrogate = static_cast<char16_t>(character);
    else
        putCharacter(QChar::isLowSurrogate(character) ? ReplacementCharacter : character);
}

/// A character, a line end or a group between the two halves parts them; a word that writes nothing, such
/// as the \ucN that LibreOffice puts there, does not.
void RtfInterpreter::endSurrogateWait() {
    if (std::exchange(m_highSurrogate, 0) != 0)
        putCharacter(ReplacementCharacter);
}

/// Passes over the characters that follow a \uN for readers that lack it. Line ends are no characters.
QStringView RtfInterpreter::withoutFallback(QStringView characters) {
    qsizetype skipped = 0;
    for (; m_fallbackLeft > 0 && skipped < characters.size(); ++skipped)
        if (characters[skipped] != u'\r' && characters[skipped] != u'\n')
            --m_fallbackLeft;
    return characters.sliced(skipped);
}

void RtfInterpreter::putIndent() {
    endSurrogateWait();
    for (int i = 0; i < m_firstLineIndent; ++i)
        m_output += FixedSpace;
}

// Codes

void RtfInterpreter::InterpretRTFCode(const RtfCode& code) {
    if (m_ignoredFrom != None)
        return;
    if (m_fallbackLeft > 0) {
        // A \'hh is one character of a fallback; any other code ends it, and is read.
        if (!code.isWord && code.word.front() == u'\'') {
            --m_fallbackLeft;
            return;
        }
        m_fallbackLeft = 0;
    }
    if (!code.isWord)
        return interpretSymbol(code);

    switch (Word(code.word)) {
    case u"fonttbl"_word: return enter(ScanState::FontTable, None);
    case u"stylesheet"_word: return enter(ScanState::Stylesheet, None);
    case u"title"_word: return enter(ScanState::Title, None);
    case u"colortbl"_word: restartColorTable(); return enter(ScanState::ColorTable, 0);
    case u"object"_word:
    case u"pict"_word:
        if (isIn(ScanState::Body) || isIn(ScanState::Header))
            skipGroup(ScanState::SkippedObject);
        return;
    // The author, the company and the like; the title inside is read all the same.
    case u"info"_word:
        if (isIn(ScanState::Body) || isIn(ScanState::Header))
            skipGroup(ScanState::SkippedDestination);
        return;
    // Another font's name, for readers that lack this one.
    case u"falt"_word: return ignoreGroup();

    case u"ansicpg"_word: m_codePage = CodePage(code.value); return;
    case u"uc"_word: m_fallbackSize = std::max(code.value, 0); return;
    case u"u"_word:
        if (code.parameter.isEmpty())
            return;
        m_fallbackLeft = m_fallbackSize;
        return putUnicode(code.value);

    // {\upr{\title ANSI}{\*\ud{\title Unicode}}}, for readers that know \uN and those that do not.
    case u"upr"_word: m_titleBeforeAlternatives = m_title.size(); return;
    case u"ud"_word:
        if (m_titleBeforeAlternatives)
            m_title.truncate(*std::exchange(m_titleBeforeAlternatives, std::nullopt));
        return;

    case u"red"_word: m_tables.ColorTable.define(m_tableIndex).Red = code.value; return;
    case u"green"_word: m_tables.ColorTable.define(m_tableIndex).Green = code.value; return;
    case u"blue"_word: m_tables.ColorTable.define(m_tableIndex).Blue = code.value; return;

    case u"b"_word: return setCharacterTag(RTFTag::Bold, &RTFStyle::Bold, code);
    case u"i"_word: return setCharacterTag(RTFTag::Italic, &RTFStyle::Italic, code);
    case u"strike"_word: return setCharacterTag(RTFTag::Strike, &RTFStyle::Strike, code);
    case u"ul"_word: return setCharacterTag(RTFTag::Underline, &RTFStyle::Underline, code);
    case u"ulnone"_word: return m_tags.CloseRTFTag(RTFTag::Underline, m_groupLevel);
    case u"plain"_word: return m_tags.ResetRTFCharacterTags(m_groupLevel, false);
    case u"f"_word: return setFont(code.value);
    case u"cf"_word: return setNumbered(RTFTag::Color, &RTFStyle::Color, code.value);
    case u"fs"_word: return setSize(code.value);
    case u"s"_word: return setStyle(code.value);

    case u"ql"_word: return setAlignment(AlignLeft);
    case u"qc"_word: return setAlignment(AlignCenter);
    case u"qr"_word: return setAlignment(AlignRight);
    case u"qj"_word: return setAlignment(AlignJustify);
    case u"fi"_word: return setIndent(code.value);

    // These two end even a skipped destination: the words in a text box arrive that way.
    case u"pard"_word: enterBody(); return m_tags.CloseRTFTag(RTFTag::Alignment, m_groupLevel);
    case u"par"_word:
        enterBody();
        putInBody(LineBreak);
        return putIndent();

    case u"line"_word:
    case u"row"_word:
    case u"nestrow"_word:
    case u"page"_word:
    case u"sect"_word: return putInBody(LineBreak);
    case u"cell"_word:
    case u"nestcell"_word: return putInBody(u" ");
    // A table in a cell: the properties of its row hold the word that ends the row, and the same text
    // follows once more for readers that lack such tables.
    case u"nesttableprops"_word: return readMarkedGroup();
    case u"nonesttables"_word: return ignoreGroup();
    case u"tab"_word: return put(Tab);
    // As \'91 to \'94 write them in Windows-1252.
    case u"lquote"_word: return putSpecialCharacter(0x91);
    case u"rquote"_word: return putSpecialCharacter(0x92);
    case u"ldblquote"_word: return putSpecialCharacter(0x93);
    case u"rdblquote"_word: return putSpecialCharacter(0x94);
    case u"endash"_word: return putCharacter(U'\u2013');
    case u"emdash"_word: return putCharacter(U'\u2014');
    case u"bullet"_word: return putCharacter(U'\u2022');
    default: return;
    }
}

void RtfInterpreter::interpretSymbol(const RtfCode& code) {
    switch (code.word.front().unicode()) {
    case u'\'': return putCharacter(m_codePage.at(code.value).unicode());
    case u'~': return put(FixedSpace);
    case u'_': return putCharacter(U'\u2011');  // a hyphen at which no line breaks
    case u'\r':
    case u'\n': return putInBody(LineBreak);
    case u'{':
    case u'}':
    case u'\\': enterBodyAtText(); return putInBody(code.word);
    case u'*':
        // In the tables it marks what is no part of a font's name, or of the paragraph style before it.
        // In the header it keeps such things as the name of the writing program out of the body.
        if (isIn(ScanState::Body) || isIn(ScanState::Header) || isIn(ScanState::FontTable) ||
            isIn(ScanState::Stylesheet))
            skipGroup(ScanState::SkippedDestination);
        return;
    default: return;
    }
}

// Formatting, which in the stylesheet defines a style and in the body writes tags

RTFStyle* RtfInterpreter::styleBeingDefined() {
    return isIn(ScanState::Stylesheet) && m_tableIndex != None ? &m_tables.StyleTable.define(m_tableIndex)
                                                               : nullptr;
}

void RtfInterpreter::setCharacterTag(RTFTag type, bool RTFStyle::*field, const RtfCode& code) {
    const bool on = code.parameter.isEmpty() || code.value != 0;
    if (RTFStyle* style = styleBeingDefined())
        style->*field = on;
    else if (isIn(ScanState::Body))
        on ? m_tags.OpenRTFTag(type, m_groupLevel) : m_tags.CloseRTFTag(type, m_groupLevel);
}

void RtfInterpreter::setFont(int number) {
    if (!isIn(ScanState::FontTable))
        return setNumbered(RTFTag::Face, &RTFStyle::Font, number);
    m_tables.FontTable.define(number).clear();  // a second definition of the number replaces the first
    m_tableIndex = number;
}

void RtfInterpreter::setNumbered(RTFTag type, int RTFStyle::*field, int number) {
    if (RTFStyle* style = styleBeingDefined()) {
        style->*field = number;
    } else if (isIn(ScanState::Body) && m_tags.NeedsRTFTag(type, number)) {
        m_tags.CloseRTFTag(type, m_groupLevel);
        if (number != 0)
            m_tags.OpenRTFTag(type, m_groupLevel, number);
    }
}

void RtfInterpreter::setSize(int halfPoints) {
    // A size of 0 or below is none, so the text goes back to the default size.
    halfPoints = std::max(halfPoints, 0);
    if (RTFStyle* style = styleBeingDefined()) {
        style->Size = halfPoints;
    } else if (isIn(ScanState::Body)) {
        if (m_tables.DefaultFontSize == 0)
            m_tables.DefaultFontSize = halfPoints;
        m_tags.CloseRTFTag(RTFTag::Size, m_groupLevel);
        if (halfPoints != 0 && halfPoints != m_tables.DefaultFontSize)
            m_tags.OpenRTFTag(RTFTag::Size, m_groupLevel, halfPoints);
    }
}

void RtfInterpreter::setAlignment(RTFAlignment alignment) {
    if (RTFStyle* style = styleBeingDefined()) {
        style->Alignment = alignment;
    } else if (isIn(ScanState::Body)) {
        m_tags.CloseRTFTag(RTFTag::Alignment, m_groupLevel);
        if (alignment != AlignLeft)
            m_tags.OpenRTFTag(RTFTag::Alignment, m_groupLevel, alignment);
    }
}

void RtfInterpreter::setIndent(int twips) {
    if (twips > WidestIndent)
        throw RtfError(RtfError::Indent, QString("Invalid indent %1").arg(twips));
    m_firstLineIndent = std::max(twips, 0) / TwipsPerSpace;
    m_tableIndex = None;
    putIndent();
}

void RtfInterpreter::setStyle(int number) {
    if (isIn(ScanState::Stylesheet)) {
        m_tables.StyleTable.define(number);
        m_tableIndex = number;
    } else if (isIn(ScanState::Body)) {
        m_tags.ResetRTFCharacterTags(m_groupLevel, true);
        applyStyle(m_tables.StyleTable.at(number));
    }
}

void RtfInterpreter::applyStyle(const RTFStyle& style) {
    const struct {
        bool wanted;
        RTFTag type;
        int value = 0;
    } tags[] = {
        {style.Bold, RTFTag::Bold},
        {style.Italic, RTFTag::Italic},
        {style.Strike, RTFTag::Strike},
        {style.Underline, RTFTag::Underline},
        {style.Color != 0, RTFTag::Color, style.Color},
        {style.Font != 0, RTFTag::Face, style.Font},
        {style.Size != 0 && style.Size != m_tables.DefaultFontSize, RTFTag::Size, style.Size},
        {style.Alignment != AlignLeft, RTFTag::Alignment, style.Alignment},
    };
    for (const auto& tag : tags)
        if (tag.wanted)
            m_tags.OpenRTFTag(tag.type, m_groupLevel, tag.value);
}

// Results

QString RtfInterpreter::ExtendedInfo(const RtfCode& code) const {
    QString info = QString("Extended info: %1, %2").arg(code.word, code.parameter);
    for (const int number :
         {m_groupLevel, static_cast<int>(m_destination.state), m_destination.level, m_tableIndex})
        info += ", " + QString::number(number);
    return info;
}

QString RtfInterpreter::finishPage(const QString& fallbackTitle) && {
    endSurrogateWait();
    m_tags.CloseRTFGroupTags(INT_MIN);  // stray closing braces take the level below 0

    QString baseFont;
    if (m_tables.FontTable.count() > 0) {
        const int size = m_tables.DefaultFontSize;
        const QString style = size == 0 ? QString() : QString(" STYLE=\"font-size:%1pt\"").arg(size / 2);
        baseFont = QString("<BASEFONT FACE=\"%1\"%2>\r\n").arg(m_tables.FontTable.at(0), style);
    }
    const QString title = m_title.isEmpty() ? EscapeHtml(fallbackTitle) : m_title;
    m_output.prepend(PageStart.arg(title) + baseFont);
    m_output += PageEnd;
    return std::move(m_output).take();
}
