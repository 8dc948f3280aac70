#include "platform/utility/Text.h"

#include "platform/utility/Memory.h"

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

namespace {

/// Nothing when every line of the text ends so already.
std::optional<QString> ChangedLineEnds(QStringView text, QStringView lineEnd) {
    std::optional<QString> result;
    qsizetype copied = 0;
    ForEachLineEnd(text, [&](qsizetype at, qsizetype size) {
        if (text.sliced(at, size) == lineEnd)
            return;
        if (!result) {
            // Room for the most that it can grow to, so that it is never moved; pages that are not written
            // take no memory.
            result.emplace().reserve(text.size() * std::max<qsizetype>(lineEnd.size(), 1));
            PrepareLargeBlock(result->data(), result->capacity() * qsizetype{sizeof(QChar)});
        }
        result->append(text.sliced(copied, at - copied)).append(lineEnd);
        copied = at + size;
    });
    if (result)
        result->append(text.sliced(copied));
    return result;
}

}  // namespace

QString WithLineEnds(QStringView text, QStringView lineEnd) {
    if (auto changed = ChangedLineEnds(text, lineEnd))
        return std::move(*changed);
    QString copy(text.size(), Qt::Uninitialized);
    PrepareLargeBlock(copy.data(), text.size() * qsizetype{sizeof(QChar)});
    std::copy(text.begin(), text.end(), copy.data());
    return copy;
}

QString WithLineEnds(const QString& text, QStringView lineEnd) {
    return ChangedLineEnds(text, lineEnd).value_or(text);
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
