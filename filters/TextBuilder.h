#pragma once

#include "platform/utility/Memory.h"

#include <QString>

#include <algorithm>

/// A text that grows by many small pieces, which QString::append takes several times as long to add.
class TextBuilder {
public:
    explicit TextBuilder(qsizetype expectedSize) { grow(expectedSize); }
    Q_DISABLE_COPY_MOVE(TextBuilder)

    void operator+=(QChar character) { *extend(1) = character; }
    void operator+=(QStringView text) { std::copy(text.begin(), text.end(), extend(text.size())); }
    void addRepeated(QChar character, qsizetype count) { std::fill_n(extend(count), count, character); }

    void prepend(QStringView text) {
        QChar* oldEnd = extend(text.size());
        std::move_backward(m_characters, oldEnd, m_characters + m_size);
        std::copy(text.begin(), text.end(), m_characters);
    }

    /// Adds the text with one space for each run of the characters that `isSpace` accepts.
    /// With `afterSpace`, a run at its start gives none.
    template <class IsSpace>
    void addCollapsed(QStringView text, IsSpace isSpace, bool afterSpace = false) {
        QChar* end = extend(text.size());
        for (const QChar character : text) {
            const bool space = isSpace(character);
            *end = space ? QChar(u' ') : character;
            end += !(space && afterSpace);
            afterSpace = space;
        }
        truncate(end - m_characters);
    }

    QStringView view() const { return {m_characters, m_size}; }
    void truncate(qsizetype size) { m_size = size; }

    QString take() && {
        m_storage.truncate(m_size);
        return std::move(m_storage);
    }

private:
    /// Where the next `count` characters are to be written.
    QChar* extend(qsizetype count) {
        if (m_size + count > m_storage.size())
            grow(2 * (m_size + count));
        return m_characters + std::exchange(m_size, m_size + count);
    }

    void grow(qsizetype capacity) {
        m_storage.reserve(capacity);  // resize alone would round it up to a power of two
        m_storage.resize(capacity);
        m_characters = m_storage.data();
        PrepareLargeBlock(m_characters, capacity * qsizetype{sizeof(QChar)});
    }

    QString m_storage;
    QChar* m_characters = nullptr;
    qsizetype m_size = 0;
};
