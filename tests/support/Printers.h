/*
 * Makes GoogleTest show Qt strings and byte arrays as quoted text in failure messages, and adds a
 * matcher for their contents.
 */
#pragma once

#include <QString>

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << testing::PrintToString(text.toStdString());
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}
inline void PrintTo(QStringView text, std::ostream* out) { PrintTo(text.toString(), out); }
// Unlike PrintTo(), this writes the bare text, without quotes.
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }

/// For a QString or a QByteArray: `EXPECT_THAT(document(), Has("<TABLE>"))`.
MATCHER_P(Has, part, "") { return arg.contains(part); }
