#pragma once

// The fields of a fixed-length record. Text is Windows-1252, filled up with spaces and trimmed when it is
// read; numbers are signed and little-endian.

#include "platform/utility/Result.h"

enum class FieldKind {
    Text,            // cut to the width; a character that the code page lacks becomes "?"
    AnsiText,        // cut to the width, but refused when it holds a character that the code page lacks
    ExactText,       // refused unless it would be read back as it is
    ExactLine,       // the same, and refused when it holds a line end: it is shown on one line
    Path,            // the same, stored with "\" for "/"
    Password,        // the same, scrambled
    FilledPassword,  // the same, filled up before it is scrambled
    Number,
};

struct FieldFormat {
    int offset;
    int width;
    FieldKind kind;
    const char* title = "";  // what a refusal calls it
};

void ReadField(const char* record, const FieldFormat& field, QString& text);
/// Whether the text field reads as empty, without the text being made.
bool IsBlankField(const char* record, const FieldFormat& field);
void ReadField(const char* record, const FieldFormat& field, int& number);
Status WriteField(char* record, const FieldFormat& field, const QString& text);
Status WriteField(char* record, const FieldFormat& field, int number);

/// The text with "?" for each character that the code page lacks, as a Text field would give it back.
QString WithAnsiCharacters(const QString& text);
