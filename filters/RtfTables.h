#pragma once

#include "filters/RtfError.h"

#include <QHash>

struct RTFColor {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
};

enum RTFAlignment { AlignLeft = 0, AlignCenter = 1, AlignRight = 2, AlignJustify = 3 };

struct RTFStyle {
    bool Bold = false;
    bool Italic = false;
    bool Strike = false;
    bool Underline = false;
    int Font = 0;
    int Color = 0;
    int Size = 0;  ///< in half-points
    int Alignment = AlignLeft;
};

/// Throws the error for a number that a table of `count` entries does not hold.
[[noreturn]] void RejectIndex(RtfError::Number table, int number, int count);

/// Entries by number. Those that were passed over are empty, and take no memory.
template <class Entry, RtfError::Number Error>
class RtfTable {
public:
    static constexpr int HighestNumber = 65'535;

    /// One more than the highest number defined.
    int count() const { return m_count; }

    Entry& define(int number) {
        if (number < 0 || number > HighestNumber)
            RejectIndex(Error, number, m_count);
        m_count = std::max(m_count, number + 1);
        return m_entries[number];
    }

    /// Entry 0 is always there.
    Entry at(int number) const {
        if (number < 0 || number >= std::max(m_count, 1))
            RejectIndex(Error, number, m_count);
        return m_entries.value(number);
    }

private:
    QHash<int, Entry> m_entries;
    int m_count = 0;
};

/// What a document defines for its text to refer to.
struct RtfTables {
    RtfTable<QString, RtfError::FontIndex> FontTable;  ///< the names, as HTML
    RtfTable<RTFColor, RtfError::ColorIndex> ColorTable;
    RtfTable<RTFStyle, RtfError::StyleIndex> StyleTable;
    int DefaultFontSize = 0;  ///< the first size in the body, in half-points
};
