/*
 * Keeps the list of open documents and the pointer to the current one in step. New and opened
 * documents both go through add, which makes them current, while closing moves the pointer off a
 * document that is about to go.
 */
#include "host/Workspace.h"

#include "platform/utility/Paths.h"

#include <QFileInfo>

Document* Workspace::findDocument(const QString& path) const {
    // A file that does not exist has an empty canonical path, which would otherwise match any
    // document without a file.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    for (const auto& document : m_documents)
        if (!wanted.isEmpty() && QFileInfo(document->path()).canonicalFilePath() == wanted)
            return document.get();
    return nullptr;
}

QString Workspace::folderInUse() const {
    return GetFolder(m_current && !m_current->path().isEmpty() ? m_current->path() : projects.current());
}

Document& Workspace::add(Document document) {
    // Each document is allocated on its own, so pointers to it stay valid when the list grows.
    m_current = m_documents.emplace_back(std::make_unique<Document>(std::move(document))).get();
    return *m_current;
}

Document& Workspace::newDocument(const QString& extension) {
    return add(Document("Untitled" + QString::number(++m_untitledCount) + extension));
}

Status Workspace::openDocument(const QString& path) {
    if (Document* open = findDocument(path)) {
        m_current = open;
        return {};
    }
    auto document = Document::open(path);
    if (!document)
        return document.failure();
    add(std::move(*document));
    return {};
}

void Workspace::closeDocument(const Document* document) {
    const bool wasCurrent = document == m_current;
    std::erase_if(m_documents, [document](const auto& open) { return open.get() == document; });
    if (wasCurrent)
        m_current = m_documents.empty() ? nullptr : m_documents.back().get();
}
