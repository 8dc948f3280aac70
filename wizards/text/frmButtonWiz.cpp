/*
 * Builds a wizard that lays a caption on a template picture and delivers the result as an image on
 * the clipboard, a JPEG file, or a file plus a tag in the current document. Choices cascade
 * through signals: the kind fills the group list, its first row fills the template list, and that
 * list's first row draws the preview. Caption and font controls lead to the same redraw. The
 * picture held by the preview is itself the output, so finishing paints nothing anew. Bullets pass
 * through the same code with an empty caption and without the two caption pages.
 */
#include "wizards/text/frmButtonWiz.h"

#include "core/ThreadState.h"
#include "core/modMain.h"
#include "platform/controls/FileDialogs.h"
#include "platform/utility/Files.h"
#include "platform/utility/ImageFiles.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"
#include "wizards/text/ButtonTag.h"
#include "wizards/text/TemplatePicture.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

constexpr int ListLines = 9;

// A free function, because its result is an argument to the base class constructor and is needed
// before any member of the form exists.
QString HeaderPicture() {
    return QFileInfo::exists(Host().Plugin_ImagesPath() + "buttonwiz.jpg") ? "buttonwiz.jpg"
                                                                           : "genericwiz.jpg";
}

// Empty when the list has no current row, so a path built from it then names no real entry.
QString ChosenText(const QListWidget* list) {
    return list->currentItem() ? list->currentItem()->text() : QString();
}

Row SideBySide(const Options* three) {
    return {three->button(0), three->button(1), three->button(2), Stretch{}};
}

/// Qt's own sorting would put every capital before the small letters, under some locales.
void SortAndChooseFirst(QListWidget* list) {
    // The names are copied out first, since clearing the list deletes its items.
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    names.sort(Qt::CaseInsensitive);
    list->clear();
    list->addItems(names);
    // Choosing the row emits currentRowChanged, which is what carries a new list on to the next
    // step. In an empty list it chooses nothing, so nothing further is filled or drawn.
    list->setCurrentRow(0);
}

/// By way of a bitmap file in the host's program folder.
bool WriteJpegFile(const QString& path, const QImage& picture) {
    const QString folder = Host().Plugin_ProgramPath();
    // With an empty folder the bitmap's path would be relative and land in whatever directory is
    // current.
    if (folder.isEmpty())
        return false;
    const QString bitmap = folder + "~hxtemp.bmp";
    Host().Plugin_SetNewHXTempLocation(bitmap);
    // The order matters: the JPEG is made from the bitmap, so compression is tried only once that
    // has been written.
    return WriteBitmapFile(bitmap, picture) && JpegCompress(bitmap, path);
}

}  // namespace

frmButtonWiz::frmButtonWiz() : WizardForm("frmButtonWiz", "Button Wizard", HeaderPicture()) {
    addTemplatePages();
    addCaptionPages();
    addOutputPage();
    addUnderPages(Frame1);

    opgAlign->choose(static_cast<int>(CaptionAlignment::Center));
    cboSize->setCurrentIndex(0);
    // The caption as the form was designed; only a colour chosen later is written with a blank before it.
    cmdColor->setText("0");
    enableCaptionBoxes();
    listFonts();
    // Inserting needs a current document, so without one the choice is disabled and the selection
    // set to one that only saves.
    if (Host().Plugin_DocumentCount() == 0) {
        opgFinish->button(SaveAndInsert)->setEnabled(false);
        opgFinish->choose(SaveOnly);
    }

    // Connected after the defaults and fonts are set, so that filling the controls redraws
    // nothing, but before the groups are listed, because the template list is filled only through
    // the signal of the group list.
    connectControls();
    listGroups();
    // The font controls were filled before they were connected, so their values have to be brought
    // into the button font by hand.
    SetButtonFont();
    ShowPage(Type);
}

void frmButtonWiz::addTemplatePages() {
    addPage(
        Type,
        {.title = "Button Wizard Description",
         .description = "Select whether you'd like to create a button or a bullet.",
         .buttons = Next,
         .focus = cmdNext},
        Column{
            Note{"The Button Wizard creates custom buttons for use in your web site.  With the wizard, you "
                 "can create a variety of colors, sizes, and shapes of buttons, each with a customized "
                 "caption in a selected font style."},
            Note{"First, select whether you'd like to create a button or a bullet.  Buttons generally have "
                 "text captions on them while bullets are smaller and do not."},
            Note{"Use the Button Wizard to create a..."}, Indented{opgType}});

    for (QListWidget* list : {lstGroups, lstTemplates})
        list->setFixedHeight(LinesHigh(this, ListLines));
    addPage(Template,
            {.title = "Template Selection",
             .description = "Select a template for your button or bullet.",
             .buttons = Previous | Next,
             .focus = lstGroups},
            Column{Note{"Please select a button template from the list below..."},
                   Row{Column{Note{"Group:"}, lstGroups}, Column{Note{"Template:"}, lstTemplates}}});
}

void frmButtonWiz::addCaptionPages() {
    addPage(Captions,
            {.title = "Button Captions",
             .description = "Enter the caption to appear on the button.",
             .buttons = Previous | Next,
             .focus = m_lineBoxes[0]},
            Column{Note{"Select the button caption styles and enter the captions..."},
                   Fields{{"Caption Lines", SideBySide(opgLines)},
                          {"Line 1", m_lineBoxes[0]},
                          {"Line 2", m_lineBoxes[1]},
                          {"Line 3", m_lineBoxes[2]},
                          {"Alignment", SideBySide(opgAlign).toWidget("Picture1")}}});
    addPage(Font,
            {.title = "Button Font Style",
             .description = "Choose the font style of the button caption.",
             .buttons = Previous | Next,
             .focus = cboFontName},
            Column{Note{"Change the characteristics of the button font..."},
                   Row{Grow{Column{Note{"Face"}, cboFontName}, 3}, Grow{Column{Note{"Size"}, cboSize}}},
                   chkBold, chkItalic, Fields{{"Color", Row{cmdColor, Stretch{}}}}});
}

void frmButtonWiz::addOutputPage() {
    addPage(
        Output,
        {.title = "Wizard Complete",
         .description = "Select an output option.",
         .buttons = Previous | Finish,
         .focus = cmdFinish},
        Column{Note{"Now that your button has been designed, select what you would like to do with it and "
                    "press the Finish button."},
               opgFinish});
}

void frmButtonWiz::connectControls() {
    const auto redraw = [this] { RedrawButton(); };
    const auto setFont = [this] { SetButtonFont(); };

    opgType->onChoice([this](int) { listGroups(); });
    // A list that is emptied chooses nothing, and what depends on it stays as it was.
    connect(lstGroups, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            listTemplates();
    });
    connect(lstTemplates, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            RedrawButton();
    });

    opgLines->onChoice([this](int) {
        enableCaptionBoxes();
        RedrawButton();
    });
    for (const QLineEdit* box : m_lineBoxes)
        connect(box, &QLineEdit::textChanged, this, redraw);
    opgAlign->onChoice([this](int) { RedrawButton(); });

    for (const QComboBox* box : {cboFontName, cboSize})
        connect(box, &QComboBox::currentTextChanged, this, setFont);
    for (const QCheckBox* box : {chkBold, chkItalic})
        connect(box, &QCheckBox::toggled, this, setFont);
    // Connected after the form's own handler, which shows the colour dialog, so that the picture is drawn
    // again once the dialog has closed, whether a colour was chosen or not.
    OnClick(cmdColor, redraw);
}

// Pages

void frmButtonWiz::next() { ShowPage(step() == Template && isBullet() ? Output : step() + 1); }

// Mirrors the forward step: a bullet goes from the last page straight back to the templates, as it
// came. Everything else relies on the pages being numbered consecutively in the order they are
// shown.
void frmButtonWiz::previous() { ShowPage(step() == Output && isBullet() ? Template : step() - 1); }

void frmButtonWiz::pageShown(int page) { Frame1->setVisible(page != Type); }

// The design

void frmButtonWiz::listGroups() {
    // Must be set before the list is sorted, since choosing the first group at once lists
    // templates from this folder. The closing slash is needed because group names are appended
    // directly.
    m_typeFolder = Host().Plugin_ImagesPath() + (isBullet() ? "Template/Bullet/" : "Template/Button/");
    ListFiles(lstGroups, m_typeFolder, u"*.*;", true);
    SortAndChooseFirst(lstGroups);
}

void frmButtonWiz::listTemplates() {
    ListFiles(lstTemplates, m_typeFolder + ChosenText(lstGroups) + u'/', u"*.jpg;", false);
    SortAndChooseFirst(lstTemplates);
}

void frmButtonWiz::listFonts() {
    QStringList faces;
    EnumFontFamProc([&faces](const QString& face) { faces << face; });
    faces.sort(Qt::CaseInsensitive);
    cboFontName->addItems(faces);
    // The family that the form's font really resolves to, which may differ from the one it asked
    // for.
    cboFontName->setCurrentText(fontInfo().family());
}

void frmButtonWiz::enableCaptionBoxes() {
    // The choice counts from zero and so is the index of the last line in use: 0 enables the first
    // box alone, 2 enables all three. A disabled box keeps its text, which comes back when more
    // lines are chosen.
    for (int line = 0; line < std::ssize(m_lineBoxes); ++line)
        m_lineBoxes[line]->setEnabled(line <= opgLines->chosen());
}

// The list holds template names without their extension, so it is added here.
QString frmButtonWiz::templateFile() const {
    return FindStoredPath(m_typeFolder + ChosenText(lstGroups) + u'/' + ChosenText(lstTemplates) + ".jpg");
}

// Takes as many boxes as lines are chosen, blank ones included: choice 1 gives two lines. A bullet
// gives none, even if text was typed earlier while a button was chosen.
ButtonCaption frmButtonWiz::caption() const {
    QStringList lines;
    for (int line = 0; line <= opgLines->chosen() && !isBullet(); ++line)
        lines << m_lineBoxes.at(line)->text();
    return {.lines = lines,
            .alignment = static_cast<CaptionAlignment>(opgAlign->chosen()),
            .font = m_buttonFont,
            .color = cmdColor->color()};
}

// Reads every font control again on each change. While the size is unusable, size, bold and italic
// keep their former values and nothing is drawn; the next usable size picks them all up.
void frmButtonWiz::SetButtonFont() {
    m_buttonFont.setFamily(cboFontName->currentText());
    const auto size = UsableFontSize(cboSize->currentText());
    if (!size)
        return;  // it is still being typed
    m_buttonFont.setPointSizeF(*size);
    m_buttonFont.setBold(chkBold->isChecked());
    m_buttonFont.setItalic(chkItalic->isChecked());
    RedrawButton();
}

void frmButtonWiz::RedrawButton() {
    const QString file = templateFile();
    if (!lstTemplates->currentItem() || !QFileInfo::exists(file)) {
        // With no template file, as when no group is of the chosen kind and the list still shows those of
        // the other, the caption is drawn over what the preview shows, and that stays the picture.
        // A file that is there but damaged is another matter: it loads nothing, and Finish refuses.
        if (!picPreview->button().isNull())
            picPreview->setButton(PaintButton(picPreview->button(), caption()));
        return;
    }
    // The template is read from its file each time, because the picture in the preview already
    // bears the previous caption and a new one would be drawn on top of it.
    picPreview->setButton(PaintButton(ReadTemplatePicture(file), caption()));
}

// Output

void frmButtonWiz::finish() {
    // Checked for every kind of output, since all of them take the preview's picture.
    if (picPreview->button().isNull()) {
        refuse("No template picture is loaded.  Please go back and select a template.");
    } else if (opgFinish->chosen() == Clipboard) {
        QGuiApplication::clipboard()->setImage(picPreview->button());
        accept();
    } else {
        saveButton();
    }
}

void frmButtonWiz::saveButton() {
    const auto path =
        ShowSaveDialog(this, {.title = "Save Button As", .filterText = "JPEG Files (*.jpg *.jpeg)"});
    // The save dialog was cancelled, so the wizard stays open with the design as it was.
    if (!path)
        return;
    if (IsBlank(GetFileName(*path)))
        refuse("Please enter a valid filename.");
    else if (!WriteJpegFile(*path, picPreview->button()))
        refuse("There was an error creating the button JPEG file.");
    else
        closeIfDelivered(opgFinish->chosen() == SaveAndInsert ? insertImageTag(*path) : Status());
}

// The address is made relative to the current document's folder, and the dimensions are those of
// the finished picture. The caption lines go into the tag as well, an empty list for a bullet.
Status frmButtonWiz::insertImageTag(const QString& jpegPath) const {
    const HostObject& host = Host();
    const QString documentFolder = host.Plugin_PathOnly(host.Plugin_CurrentDocumentFilename());
    const QString address = host.Plugin_RelativeWebPath(jpegPath, documentFolder);
    return host.put_Plugin_CurrentDocumentSelText(
        BuildButtonTag(address, picPreview->button().size(), caption().lines));
}
