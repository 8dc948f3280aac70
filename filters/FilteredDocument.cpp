#include "filters/FilteredDocument.h"

#include "core/Messages.h"
#include "core/ThreadState.h"

std::optional<FilteredDocument> FilteredDocument::take() {
    auto text = Host().handOverCurrentDocumentText();
    if (!Succeeded(text))
        return std::nullopt;
    return FilteredDocument(std::move(*text));
}

bool FilteredDocument::replace(QString text) {
    return Succeeded(Host().put_Plugin_CurrentDocumentText(std::move(text)));
}

bool FilteredDocument::giveBack(qsizetype size) && {
    m_text.truncate(size);
    return Succeeded(Host().handBackCurrentDocumentText(std::move(m_text)));
}

bool FilteredDocument::giveBack(QString text) && {
    m_text = {};
    return replace(std::move(text));
}
