/*
 * Puts a tag's attributes together as one string, in the order of the calls. Each method returns
 * the tag itself, so that calls can be chained. Values pass through add, which bare and quoted
 * skip for blank ones.
 */
#include "core/StartTag.h"

#include "platform/utility/Markup.h"
#include "platform/utility/Text.h"

StartTag& StartTag::add(const char* name, QStringView value) {
    // flag writes the space and the name, so bare("WIDTH", " 50 ") appends " WIDTH=50".
    flag(name, true);
    m_attributes.append(u'=').append(value);
    return *this;
}

StartTag& StartTag::bare(const char* name, QStringView value) {
    return IsBlank(value) ? *this : add(name, TrimView(value));
}

StartTag& StartTag::quoted(const char* name, QStringView value) {
    return IsBlank(value) ? *this : always(name, TrimView(value));
}

StartTag& StartTag::always(const char* name, QStringView value) { return add(name, QuoteAttribute(value)); }

StartTag& StartTag::flag(const char* name, bool on) {
    if (on)
        m_attributes.append(u' ').append(QLatin1String(name));
    return *this;
}

StartTag& StartTag::color(const char* name, std::optional<ColorValue> value) {
    return value ? add(name, ColorToHtml(*value)) : *this;
}

StartTag& StartTag::with(const StartTag& other) {
    m_attributes += other.m_attributes;
    return *this;
}
