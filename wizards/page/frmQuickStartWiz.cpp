/*
 * Collects the properties and meta information of a new page on two wizard pages and delivers the
 * resulting document. choices() gathers the boxes into one PageChoices value, BuildNewPage makes
 * the document from it, and finish() hands that over. The entries are passed on as typed, with no
 * checks here beyond the length limits.
 */
#include "wizards/page/frmQuickStartWiz.h"

#include "core/ThreadState.h"
#include "platform/controls/FileDialogs.h"
#include "platform/utility/Text.h"
#include "wizards/page/MetaTags.h"

frmQuickStartWiz::frmQuickStartWiz() : WizardForm("frmQuickStartWiz", "Quick Start Wizard") {
    // The meta tag wizard uses the same two limits, so a change to them affects both forms.
    txtDescription->setMaxLength(MaxDescriptionLength);
    txtKeywords->setMaxLength(MaxKeywordsLength);
    addPages();
    OnClick(cmdBrowse, [this] { browseForBackground(); });
    ShowPage(Properties);
}

void frmQuickStartWiz::addPages() {
    // In the colour rows the check box stands where the other rows have a caption.
    addPage(Properties,
            {.title = "Page Properties",
             .description = "Specify the page's physical characteristics.",
             .buttons = Next,
             .focus = txtTitle},
            Column{Note{"Please specify the properties of the page you'd like to create..."},
                   Fields{{"Document Title", txtTitle},
                          {"BG Image", Row{txtFile, cmdBrowse}},
                          {"Left Margin", Narrow{txtLeftMargin}},
                          {"Top Margin", Narrow{txtTopMargin}},
                          {chkBGColor, cmdBGColor},
                          {chkText, cmdText},
                          {chkLink, cmdLink},
                          {chkVLink, cmdVLink},
                          {chkALink, cmdALink}}});

    // Finish is offered on this page alone, so the properties page comes first in any case.
    addPage(MetaInformation,
            {.title = "Document Type and Meta Information",
             .description = "Enter the document type and any meta inforation associated with the page.",
             .buttons = Previous | Finish,
             .focus = cboDocType},
            Column{Group{"Document Type", cboDocType},
                   Group{"Meta Information", Fields{{"Description", txtDescription},
                                                    {"Keywords", txtKeywords},
                                                    {"Refresh page after", Narrow{txtSeconds, "seconds"}},
                                                    {"Jump to URL", cboURL}}}});
}

void frmQuickStartWiz::finish() {
    deliverNewDocument(BuildNewPage(choices()));
    // Asked after the delivery, since the form may still be open then. In that case the URLs
    // aren't remembered yet, and a later Finish comes through here again.
    if (isClosed())
        rememberUrls();
}

// Without a path from the dialog the box keeps its text. A chosen path goes through
// Plugin_RelativeWebPath before it is put in the box.
void frmQuickStartWiz::browseForBackground() {
    if (const auto path = ShowOpenDialog(this, {.title = "Open",
                                                .fileName = Trim(txtFile->text()),
                                                .filterSet = FileFilter::Images | FileFilter::AllFiles}))
        txtFile->setText(Host().Plugin_RelativeWebPath(*path, {}));
}

// Margins and seconds stay text; nothing is converted to a number here. Each colour button is
// asked together with its own check box, so the pairs must match.
PageChoices frmQuickStartWiz::choices() const {
    // Designated initializers must follow the order in which PageChoices declares its members, so
    // a new choice has to go in at the matching place.
    return {.title = txtTitle->text(),
            .background = txtFile->text(),
            .leftMargin = txtLeftMargin->text(),
            .topMargin = txtTopMargin->text(),
            .backgroundColor = cmdBGColor->colorIf(chkBGColor),
            .textColor = cmdText->colorIf(chkText),
            .linkColor = cmdLink->colorIf(chkLink),
            .visitedLinkColor = cmdVLink->colorIf(chkVLink),
            .activeLinkColor = cmdALink->colorIf(chkALink),
            .documentType = cboDocType->currentText(),
            .description = txtDescription->text(),
            .keywords = txtKeywords->text(),
            .refreshSeconds = txtSeconds->text(),
            .refreshUrl = cboURL->currentText()};
}
