#include "platform/utility/Text.h"

#include <algorithm>

QStringView TrimView(QStringView text) {
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

bool IsBlank(QStringView text) {
    return std::ranges::all_of(text, [](QChar character) { return character == u' '; });
}

bool HasControlCharacter(QStringView text) {
    return std::ranges::any_of(text, [](QChar character) { return character < u' '; });
}

QString WithLineEnds(QStringView text, QStringView lineEnd) {
    QString result;
    result.reserve(text.size());
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        result.append(text.sliced(lineStart, i - lineStart)).append(lineEnd);
        if (text.sliced(i).startsWith(u"\r\n"))
            ++i;
        lineStart = i + 1;
    }
    result.append(text.sliced(lineStart));
    return result;
}

QStringView PopToken(QStringView& source, QStringView delimiter) {
    const qsizetype at = delimiter.isEmpty() ? -1 : source.indexOf(delimiter);
    if (at < 0)
        return std::exchange(source, {});
    const QStringView token = source.first(at);
    source = source.sliced(at + delimiter.size());
    return token;
}

QString FillTemplate(QStringView text, Placeholders placeholders) {
    QString result;
    result.reserve(text.size());
    while (!text.isEmpty()) {
        const auto* match = std::ranges::find_if(placeholders, [&](const auto& placeholder) {
            return text.front() == placeholder.first.front() && text.startsWith(placeholder.first);
        });
        const bool found = match != placeholders.end();
        result.append(found ? QStringView(match->second) : text.first(1));
        text = text.sliced(found ? match->first.size() : 1);
    }
    return result;
}
