/*
 * Inserts a ready-made script into the document open in the editor. The first page lists the
 * catalogue; the second shows the panel of options for the chosen script. Each add...Panel method
 * registers a Panel in m_panels with its frame, its first control and the functions that build the
 * script and check the options. next() picks the panel by the selected row, and InsertScript()
 * builds the script, merges it into the page text and replaces the document.
 */
#include "wizards/media/frmScriptWiz.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/controls/FileDialogs.h"
#include "platform/utility/Text.h"
#include "wizards/media/PageScripts.h"
#include "wizards/media/TypedNumber.h"

#include <QHeaderView>

namespace {

// Turns a picture path into an address relative to the folder of the current document, so the
// result depends on which document is current when the script is built.
QString ImageAddress(const QString& path) {
    return Host().Plugin_RelativeWebPath(Trim(path),
                                         Host().Plugin_PathOnly(Host().Plugin_CurrentDocumentFilename()));
}

Item DelayRow(const QString& caption, QLineEdit* box) { return Fields{{caption, Narrow{box, "seconds"}}}; }

/// Through the selection, so that the host can undo it in one step.
Status ReplaceDocument(const QString& text) {
    // The selection is set from its start: position 0 first, then a length that covers the whole
    // text, and then the new text in its place. The first step to fail ends the work and its
    // failure is returned.
    if (Status moved = Host().put_Plugin_CurrentDocumentSelStart(0); !moved)
        return moved;
    const Result<QString> old = Host().Plugin_CurrentDocumentText();
    if (!old)
        return old.failure();
    // The length is taken from the text just read from the host, not from the new text, which
    // usually differs in size.
    const Status selected = Host().put_Plugin_CurrentDocumentSelLength(static_cast<int>(old->size()));
    return selected ? Host().put_Plugin_CurrentDocumentSelText(text) : selected;
}

}  // namespace

frmScriptWiz::frmScriptWiz() : WizardForm("frmScriptWiz", "Script Wizard") {
    fillCatalogue();
    addPage(Selection,
            {.title = "Script Selection",
             .description = "Select which script you'd like the wizard to insert and press the Next button.",
             .buttons = Next,
             .focus = cmdNext},
            Column{Note{"Select a script to insert into the current document from the list below..."},
                   lvwScripts});

    addSimplePanels();
    addChangingImagePanel();
    addMenuPanel();
    addBannerPanel();
    addSlideShowPanel();
    // No focus is named here, because next() sets it for each script from the script's panel.
    addPage(Configuration,
            {.title = "Script Configuration",
             .description = "Configure any options for the script and press the Finish button to insert the "
                            "script into the current document.",
             .buttons = Previous | Finish},
            Column{lblFinish, Grow{m_subFrames}});

    ShowPage(Selection);
}

// Adds one row per catalogue entry in catalogue order. next() uses the row number as an index into
// ScriptCatalogue, so the rows must not be sorted, filtered or moved.
void frmScriptWiz::fillCatalogue() {
    lvwScripts->setHeaderHidden(true);
    for (const CatalogueEntry& script : ScriptCatalogue)
        (new QTreeWidgetItem(lvwScripts, {script.name}))
            ->setIcon(0, Host().Plugin_LoadResPicture(script.icon));
    // Makes sure that a row is current from the start; without one, next() would index the
    // catalogue with -1.
    lvwScripts->setCurrentItem(lvwScripts->topLevelItem(0));
    connect(lvwScripts, &QTreeWidget::itemDoubleClicked, cmdNext, &QPushButton::click);
}

// Wraps the options in a frame, adds it to the stack and files the panel under its kind. The frame
// is filled in here, so callers set just the other fields of Panel.
void frmScriptWiz::addPanel(ScriptKind kind, const Item& content, Panel panel) {
    panel.frame = Column{content}.toWidget(ElementName("picSubFrame", static_cast<int>(kind)));
    m_subFrames->addWidget(panel.frame);
    m_panels[kind] = std::move(panel);
}

void frmScriptWiz::addSimplePanels() {
    ColorButton* start = colorButton("cmdBGFadeStart", Colors::Red);
    ColorButton* end = colorButton("cmdBGFadeEnd", Colors::White);
    // The lambda copies the pointers to the buttons, not their colors, so the script gets the
    // colors that are chosen when Finish is pressed.
    addPanel(ScriptKind::bgcolorfade,
             Fields{{"Start Color", Row{start, Stretch{}}}, {"End Color", Row{end, Stretch{}}}},
             {.focus = start, .build = [=] { return BackgroundFadeScript(start->color(), end->color()); }});

    // Three scripts differ just in their build function and their default message, so the function
    // is passed as a pointer and the rest is shared.
    const auto addMessagePanel = [this](ScriptKind kind, PageInsertion (*script)(const QString&),
                                        QLineEdit* box) {
        addPanel(kind, Fields{{"Message", box}},
                 {.focus = box, .build = [=] { return script(box->text()); }});
    };
    addMessagePanel(ScriptKind::msgbox, MessageBoxScript,
                    TextBox("txtMsgBox", "This message is displayed when the page is loaded."));
    addMessagePanel(ScriptKind::sbscroll, StatusBarScrollScript,
                    TextBox("txtSBScroll", "This will be scrolled in the browser status bar."));
    addMessagePanel(ScriptKind::tbscroll, TextBoxScrollScript,
                    TextBox("txtTBScroll", "This will be scrolled in a textbox."));

    // This script has no options: its panel is an empty stretch, the focus goes to Finish, and the
    // script function itself serves as build.
    addPanel(ScriptKind::textclock, Stretch{}, {.focus = cmdFinish, .build = TextClockScript});
}

// Pairs one box of txtFile with a browse button of the same index. A cancelled dialog leaves the
// text in the box as it was.
Item frmScriptWiz::fileRow(FileBox index) {
    QLineEdit* box = txtFile.at(index);
    QPushButton* browse = BrowseButton(ElementName("cmdBrowse", index));
    OnClick(browse, [this, box] {
        if (const auto path = ShowOpenDialog(this, {.title = "Open",
                                                    .fileName = box->text(),
                                                    .filterSet = FileFilter::Images | FileFilter::AllFiles}))
            box->setText(*path);
    });
    return Row{box, browse};
}

void frmScriptWiz::addChangingImagePanel() {
    // The boxes are read when the script is built, and NewImageNumber() is called then too, once
    // for each build.
    const auto build = [this] {
        return ChangingImageScript(NewImageNumber(), ImageAddress(txtFile[OutImage]->text()),
                                   ImageAddress(txtFile[OverImage]->text()),
                                   cboURL[ImageLink]->currentText());
    };
    addPanel(ScriptKind::changingimage,
             Fields{{Label("lblFile", "Original Image"), fileRow(OutImage)},
                    {"", Note{"When the mouse passes over the image, change the image to..."}},
                    {"", fileRow(OverImage)},
                    {"URL", cboURL[ImageLink]}},
             {.focus = txtFile[OutImage], .build = build});
}

void frmScriptWiz::addMenuPanel() {
    QTreeWidget* lvwURLs = ListView("lvwURLs", {});
    QLineEdit* txtURLDesc = TextBox("txtURLDesc");
    const ListEditor editor(lvwURLs, {{"Description", txtURLDesc, "Please enter a description first."},
                                      {"URL", cboURL[MenuUrl]->lineEdit(), "Please enter a URL first."}});
    lvwURLs->header()->setSectionResizeMode(QHeaderView::Stretch);
    // The editor is a local of this method, so the lambda keeps its own copy for use after the
    // method has returned.
    const auto build = [editor] {
        std::vector<MenuLink> links;
        // The order of the cells is that of the columns given to the editor above: cell 0 is the
        // description and cell 1 the URL.
        for (const QStringList& row : editor.rows())
            links.push_back({row[0], row[1]});
        return DropDownMenuScript(links);
    };
    // InsertScript() calls build before check, so build also runs on an empty list; this test then
    // stops the result from being inserted.
    const auto check = [lvwURLs] {
        return lvwURLs->topLevelItemCount() > 0 || refuse("Please add at least one URL.");
    };
    addPanel(ScriptKind::dropdownmenu,
             Column{lvwURLs, Fields{{"Description", txtURLDesc},
                                    {"URL", Row{Grow{cboURL[MenuUrl]}, editor.buttons("URL")}}}},
             {.focus = txtURLDesc, .build = build, .check = check});
}

void frmScriptWiz::addBannerPanel() {
    const QString delayCaption = "Delay time between image rotations";
    QTreeWidget* lvwImages = ListView("lvwImages", {});
    QLineEdit* txtDelay = TextBox("txtDelay", "5");
    const ListEditor editor(lvwImages,
                            {{"Description", txtFile[BannerImage], "Please enter an image URL first."}});
    const auto build = [=] {
        QStringList images = editor.firstColumn();
        // The paths are converted in a copy of the column, so the list goes on showing them as the
        // user entered them.
        std::ranges::transform(images, images.begin(), ImageAddress);
        return RotatingImagesScript(images, txtDelay->text());
    };
    // An empty list is reported first; the delay is looked at just when there are images to
    // rotate.
    const auto check = [=] {
        return lvwImages->topLevelItemCount() > 0 ? checkDelay(txtDelay, delayCaption)
                                                  : refuse("Please add at least one image.");
    };
    addPanel(ScriptKind::rotatingimages,
             Column{lvwImages, Fields{{"Image", Row{Grow{fileRow(BannerImage)}, editor.buttons("Image")}}},
                    DelayRow(delayCaption, txtDelay)},
             {.focus = txtFile[BannerImage], .build = build, .check = check});
}

void frmScriptWiz::addSlideShowPanel() {
    const QString delayCaption = "Delay time between text messages";
    QTreeWidget* lvwSlideShow = ListView("lvwSlideShow", {});
    QLineEdit* txtTextMessage = TextBox("txtTextMessage");
    QLineEdit* txtTextDelay = TextBox("txtTextDelay", "3");
    QComboBox* target = cboURL[SlideShowTarget];
    const ListEditor editor(lvwSlideShow,
                            {{"Description", txtTextMessage, "Please enter a text message first."}});
    addPanel(
        ScriptKind::slideshow,
        Column{lvwSlideShow,
               Fields{{"Message", Row{Grow{txtTextMessage}, editor.buttons("Message")}}, {"URL", target}},
               DelayRow(delayCaption, txtTextDelay)},
        {.focus = txtTextMessage,
         .build =
             [=] {
                 return SlideShowScript(editor.firstColumn(), txtTextDelay->text(), target->currentText());
             },
         .check = [=] { return checkDelay(txtTextDelay, delayCaption); }});
}

// True when the delay can be used; otherwise the user is told which number is wanted, by its
// caption, and sent to the box.
bool frmScriptWiz::checkDelay(QLineEdit* box, const QString& caption) {
    return IsUsableDelay(box->text()) || refuse(NumberWanted(caption), box);
}

// Prepares the second page for the selected script before showing it. m_Script keeps the choice
// for InsertScript().
void frmScriptWiz::next() {
    const CatalogueEntry& script = ScriptCatalogue[lvwScripts->currentIndex().row()];
    m_Script = script.kind;
    lblFinish->setText(script.description);
    // at() throws for a kind without a panel, so a new catalogue entry also needs an addPanel()
    // call for its kind.
    m_subFrames->setCurrentWidget(m_panels.at(m_Script).frame);
    // Set before ShowPage(), so that the page opens with the first control of this script's panel
    // as its focus.
    pageInfo(Configuration).focus = m_panels.at(m_Script).focus;
    ShowPage(Configuration);
}

// Builds the new page text, checks the options and replaces the document, in that order. The
// document is not touched until everything else has succeeded, and after any failure the form
// stays open.
void frmScriptWiz::InsertScript() {
    const Panel& panel = m_panels.at(m_Script);
    // A page that cannot take the script is reported before any fault in the options.
    const Result<QString> page =
        InsertIntoPage(Host().Plugin_CurrentDocumentText().valueOr({}), panel.build(), windowTitle());
    // The order of the three tests matters, since each runs just when those before it passed;
    // ReplaceDocument() must stay last because it is the one that changes the document.
    if (!Succeeded(page) || !panel.check() || !Succeeded(ReplaceDocument(*page)))
        return;
    rememberUrls();
    accept();
}
