#pragma once

#include "platform/utility/Colors.h"

#include <optional>

/// A start tag, built from what the user typed. Each value is trimmed, and a blank one leaves its attribute
/// out.
class StartTag {
public:
    explicit StartTag(const char* name) : m_text(u'<' + QString(name)) {}

    /// NAME=value, as numbers and widths are written.
    StartTag& bare(const char* name, QStringView value);
    /// NAME="value"
    StartTag& quoted(const char* name, QStringView value);
    /// NAME="value", exactly as given: not trimmed, and written even when it is empty.
    StartTag& always(const char* name, QStringView value);
    /// NAME alone.
    StartTag& flag(const char* name, bool on);
    /// NAME=#RRGGBB
    StartTag& color(const char* name, std::optional<ColorValue> value);

    QString text() const { return m_text + u'>'; }

private:
    StartTag& add(const char* name, QStringView value);

    QString m_text;
};
