#pragma once

#include <QTabWidget>

class Document;
class DocumentEditor;
class Workspace;

/// A tab for each open document of the workspace, in the workspace's order, new documents coming last. Each
/// shows its name, with "*" while it has changes that are not saved.
class DocumentTabs : public QTabWidget {
public:
    DocumentTabs();

    QList<DocumentEditor*> editors() const;
    /// Null when no document is open.
    DocumentEditor* current() const;

    /// Gives each new document a tab, brings every tab up to date with its document, and shows the
    /// workspace's current document.
    void showDocuments(const Workspace& workspace);
    /// After a document was saved under another name, say.
    void showNames();
    /// The document stays open in the workspace.
    void remove(DocumentEditor* editor);
};
