#pragma once

#include "platform/utility/Encoding.h"
#include "platform/utility/Result.h"
#include "platform/utility/Text.h"

struct Selection {
    qsizetype start = 0;
    qsizetype length = 0;
};

/// An open document. Its lines end with CR LF here, whatever they end with in its file.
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
    void setText(QStringView text);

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

    /// With the line ends and the encoding that it was opened with.
    QByteArray bytes() const;
    /// The same, handed to `write` a block at a time. False when `write` refused one.
    bool writeBytes(const std::function<bool(QByteArrayView)>& write) const;
    Encoding encoding() const { return m_encoding; }
    /// A text that the code page cannot hold is saved as marked UTF-8, and the document is UTF-8 from then
    /// on.
    Status saveAs(const QString& path);

private:
    QString m_path;
    QString m_name;
    QString m_text;
    Selection m_selection;
    QString m_lineEnd = CrLf;
    Encoding m_encoding = Encoding::Utf8;
};
