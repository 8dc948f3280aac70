#pragma once

#include "filters/RtfTagStack.h"
#include "platform/utility/Result.h"

#include <functional>

/// A control word, or the one character of a control symbol, without its backslash.
struct RtfCode {
    QStringView word;
    QStringView parameter;
    int value = 0;  ///< of the parameter
    bool isWord = false;
};

/// The HTML for a character of Windows-1252.
using TranslateCharacter = std::function<Result<QString>(int code)>;

/// Gives the groups, texts and codes of an RTF document their meaning, and writes the HTML.
/// `text` and `InterpretRTFCode` may throw an RtfError, after which the conversion can go on.
class RtfInterpreter {
public:
    RtfInterpreter(qsizetype expectedSize, TranslateCharacter translate);

    void openGroup();
    void closeGroup();
    void text(QStringView characters);
    void InterpretRTFCode(const RtfCode& code);

    /// The code and the state that it met, for an error report.
    QString ExtendedInfo(const RtfCode& code) const;
    /// The body as far as it has been written.
    QStringView output() const { return m_output.view(); }
    /// Closes what is still open and gives the whole page.
    QString finishPage(const QString& fallbackTitle) &&;

private:
    /// What plain characters mean. The numbers are shown in error reports.
    enum class ScanState {
        Header = 0,
        FontTable = 1,
        ColorTable = 2,
        SkippedDestination = 3,
        Stylesheet = 4,
        Body = 5,
        SkippedObject = 6,
        Title = 7,
    };
    static constexpr int None = -1;

    struct Destination {
        ScanState state = ScanState::Header;
        int level = None;  ///< of the group with which it ends
    };

    bool isIn(ScanState state) const { return m_destination.state == state; }
    void enter(ScanState state, int tableIndex);
    void skipGroup(ScanState state);
    void readMarkedGroup();
    void ignoreGroup();
    void enterBody();
    void enterBodyAtText();

    void bodyText(QStringView characters);
    void restartColorTable();
    void fontTableText(QStringView characters);
    void colorTableText(QStringView characters);
    void put(QStringView html);
    void putInBody(QStringView html);
    void putSpecialCharacter(int code);
    void putCharacter(char32_t character);
    void putUnicode(int value);
    void endSurrogateWait();
    QStringView withoutFallback(QStringView characters);
    void putIndent();

    void interpretSymbol(const RtfCode& code);
    RTFStyle* styleBeingDefined();
    void setCharacterTag(RTFTag type, bool RTFStyle::*field, const RtfCode& code);
    void setFont(int number);
    void setNumbered(RTFTag type, int RTFStyle::*field, int number);
    void setSize(int halfPoints);
    void setAlignment(RTFAlignment alignment);
    void setIndent(int twips);
    void setStyle(int number);
    void applyStyle(const RTFStyle& style);

    TranslateCharacter m_translate;
    std::array<std::optional<QString>, 256> m_translations;
    /// The characters that the bytes of \'hh stand for, by the code page that the document declares.
    std::array<QChar, 256> m_codePage;

    RtfTables m_tables;
    TextBuilder m_output;
    RtfTagStack m_tags{m_tables, m_output};
    QString m_title;  ///< as HTML
    /// Its size where a pair of alternatives began, the second of which, in Unicode, replaces the first.
    std::optional<qsizetype> m_titleBeforeAlternatives;

    int m_groupLevel = 0;
    int m_ignoredFrom = None;  ///< the level of a group whose words and text are passed over
    Destination m_destination{ScanState::Header, 0};
    /// Those that the current one interrupts, the innermost last.
    std::vector<Destination> m_outerDestinations;
    int m_tableIndex = None;  ///< of the font, colour or style being defined
    int m_firstLineIndent = 0;

    /// How many characters follow each \uN for readers that lack it (\ucN), and those of the enclosing
    /// groups.
    int m_fallbackSize = 1;
    std::vector<int> m_outerFallbackSizes;
    int m_fallbackLeft = 0;        ///< to be passed over
    char16_t m_highSurrogate = 0;  ///< of a character that the next \uN completes
};
