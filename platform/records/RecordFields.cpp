#include "platform/records/RecordFields.h"

#include "BuildSettings.h"
#include "platform/utility/Encoding.h"
#include "platform/utility/Scramble.h"
#include "platform/utility/Text.h"

#include <QtEndian>

#include <cstring>

namespace {

bool IsPassword(const FieldFormat& field) {
    return field.kind == FieldKind::Password || field.kind == FieldKind::FilledPassword;
}

Failure Refusal(const FieldFormat& field, const QString& value, const QString& why) {
    const QString shown = IsPassword(field) ? QString() : " \"" + value + u'"';
    return {QString("The %1%2 cannot be stored: %3.").arg(field.title, shown, why)};
}

/// Zero bytes, which complete a record that was cut short, count as filling too.
QByteArrayView WithoutFilling(QByteArrayView bytes) {
    constexpr char Spaces[] = "                ";  // most of a field is filling, so it goes in strides
    constexpr qsizetype Stride = sizeof Spaces - 1;
    while (bytes.size() >= Stride && std::memcmp(bytes.end() - Stride, Spaces, Stride) == 0)
        bytes.chop(Stride);
    while (bytes.endsWith(' ') || bytes.endsWith('\0'))
        bytes.chop(1);
    while (bytes.startsWith(' '))
        bytes = bytes.sliced(1);
    return bytes;
}

Result<QByteArray> ExactBytes(const FieldFormat& field, const QString& text) {
    if (text.size() > field.width)
        return Refusal(field, text, QString("it is longer than %1 characters").arg(field.width));
    if (TrimView(text).size() != text.size())
        return Refusal(field, text, "it begins or ends with a blank");
    if (field.kind == FieldKind::ExactLine && (text.contains(u'\r') || text.contains(u'\n')))
        return Refusal(field, text, "it holds a line end");
    std::optional<QByteArray> bytes = ToAnsi(text);
    if (!bytes)
        return Refusal(field, text, "it holds a character outside Windows-1252");
    if (field.kind == FieldKind::Path) {
        if (bytes->contains('\\'))
            return Refusal(field, text, "it holds a backslash");
        std::ranges::replace(*bytes, '/', '\\');
    } else if (IsPassword(field)) {
        const QString plain = field.kind == FieldKind::Password ? text : text.leftJustified(field.width);
        const auto scrambled = ScrambleText(plain, BuildSettings::ScrambleKey);
        if (!scrambled)
            return Refusal(field, text, "it holds a control character");
        bytes = ToAnsi(*scrambled);
    }
    return std::move(*bytes);
}

Result<QByteArray> CutBytes(const FieldFormat& field, const QString& text) {
    std::optional<QByteArray> bytes = ToAnsi(text);
    if (!bytes && field.kind == FieldKind::AnsiText)
        return Refusal(field, text, "it holds a character outside Windows-1252");
    if (!bytes)
        bytes = ToAnsi(WithAnsiCharacters(text));
    return bytes->left(field.width);
}

}  // namespace

void ReadField(const char* record, const FieldFormat& field, QString& text) {
    text = FromAnsi(WithoutFilling({record + field.offset, field.width}));
    if (field.kind == FieldKind::Path)
        text.replace(u'\\', u'/');
    else if (IsPassword(field))
        text = Trim(UnscrambleText(text, BuildSettings::ScrambleKey));
}

bool IsBlankField(const char* record, const FieldFormat& field) {
    return !IsPassword(field) && WithoutFilling({record + field.offset, field.width}).isEmpty();
}

void ReadField(const char* record, const FieldFormat& field, int& number) {
    const char* bytes = record + field.offset;
    number =
        field.width == sizeof(qint16) ? qFromLittleEndian<qint16>(bytes) : qFromLittleEndian<qint32>(bytes);
}

Status WriteField(char* record, const FieldFormat& field, const QString& text) {
    const Result<QByteArray> bytes = field.kind == FieldKind::Text || field.kind == FieldKind::AnsiText
                                         ? CutBytes(field, text)
                                         : ExactBytes(field, text);
    if (!bytes)
        return bytes.failure();
    std::fill_n(std::ranges::copy(*bytes, record + field.offset).out, field.width - bytes->size(), ' ');
    return {};
}

Status WriteField(char* record, const FieldFormat& field, int number) {
    if (field.width != sizeof(qint16))
        qToLittleEndian<qint32>(number, record + field.offset);
    else if (std::in_range<qint16>(number))
        qToLittleEndian(static_cast<qint16>(number), record + field.offset);
    else
        return Failure{QString("The %1 cannot be stored: it is beyond %2.")
                           .arg(field.title)
                           .arg(number < 0 ? INT16_MIN : INT16_MAX)};
    return {};
}

QString WithAnsiCharacters(const QString& text) {
    QString stored = text;
    for (QChar& character : stored)
        if (!ToAnsi({&character, 1}))
            character = u'?';
    return stored;
}
