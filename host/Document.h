#pragma once

#include "platform/utility/Encoding.h"
#include "platform/utility/Result.h"
#include "platform/utility/Text.h"

struct Selection {
    qsizetype start = 0;
    qsizetype length = 0;
};

/// An open document. Its lines end with CR LF here, whatever they end with in its file. Unchanged, it is
/// saved as the very bytes that were read, a wide file that was cut short with the bytes that were left over.
/// Where lines end in different ways, the line end is part of each line: a line that is still there keeps
/// its own however the text changes, and new lines end as most lines of the file did.
class Document {
public:
    /// A new, empty document, to be saved under the suggested name.
    explicit Document(QString suggestedName) : m_name(std::move(suggestedName)) {}
    static Result<Document> open(const QString& path);

    /// The full path; empty until a new document is saved.
    const QString& path() const { return m_path; }
    const QString& name() const { return m_name; }

    /// Whether it has text, but no file yet.
    bool isUnsaved() const { return m_path.isEmpty() && !m_text.isEmpty(); }

    const QString& text() const { return m_text; }
    /// Written over the memory of the old text where that is the document's own and has room.
    void setText(QStringView text);
    /// Counts the changes of the text, so that a view can tell whether it has seen the latest.
    quint64 revision() const { return m_revision; }

    Selection selection() const { return m_selection; }
    /// Kept within the text.
    void select(Selection selection);
    /// The same in a text whose line ends are one character each.
    void selectInLines(Selection selection);
    Selection selectionInLines() const;
    /// The same as the characters of the file count.
    void selectInFile(Selection selection);

    QString selectedText() const { return m_text.sliced(m_selection.start, m_selection.length); }
    /// Leaves the caret after the new text.
    void replaceSelection(const QString& text);
    /// What an editor changed; leaves the selection as it is. Each line that is still there keeps its line
    /// end.
    void replace(Selection replaced, QStringView text);
    /// Keeps each line's end for the text as it is now, to be given back when a change brings that very
    /// text back, as an undo does; a member's change keeps them by itself.
    void rememberLineEnds();

    /// With the line ends and the encoding that it was opened with.
    QByteArray bytes() const;
    /// The same, handed to `write` a block at a time. False when `write` refused one.
    bool writeBytes(const std::function<bool(QByteArrayView)>& write) const;
    Encoding encoding() const { return m_encoding; }
    /// A text that the code page cannot hold is saved as marked UTF-8, and the document is UTF-8 from then
    /// on.
    Status saveAs(const QString& path);
    /// What the next save changes in the form of the file, to be told to the user in the words that name it;
    /// empty when nothing. Each is told once: leaving the code page for UTF-8, and the line end that new
    /// lines take where the file's lines end in different ways.
    QString changeOfForm(const QString& name) const;

private:
    /// The text becomes `after`, which is the same as it up to `start`, and from `end` on as `after` is
    /// from `afterEnd` on; neither cuts a CR LF apart.
    void changeText(qsizetype start, qsizetype end, QString after, qsizetype afterEnd);
    /// Where lines end in different ways: the lines that the change touches are matched to those that
    /// it leaves, and each one that is still there keeps its line end; a new one takes the usual one.
    void matchLineEnds(QStringView before, qsizetype start, qsizetype end, QStringView after,
                       qsizetype afterEnd);

    /// Where lines end in different ways and the text is again one that was read or remembered, as after an
    /// undo: gives each line the line end that it had then.
    void restoreLineEnds();

    enum class Notice : char { None, Due, Given };

    QString m_path;
    QString m_name;
    QString m_text;
    Selection m_selection;
    QString m_lineEnd = CrLf;
    std::vector<LineEndKind> m_ownLineEnds;   // each of the text's in turn; empty where all are m_lineEnd
    Notice m_newLineEnds = Notice::None;      // of m_lineEnd among lines that end in different ways
    std::vector<LineEndKind> m_readLineEnds;  // m_ownLineEnds as the file had them
    size_t m_readHash = 0;                    // of the text that was read, where m_readLineEnds is not empty
    qsizetype m_readSize = 0;
    struct Remembered {
        qsizetype size;
        size_t hash;
        std::vector<LineEndKind> lineEnds;
        bool hadNewLines;  // of the usual line end, which the user has been told of or is to be
    };
    static constexpr size_t RememberedTexts = 100;  // as many steps back as an undo is likely to take
    std::vector<Remembered> m_remembered;           // the latest last
    QByteArray m_tail;
    Encoding m_encoding = Encoding::Utf8;
    quint64 m_revision = 0;
};
