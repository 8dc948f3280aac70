#pragma once

#include "host/Document.h"
#include "platform/controls/BoxText.h"

/// The text box of one tab. Each change that the user makes is told to its document as it is made, so that
/// each line keeps its own line end; while a member runs the document is ahead of the box, and `refresh`
/// shows what it did.
class DocumentEditor : public PlainTextBox {
public:
    explicit DocumentEditor(Document& source);

    Document& source() const { return m_source; }
    bool isModified() const { return document()->isModified(); }

    /// Writes the selection into the document, which has the text already.
    void store();
    /// Shows what has been done to the document since, as one step that can be undone.
    void refresh();
    Status saveAs(const QString& path);

private:
    void showSelection();
    /// Tells the document of a change in the box, as QTextDocument::contentsChange gives it.
    void tell(int position, int removed, int added);

    Document& m_source;
    // The document's revision when the two last agreed. No copy of its text is kept, so that the document's
    // memory stays its own, to be written over by a member's new text.
    quint64 m_agreedRevision;
    bool m_refreshing = false;  // the box is shown the document's text, which it has already
};
