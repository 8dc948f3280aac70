#include "filters/modBeautify.h"

#include "core/Messages.h"
#include "core/Progress.h"
#include "core/ThreadState.h"
#include "filters/BeautifiedHtml.h"
#include "filters/CompressedHtml.h"

namespace {

constexpr char CompressQuestion[] =
    "Compressing a document removes unnecessary whitespace, thereby reducing download times as well as "
    "making it difficult to read.\r\n\r\n"
    "WARNING: This operation is not reversible so take caution when using it.\r\n\r\n"
    "Do you still wish to compress this document?";

using Rewrite = std::function<std::optional<QString>(QStringView page, const ReportProgress&)>;

void RewriteDocument(Progress& progress, const Rewrite& rewrite) {
    std::optional<QString> output;
    // The old text is let go before the host makes its copy of the new one, and the new one as soon as it has
    // been handed over: each copy of a large document costs twice its file's size.
    if (const auto page = Host().handOverCurrentDocumentText(); Succeeded(page))
        output = rewrite(page->view(), std::bind_front(&Progress::report, &progress));
    if (output)
        Succeeded(Host().put_Plugin_CurrentDocumentText(std::move(*output)));
}

}  // namespace

void BeautifyDocument(Progress& progress) {
    const auto tags = TagDefinitions::load(Host().Plugin_ConfigPath() + "syntax.dat");
    if (!Succeeded(tags))
        return;
    RewriteDocument(progress, [&](QStringView page, const ReportProgress& report) {
        return BeautifyHtml(page, *tags, report);
    });
}

void CompressDocument(Progress& progress) {
    if (!AskYesNo(CompressQuestion, Question::Warning))
        return;
    // The page is compressed where the host handed it over, and handed back from there, so that it is held
    // by the host and once here, rather than three times.
    auto page = Host().handOverCurrentDocumentText();
    if (!Succeeded(page))
        return;
    const auto size =
        CompressHtmlInPlace(page->data(), page->view().size(), std::bind_front(&Progress::report, &progress));
    if (!size)
        return;
    page->truncate(*size);
    Succeeded(Host().handBackCurrentDocumentText(std::move(*page)));
}
