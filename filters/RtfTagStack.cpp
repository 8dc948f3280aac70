/*
 * Writes the start and end tags of the HTML and remembers which are open. Two records change in
 * step: `m_tags` has the tags in the order of nesting with their group levels, and `m_values` has
 * their numbers by type. Opening adds to both, and each way of closing goes through closeFrom,
 * which takes from both. The searches by group expect that levels do not fall towards the top of
 * the stack.
 */
#include "filters/RtfTagStack.h"

#include "platform/utility/Colors.h"
#include "platform/utility/Text.h"

namespace {

/// The value, where the tag has one, stands between `start` and `afterValue`.
struct TagTexts {
    QStringView start;
    QStringView afterValue;
    QStringView end;
};

// In the order of RTFTag, whose values are the indices.
constexpr TagTexts Texts[] = {
    {u"<B>", u"", u"</B>"},
    {u"<I>", u"", u"</I>"},
    {u"<STRIKE>", u"", u"</STRIKE>"},
    {u"<U>", u"", u"</U>"},
    {u"<FONT FACE=\"", u"\">", u"</FONT>"},
    {u"<FONT COLOR=\"", u"\">", u"</FONT>"},
    {u"<FONT STYLE=\"font-size:", u"pt\">", u"</FONT>"},
    {u"<DIV STYLE=\"text-align: ", u"\">", u"</DIV>"},
};

const TagTexts& TextsOf(RTFTag type) { return Texts[static_cast<size_t>(type)]; }

// Red goes into the lowest byte: 255, 128, 0 becomes 0x0080FF for ColorToHex.
QString HexOf(const RTFColor& color) {
    const auto channel = [](int value) { return std::clamp(value, 0, 255); };
    return ColorToHex(channel(color.Red) | channel(color.Green) << 8 | channel(color.Blue) << 16);
}

QString ValueText(RTFTag type, int value, const RtfTables& tables) {
    static const QString alignments[] = {"left", "center", "right", "justify"};
    switch (type) {
    case RTFTag::Face: return tables.FontTable.at(value);
    case RTFTag::Color: return HexOf(tables.ColorTable.at(value));
    // Half-points become whole points, rounded down: 25 gives 12. Size 0 stands for the default.
    case RTFTag::Size: return QString::number((value ? value : tables.DefaultFontSize) / 2);
    case RTFTag::Alignment: return alignments[value];
    default: return {};
    }
}

}  // namespace

bool RtfTagStack::NeedsRTFTag(RTFTag type, int value) const {
    const std::vector<int>& values = m_values[static_cast<size_t>(type)];
    if (values.empty())
        return value != 0;
    if (values.back() == value)
        return false;
    if (type != RTFTag::Face)
        return true;
    // Two numbers may name the same font, apart from case and outer spaces, and then no new tag is
    // needed.
    const QString nameInForce = m_tables.FontTable.at(values.back());
    return TrimView(nameInForce).compare(TrimView(m_tables.FontTable.at(value)), Qt::CaseInsensitive) != 0;
}

void RtfTagStack::OpenRTFTag(RTFTag type, int groupLevel, int value) {
    if (findInGroup(type, groupLevel) != m_tags.end())
        return;
    // ValueText throws for a number that its table lacks, and does so before either record has
    // changed.
    m_tags.push_back({type, groupLevel, ValueText(type, value, m_tables)});
    valuesOf(type).push_back(value);
    writeStartTag(m_tags.back());
}

/// Ends the tags from `first` up, and opens again those that are not to stay closed.
/// What stays closed must be the topmost of its type.
template <class Predicate>
void RtfTagStack::closeFrom(Position first, Predicate staysClosed) {
    // From the top down, so that the HTML nests: ending B in <B><I> writes </I></B> and then <I>
    // again.
    for (auto tag = m_tags.end(); tag != first;) {
        --tag;
        m_output += TextsOf(tag->TagType).end;
        if (staysClosed(*tag))
            valuesOf(tag->TagType).pop_back();
    }
    // Kept as a number, because the erasure can invalidate `first`.
    const auto untouched = first - m_tags.begin();
    m_tags.erase(std::remove_if(first, m_tags.end(), staysClosed), m_tags.end());
    std::for_each(m_tags.begin() + untouched, m_tags.end(), [this](const auto& tag) { writeStartTag(tag); });
}

void RtfTagStack::CloseRTFTag(RTFTag type, int groupLevel) {
    closeFrom(findInGroup(type, groupLevel), [type](const RTFOpenTag& tag) { return tag.TagType == type; });
}

void RtfTagStack::ResetRTFCharacterTags(int groupLevel, bool all) {
    // Relies on the four character types standing first in RTFTag.
    const auto isCharacterTag = [](const RTFOpenTag& tag) { return tag.TagType <= RTFTag::Underline; };
    const auto first = std::find_if(startOfGroup(groupLevel), m_tags.end(), isCharacterTag);
    closeFrom(all || first == m_tags.end() ? m_tags.begin() : first, isCharacterTag);
}

void RtfTagStack::CloseRTFGroupTags(int groupLevel) {
    closeFrom(startOfGroup(groupLevel), [](const RTFOpenTag&) { return true; });
}

RtfTagStack::Position RtfTagStack::startOfGroup(int groupLevel) {
    const auto isOuter = [groupLevel](const RTFOpenTag& tag) { return tag.GroupLevel < groupLevel; };
    // Searches from the top for the nearest outer tag; base() is the place just above it. Levels
    // 1, 2, 2, 3 and group 2 give the second tag.
    return std::find_if(m_tags.rbegin(), m_tags.rend(), isOuter).base();
}

RtfTagStack::Position RtfTagStack::findInGroup(RTFTag type, int groupLevel) {
    return std::ranges::find(startOfGroup(groupLevel), m_tags.end(), type, &RTFOpenTag::TagType);
}

// The value was stored as text, so a tag opened again looks as it did, without another table
// lookup.
void RtfTagStack::writeStartTag(const RTFOpenTag& tag) {
    m_output += TextsOf(tag.TagType).start;
    m_output += tag.Value;
    m_output += TextsOf(tag.TagType).afterValue;
}
