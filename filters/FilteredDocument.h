#pragma once

#include "platform/com/Automation.h"

#include <optional>

/// The current document on its way through a filter: the one road by which every filter takes its text from
/// the host and gives it back. The host hands the text over with no copy, and the filter writes over it where
/// it lies or makes a new one. A failure of the host has been shown where it happened.
///
/// What this saves is counted for the host's document: an editor that shows the text holds copies of its own,
/// in its box and in what it can undo.
class FilteredDocument {
public:
    /// Nothing when the host could not hand the text over.
    static std::optional<FilteredDocument> take();
    /// For a filter that makes the page from elsewhere and needs nothing of the document: the new text goes
    /// to the host and is let go as soon as the host has its copy.
    static bool replace(QString text);

    QStringView text() const { return m_text.view(); }
    QChar* data() { return m_text.data(); }

    /// The text, written over where it lies and cut to `size`, goes back with no copy.
    bool giveBack(qsizetype size) &&;
    /// A new text goes back in its place. The old one is let go first: each copy of a large document costs
    /// twice its file's size.
    bool giveBack(QString text) &&;

private:
    explicit FilteredDocument(HandedText text) : m_text(std::move(text)) {}

    HandedText m_text;
};
