#pragma once

#include <QPlainTextEdit>
#include <QString>

// A text box keeps each line as a block of its own, and takes U+2029 and the two characters that it uses for
// frames (U+FDD0, U+FDD1) for the end of a block. Where a text holds them, each is shown by a character that
// the text lacks, and turned back on reading; so that only CR, LF and CR LF end a line. A text that holds one
// of those stand-ins has it shown by another, so that whatever a box is given, it gives back.

/// The text as the box is to hold it, with its lines ending in LF; for a caller that inserts it itself, so
/// that the change can be undone.
QString ToBoxText(QPlainTextEdit* box, QStringView text);
/// What the box holds, with its lines ending in `lineEnd`.
QString FromBoxText(const QPlainTextEdit* box, QStringView lineEnd);
/// The same for a part of it, as a QTextCursor gives it, blocks parted by U+2029.
QString FromBoxText(const QPlainTextEdit* box, QString shown, QStringView lineEnd);
/// Shift+Enter types a line end rather than U+2028, which would stay in the text as a character.
void TypeLineEndsOnly(QPlainTextEdit* box);

/// A text box whose copies and pastes keep those characters too, and every other: the box's own would give
/// its stand-ins, U+2028 as a line end and a no-break space as a space.
class PlainTextBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
};
