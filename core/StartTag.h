#pragma once

#include "platform/utility/Colors.h"

#include <optional>

/// A start tag, built from what the user typed. Each value is trimmed, and a blank one leaves its attribute
/// out.
class StartTag {
public:
    explicit StartTag(const char* name = "") : m_name(name) {}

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

    /// Attributes that another tag has put together.
    StartTag& with(const StartTag& other);

    QString text() const { return QChar(u'<') + m_name + m_attributes + u'>'; }
    /// Each with the space before it.
    const QString& attributes() const { return m_attributes; }

private:
    StartTag& add(const char* name, QStringView value);

    QLatin1String m_name;
    QString m_attributes;
};
