/*
 * Loads from an XML file which HTML tags are blocks and which of these indent their contents, and
 * looks tags up by name. Only block tags are stored, so a name that is not found counts as inline.
 */
#include "filters/TagDefinitions.h"

#include "platform/utility/Numbers.h"
#include "platform/xml/NVXmlDocument.h"

#include <algorithm>

namespace {

enum Flag { IndentsContents = 1, BlockTag = 4 };

char16_t UpperCase(QChar character) {
    const char16_t code = character.unicode();
    return code >= u'a' && code <= u'z' ? code - (u'a' - u'A') : code;
}

}  // namespace

Result<TagDefinitions> TagDefinitions::load(const QString& path) {
    NVXmlDocument document;
    if (const Status loaded = document.Load(path); !loaded)
        return loaded.failure();
    const NVXmlElement tags = document.FindElement("HTML\\TAGS");
    if (!tags)
        return Failure{QString("The file \"%1\" holds no HTML tag definitions.").arg(path)};

    TagDefinitions definitions;
    for (const NVXmlElement& tag : tags.Children()) {
        // FLAGS of 5 gives an indenting block; 1 alone leaves the tag out.
        const int flags = tag.Attribute("FLAGS").toInt();
        if (IsFlagSet(flags, BlockTag))
            definitions.m_blockTags.emplace(tag.Name(), TagLayout{true, IsFlagSet(flags, IndentsContents)});
    }
    // Removed after the loop, so that they count as inline whatever the file says.
    definitions.m_blockTags.erase("HTML");
    definitions.m_blockTags.erase("BODY");
    return definitions;
}

TagLayout TagDefinitions::layoutOf(QStringView name) const {
    const auto tag = m_blockTags.find(name);
    return tag == m_blockTags.end() ? TagLayout() : tag->second;
}

// Must fold case just as SameName does: names that compare equal need equal hashes, or the map
// would miss them.
size_t TagDefinitions::NameHash::operator()(QStringView name) const {
    size_t hash = 0;
    for (const QChar character : name)
        hash = hash * 31 + UpperCase(character);
    return hash;
}

bool TagDefinitions::SameName::operator()(QStringView one, QStringView other) const {
    return std::ranges::equal(one, other, {}, UpperCase, UpperCase);
}
