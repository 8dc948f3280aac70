#pragma once

#include "host/Connections.h"
#include "host/Document.h"
#include "host/Projects.h"

#include <memory>
#include <vector>

/// All that the host has open. The editor window shows it; the automation object works on it, with or without
/// the window.
class Workspace {
public:
    const std::vector<std::unique_ptr<Document>>& documents() const { return m_documents; }
    /// Null when no document is open.
    Document* current() const { return m_current; }
    void setCurrent(Document* document) { m_current = document; }
    Document* findDocument(const QString& path) const;

    /// Where a file dialog starts: the folder of the current document, or else of the current project.
    QString folderInUse() const;

    /// The document becomes the current one, as it does when it is opened.
    Document& newDocument(const QString& extension = ".html");
    /// A file that is open already is not opened again.
    Status openDocument(const QString& path);
    void closeDocument(const Document* document);

    Projects projects;
    Connections connections;

    // For the run of one member
    QString parameter;
    CALLING_TYPES callingType = CT_NORMAL;

private:
    Document& add(Document document);

    std::vector<std::unique_ptr<Document>> m_documents;
    Document* m_current = nullptr;
    int m_untitledCount = 0;
};
