#include "site/LineEnds.h"

#include "platform/utility/Encoding.h"

#include <algorithm>
#include <string_view>

namespace {

/// Most documents: line by line, into room for the whole, as nothing is ever longer than before.
QByteArray WithSingleByteLineFormat(std::string_view bytes, char lineEnd) {
    QByteArray converted(qsizetype(bytes.size()), Qt::Uninitialized);
    char* out = converted.data();
    const auto next = [&](char character, size_t from) { return bytes.find(character, from); };
    size_t lineStart = 0;
    size_t cr = next('\r', 0);
    size_t lf = next('\n', 0);
    while (cr != lf) {  // both are npos once no line end is left
        const size_t at = std::min(cr, lf);
        out = std::copy(bytes.data() + lineStart, bytes.data() + at, out);
        *out++ = lineEnd;
        lineStart = at + (at == cr && lf == cr + 1 ? 2 : 1);
        if (cr < lineStart)
            cr = next('\r', lineStart);
        if (lf < lineStart)
            lf = next('\n', lineStart);
    }
    out = std::copy(bytes.data() + lineStart, bytes.data() + bytes.size(), out);
    converted.truncate(out - converted.constData());
    return converted;
}

}  // namespace

QByteArray WithLineFormat(const QByteArray& document, LineFormat format) {
    if (format != LineFormat::Unix && format != LineFormat::Macintosh)
        return document;
    const char16_t lineEnd = format == LineFormat::Unix ? u'\n' : u'\r';
    // The document is read as it is read everywhere else. A text of single bytes spells its line ends alike
    // in each of its encodings, and is not decoded.
    if (DetectWideEncoding(document)) {
        const DecodedText decoded = DecodeText(document);
        if (IsWide(decoded.encoding))  // not where the bytes are no valid text in what their mark names
            return EncodeText(decoded.text, decoded.encoding, QStringView(&lineEnd, 1)) + decoded.tail;
    }
    return WithSingleByteLineFormat(std::string_view(document.constData(), document.size()),
                                    static_cast<char>(lineEnd));
}
