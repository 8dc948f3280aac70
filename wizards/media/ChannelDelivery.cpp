/*
 * Puts the built channel texts into the host's documents: a definition into a new .cdf document, a
 * subscription into the current page. Each step runs only if the one before succeeded, and the
 * first failure is returned to the caller.
 */
#include "wizards/media/ChannelDelivery.h"

#include "core/ThreadState.h"

namespace {

constexpr int PageTemplateResource = 7;

Status OpenNewPage() {
    if (Status opened = Host().Plugin_NewDocument(); !opened)
        return opened;
    QString page = Host().Plugin_LoadResString(PageTemplateResource);
    // The stored template spells a tab as >> and a double quote as two single ones, and has a
    // space before its line ends.
    return Host().put_Plugin_CurrentDocumentText(
        page.replace(">>", "\t").replace("''", "\"").replace(" \n", "\n"));
}

}  // namespace

Status OpenDefinition(const ExplorerChannel& channel) {
    const Status opened = Host().Plugin_NewDocument(".cdf");
    return opened
               ? Host().put_Plugin_CurrentDocumentText(BuildChannelDefinition(channel, QDate::currentDate()))
               : opened;
}

Status InsertSubscription(const NetCasterChannel& channel) {
    // This must come before the text is read, so that there is a current page to read.
    if (Host().Plugin_CallingType() == CT_NEWDOCUMENTDIALOG || Host().Plugin_DocumentCount() == 0)
        if (Status opened = OpenNewPage(); !opened)
            return opened;
    const Result<QString> page = Host().Plugin_CurrentDocumentText();
    if (!page)
        return page.failure();
    // The edit is made on a copy, so a failure here leaves the page's text as it was.
    const Result<QString> edited = InsertIntoPage(*page, NetCasterScript(channel), "Channel Wizard");
    return edited ? Host().put_Plugin_CurrentDocumentText(*edited) : edited.failure();
}
