/*
 * Cuts RTF text into braces, control codes and runs of plain characters, and hands each to an
 * RtfInterpreter, which writes the HTML. RtfToHtml runs the loop; the functions below it shorten
 * one shared view, `rest`, from the front, so `rest` is what remains to be scanned. An item is cut
 * off before the interpreter sees it, so after an RtfError the loop can go on with the next item.
 */
#include "filters/RtfScanner.h"

#include <climits>

namespace {

constexpr char ErrorQuestion[] = "An error occurred during RTF conversion:\r\n"
                                 "%1 - %2\r\n"
                                 "%3\r\n"
                                 "\r\n"
                                 "Would you like to continue processing anyways?";

// One short word can close and reopen every open tag, so a small file could fill the memory.
constexpr qsizetype GreatestGrowth = 16;
// Added to the 16-fold allowance, so a file of 1,000 characters may give 1,016,000.
constexpr qsizetype AlwaysAllowedSize = 1'000'000;

bool IsDigit(QChar character) { return character >= u'0' && character <= u'9'; }

bool IsLetter(QChar character) {
    return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z');
}

bool IsHexDigit(QChar character) { return QStringView(u"0123456789abcdefABCDEF").contains(character); }

bool IsText(QChar character) { return character != u'\\' && character != u'{' && character != u'}'; }

/// Takes the characters that `accepts` off the front of `rest`, but no more than `most`.
template <bool (*accepts)(QChar)>
QStringView TakeWhile(QStringView& rest, qsizetype most = INT_MAX) {
    const qsizetype limit = std::min(most, rest.size());
    qsizetype count = 0;
    while (count < limit && accepts(rest[count]))
        ++count;
    return std::exchange(rest, rest.sliced(count)).first(count);
}

/// A number that no int can hold gives the greatest that can.
int DecimalValue(QStringView digits) {
    // Clamping after each digit keeps the product within 64 bits, however many digits follow.
    qint64 value = 0;
    for (const QChar digit : digits)
        value = std::min<qint64>(value * 10 + (digit.unicode() - u'0'), INT_MAX);
    return static_cast<int>(value);
}

RtfCode TakeControlSymbol(QStringView& rest) {
    RtfCode code{.word = std::exchange(rest, rest.sliced(1)).first(1)};
    // \'e4 gives 228. With no hex digit after the quote the value is 0.
    if (code.word.front() == u'\'') {
        code.parameter = TakeWhile<IsHexDigit>(rest, 2);
        code.value = code.parameter.toInt(nullptr, 16);
    }
    return code;
}

/// Letters, an optional signed number and one optional space.
RtfCode TakeControlWord(QStringView& rest) {
    RtfCode code{.word = TakeWhile<IsLetter>(rest), .isWord = true};
    // A minus without a digit after it is left in `rest` as text.
    const bool negative = rest.size() > 1 && rest[0] == u'-' && IsDigit(rest[1]);
    if (negative)
        rest = rest.sliced(1);
    const int magnitude = DecimalValue(TakeWhile<IsDigit>(rest));
    code.value = negative ? -magnitude : magnitude;
    // Taken before the space goes, so that it holds only the sign and the digits: \fs-24 and a
    // space give "-24".
    code.parameter = {code.word.end(), rest.begin()};
    if (rest.startsWith(u' '))
        rest = rest.sliced(1);
    return code;
}

/// Hands the next brace, code or run of text to the interpreter. A code is left in `code`.
void ScanNext(QStringView& rest, RtfInterpreter& interpreter, RtfCode& code) {
    // `rest` must not be empty. Each call takes at least one character, which is what ends the
    // loop in RtfToHtml.
    const QChar first = rest.front();
    if (IsText(first))
        return interpreter.text(TakeWhile<IsText>(rest));

    rest = rest.sliced(1);
    if (first == u'{') {
        interpreter.openGroup();
    } else if (first == u'}') {
        interpreter.closeGroup();
    } else if (!rest.isEmpty()) {
        // Not reached for a backslash that ends the document, which is dropped.
        code = IsLetter(rest.front()) ? TakeControlWord(rest) : TakeControlSymbol(rest);
        interpreter.InterpretRTFCode(code);
    }
}

}  // namespace

Result<std::optional<QString>> RtfToHtml(QStringView rtf, const RtfSurroundings& surroundings) {
    RtfInterpreter interpreter(2 * rtf.size(), surroundings.translate);
    ProgressMeter meter(surroundings.report, rtf.size());
    for (QStringView rest = rtf; !rest.isEmpty();) {
        RtfCode code;
        try {
            ScanNext(rest, interpreter, code);
        } catch (const RtfError& error) {
            // `code` is still empty when a brace or text failed, and then there is no code to
            // report on.
            const QString info = code.word.isEmpty() ? QString() : interpreter.ExtendedInfo(code);
            if (!surroundings.mayContinue(
                    QString(ErrorQuestion).arg(QString::number(error.number), error.description, info)))
                return interpreter.output().toString();
        }
        if (interpreter.output().size() > AlwaysAllowedSize + GreatestGrowth * rtf.size())
            return Failure{
                "The RTF file could not be converted: its formatting would make the page far too large."};
        if (!meter.mayGoOn(rtf.size() - rest.size()))
            return std::nullopt;
    }
    return std::move(interpreter).finishPage(surroundings.fallbackTitle);
}
