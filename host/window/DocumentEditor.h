#pragma once

#include "host/Document.h"
#include "platform/controls/BoxText.h"

/// The text box of one tab. While the user types it is ahead of its document, and while a member runs
/// the document is ahead of it; `store` and `refresh` bring the two together.
class DocumentEditor : public PlainTextBox {
public:
    explicit DocumentEditor(Document& source);

    Document& source() const { return m_source; }
    bool isModified() const { return document()->isModified(); }

    /// Writes the text and the selection into the document.
    void store();
    /// Shows what has been done to the document since, as one step that can be undone.
    void refresh();
    Status saveAs(const QString& path);

private:
    void showSelection();

    Document& m_source;
    // The document's revision when the two last agreed. No copy of its text is kept, so that the document's
    // memory stays its own, to be written over by a member's new text.
    quint64 m_agreedRevision;
    bool m_edited = false;
};
