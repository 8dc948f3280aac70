/*
 * Turns a character code from 0 to 255 into HTML text: the upper half through a table of entity
 * names, the lower half by escaping the character itself.
 */
#include "host/SpecialCharacters.h"

#include "platform/utility/Markup.h"

namespace {

// The table starts at this code, so an entry's index is its code less 0x80, and the assertion
// below it holds the table to 128 entries.
constexpr int FirstEntityCode = 0x80;
constexpr int LastCode = 0xFF;
constexpr int Delete = 0x7F;

// Five codes are unassigned, and two letters have no name in HTML 4.
// clang-format off
constexpr const char* Entities[] = {
    "euro", "", "sbquo", "fnof", "bdquo", "hellip", "dagger", "Dagger",  // 80
    "circ", "permil", "Scaron", "lsaquo", "OElig", "", "#381", "",  // 88
    "", "lsquo", "rsquo", "ldquo", "rdquo", "bull", "ndash", "mdash",  // 90
    "tilde", "trade", "scaron", "rsaquo", "oelig", "", "#382", "Yuml",  // 98
    "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect",  // A0
    "uml", "copy", "ordf", "laquo", "not", "shy", "reg", "macr",  // A8
    "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para", "middot",  // B0
    "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest",  // B8
    "Agrave", "Aacute", "Acirc", "Atilde", "Auml", "Aring", "AElig", "Ccedil",  // C0
    "Egrave", "Eacute", "Ecirc", "Euml", "Igrave", "Iacute", "Icirc", "Iuml",  // C8
    "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "times",  // D0
    "Oslash", "Ugrave", "Uacute", "Ucirc", "Uuml", "Yacute", "THORN", "szlig",  // D8
    "agrave", "aacute", "acirc", "atilde", "auml", "aring", "aelig", "ccedil",  // E0
    "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc", "iuml",  // E8
    "eth", "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "divide",  // F0
    "oslash", "ugrave", "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml",  // F8
};
// clang-format on
static_assert(FirstEntityCode + std::size(Entities) == LastCode + 1);

}  // namespace

Result<QString> TranslateSpecialCharacter(int code) {
    if (code < 0 || code > LastCode)
        return Failure{QString("There is no character with the code %1.").arg(code)};
    if (code >= FirstEntityCode) {
        // Code 0x80 takes entry 0 and gives "&euro;", and 0x8E takes entry 14, "#381", which gives
        // "&#381;". An unassigned code such as 0x81 gives an empty text, not a failure.
        const QString name = Entities[code - FirstEntityCode];
        return name.isEmpty() ? name : u'&' + name + u';';
    }
    const QChar character(code);
    // Control characters give an empty text, except those that count as space, such as tab and
    // line feed, which go on to EscapeHtml.
    return (code < u' ' && !character.isSpace()) || code == Delete ? QString() : EscapeHtml({&character, 1});
}
