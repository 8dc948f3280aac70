/*
 * Both filters take the current document from the host, work on its text and give it back only
 * when there is a result. Beautifying builds a second page and moves that in; compressing shortens
 * the text within its own buffer, so just the new length goes back.
 */
#include "filters/modBeautify.h"

#include "core/Messages.h"
#include "core/Progress.h"
#include "core/ThreadState.h"
#include "filters/BeautifiedHtml.h"
#include "filters/CompressedHtml.h"
#include "filters/FilteredDocument.h"

namespace {

constexpr char CompressQuestion[] =
    "Compressing a document removes unnecessary whitespace, thereby reducing download times as well as "
    "making it difficult to read.\r\n\r\n"
    "WARNING: This operation is not reversible so take caution when using it.\r\n\r\n"
    "Do you still wish to compress this document?";

}  // namespace

void BeautifyDocument(Progress& progress) {
    // The tag definitions are loaded before the document is taken, so a failed load returns with
    // the document untouched.
    const auto tags = TagDefinitions::load(Host().Plugin_ConfigPath() + "syntax.dat");
    if (!Succeeded(tags))
        return;
    auto document = FilteredDocument::take();
    if (!document)
        return;
    if (auto page = BeautifyHtml(document->text(), *tags, std::bind_front(&Progress::report, &progress)))
        std::move(*document).giveBack(std::move(*page));
}

void CompressDocument(Progress& progress) {
    if (!AskYesNo(CompressQuestion, Question::Warning))
        return;
    // The page is compressed where it lies, so that it is held by the host and once here, rather than three
    // times.
    auto document = FilteredDocument::take();
    if (!document)
        return;
    // The condition asks whether there is a size at all, not whether it is above zero: a length of
    // 0 is still given back.
    if (const auto size = CompressHtmlInPlace(document->data(), document->text().size(),
                                              std::bind_front(&Progress::report, &progress)))
        std::move(*document).giveBack(*size);
}
