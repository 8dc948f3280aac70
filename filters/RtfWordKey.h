#pragma once

#include <QStringView>

#include <climits>

/// A control word as a number of its own, so that one can switch on it. Six bits of each letter tell the 52
/// letters apart and none gives 0, so the number is the word's alone. RTF's longest words have some twenty
/// letters.
__extension__ using RtfWordKey = unsigned __int128;

constexpr int BitsPerLetter = 6;
constexpr qsizetype LongestKeyedWord = sizeof(RtfWordKey) * CHAR_BIT / BitsPerLetter;
/// That of every longer word. It has the top bits set, which no word that fits sets.
constexpr RtfWordKey LongerWord = ~RtfWordKey{0};

constexpr RtfWordKey Word(QStringView word) {
    if (word.size() > LongestKeyedWord)
        return LongerWord;
    RtfWordKey key = 0;
    for (qsizetype i = 0; i < word.size(); ++i)
        key = key << BitsPerLetter | (word.utf16()[i] & ((1U << BitsPerLetter) - 1));
    return key;
}

/// The same for a literal. The compiler refuses one that no key holds, which would match a word that it is
/// not.
consteval RtfWordKey operator""_word(const char16_t* word, size_t size) {
    if (size == 0 || size > LongestKeyedWord)
        throw "a control word has 1 to LongestKeyedWord letters";
    for (const char16_t* letter = word; letter != word + size; ++letter)
        if ((*letter < u'a' || *letter > u'z') && (*letter < u'A' || *letter > u'Z'))
            throw "a control word has letters only";
    return Word(QStringView(word, static_cast<qsizetype>(size)));
}
