#pragma once

#include "filters/RtfTables.h"
#include "filters/TextBuilder.h"

#include <array>
#include <vector>

enum class RTFTag { Bold, Italic, Strike, Underline, Face, Color, Size, Alignment };

/// The HTML tags that are open. In RTF a setting holds to the end of its group, in any order; HTML tags must
/// nest. So whatever lies above a tag that ends is ended with it, and opened again.
class RtfTagStack {
public:
    RtfTagStack(const RtfTables& tables, TextBuilder& output) : m_tables(tables), m_output(output) {}

    /// Whether the value differs from the one in force, which is 0 while no tag of the type is open.
    bool NeedsRTFTag(RTFTag type, int value) const;
    /// Unless the group has a tag of the type open already. A number that no table holds opens nothing.
    void OpenRTFTag(RTFTag type, int groupLevel, int value = 0);
    /// Only a tag that the group itself opened.
    void CloseRTFTag(RTFTag type, int groupLevel);
    /// Ends bold, italic, strike and underline: those of the group, or everyone's when it has none or `all`.
    void ResetRTFCharacterTags(int groupLevel, bool all);
    /// Ends every tag of this level or a deeper one.
    void CloseRTFGroupTags(int groupLevel);

private:
    struct RTFOpenTag {
        RTFTag TagType;
        int GroupLevel;
        QString Value;  ///< as the start tag has it
    };
    using Position = std::vector<RTFOpenTag>::iterator;

    Position startOfGroup(int groupLevel);
    Position findInGroup(RTFTag type, int groupLevel);
    template <class Predicate>
    void closeFrom(Position first, Predicate staysClosed);
    void writeStartTag(const RTFOpenTag& tag);
    std::vector<int>& valuesOf(RTFTag type) { return m_values[static_cast<size_t>(type)]; }

    const RtfTables& m_tables;
    TextBuilder& m_output;
    std::vector<RTFOpenTag> m_tags;
    /// The values of the open tags again, by type, so that the one in force is found at any depth.
    std::array<std::vector<int>, static_cast<size_t>(RTFTag::Alignment) + 1> m_values;
};
