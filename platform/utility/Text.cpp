#include "platform/utility/Text.h"

#include "platform/utility/Memory.h"

#include "platform/utility/FindFirstOf.h"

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

const char16_t* FindLineEnd(const char16_t* from, const char16_t* end) {
    return FindFirstOf(from, end, u'\r', u'\n');
}

const char* FindLineEnd(const char* from, const char* end) { return FindFirstOf(from, end, '\r', '\n'); }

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

void AssignWithLineEnds(QString& target, QStringView text, QStringView lineEnd) {
    // Where there is room for the most that it can grow to, the line ends are not counted first: each pass
    // over a large text costs as much as the copy.
    const bool own = target.isDetached();
    qsizetype size = text.size() * std::max<qsizetype>(lineEnd.size(), 1);
    if (!own || target.capacity() < size) {
        size = text.size();
        ForEachLineEnd(text, [&](qsizetype, qsizetype ending) { size += lineEnd.size() - ending; });
    }
    if (own && target.capacity() >= size) {
        target.truncate(0);  // nothing is kept, should it have to move after all
        target.resize(size);
    } else {
        target = QString();
        target = QString(size, Qt::Uninitialized);
        PrepareLargeBlock(target.data(), size * qsizetype{sizeof(QChar)});
    }
    QChar* end = target.data();
    qsizetype copied = 0;
    // Lines that end so already are copied together, but only as many as the search has just read: what it
    // has left in the cache costs a fraction to read again.
    constexpr qsizetype Cached = 16 * 1024;
    ForEachLineEnd(text, [&](qsizetype at, qsizetype ending) {
        const bool same =
            ending == lineEnd.size() && std::equal(lineEnd.begin(), lineEnd.end(), text.begin() + at);
        if (same && at - copied < Cached)
            return;
        end = std::copy(text.begin() + copied, text.begin() + at, end);
        end = std::copy(lineEnd.begin(), lineEnd.end(), end);
        copied = at + ending;
    });
    end = std::copy(text.begin() + copied, text.end(), end);
    target.truncate(end - target.data());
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
