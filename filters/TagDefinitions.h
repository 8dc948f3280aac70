#pragma once

#include "platform/utility/Result.h"

#include <QString>

#include <unordered_map>

struct TagLayout {
    bool isBlock = false;  ///< it stands on a line of its own
    bool indents = false;  ///< its contents stand one TAB further in
};

/// What the host's syntax.dat says about each tag.
class TagDefinitions {
public:
    static Result<TagDefinitions> load(const QString& path);

    /// In any case. A tag that is not defined is inline, and so are HTML and BODY.
    TagLayout layoutOf(QStringView name) const;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(QStringView name) const;
    };
    struct SameName {
        using is_transparent = void;
        bool operator()(QStringView one, QStringView other) const;
    };

    std::unordered_map<QString, TagLayout, NameHash, SameName> m_blockTags;
};
