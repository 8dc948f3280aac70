/*
 * Lays out a five-page wizard that designs a button or bullet picture and delivers it as a JPEG
 * file, as an image tag in the open document or through the clipboard. The answers stay in the
 * controls; beside them the form keeps only a folder string and a font. The option arrays report
 * zero-based positions, which the enums name.
 */
#pragma once

#include "core/WizardForm.h"
#include "wizards/text/ButtonPicture.h"
#include "wizards/text/ButtonPreview.h"

#include <array>

class frmButtonWiz final : public WizardForm {
public:
    frmButtonWiz();

private:
    enum Page { Type = 0, Template = 1, Captions = 2, Font = 3, Output = 4 };
    enum Kind { ButtonKind = 0, BulletKind = 1 };
    enum Destination { SaveAndInsert = 0, SaveOnly = 1, Clipboard = 2 };

    void addTemplatePages();
    void addCaptionPages();
    void addOutputPage();
    void connectControls();

    void next() override;
    void previous() override;
    void finish() override;
    void pageShown(int page) override;

    // Asks the option array each time, so the answer follows a type that the user changes after
    // going back.
    bool isBullet() const { return opgType->chosen() == BulletKind; }
    void listGroups();
    void listTemplates();
    void listFonts();
    void enableCaptionBoxes();
    QString templateFile() const;
    ButtonCaption caption() const;
    void SetButtonFont();
    void RedrawButton();

    void saveButton();
    Status insertImageTag(const QString& jpegPath) const;

    QString m_typeFolder;
    QFont m_buttonFont;

    // The captions of each option array are in the order of the values that they stand for.
    static constexpr const char* KindCaptions[] = {"Button", "Bullet"};
    // Two captions stand against BulletKind + 1 = 2. The check catches a missing or extra caption,
    // not two in the wrong order.
    static_assert(std::size(KindCaptions) == BulletKind + 1);
    Options* opgType = new Options(this, "opgType", {std::begin(KindCaptions), std::end(KindCaptions)});

    QListWidget* lstGroups = ListBox("lstGroups");
    QListWidget* lstTemplates = ListBox("lstTemplates");

    static constexpr const char* LineCounts[] = {"1", "2", "3"};
    Options* opgLines = new Options(this, "opgLines", {std::begin(LineCounts), std::end(LineCounts)});
    // Sized by LineCounts, which must therefore be declared above. A fourth count without a fourth
    // box here would still compile and leave a null pointer at the end.
    std::array<QLineEdit*, std::size(LineCounts)> m_lineBoxes{
        TextBox("txtLine1", "Line 1"), TextBox("txtLine2", "Line 2"), TextBox("txtLine3", "Line 3")};
    static constexpr const char* AlignmentCaptions[] = {"Left", "Center", "Right"};
    static_assert(std::size(AlignmentCaptions) == static_cast<int>(CaptionAlignment::Right) + 1);
    Options* opgAlign =
        new Options(this, "opgAlign", {std::begin(AlignmentCaptions), std::end(AlignmentCaptions)});

    QComboBox* cboFontName = DropDownList("cboFontName");
    QComboBox* cboSize = ComboBox("cboSize", {"8", "10", "12", "14", "18", "24", "36", "48", "72"});
    QCheckBox* chkBold = CheckBox("chkBold", "Bold", true);
    QCheckBox* chkItalic = CheckBox("chkItalic", "Italic");
    ColorButton* cmdColor = colorButton("cmdColor", Colors::Black);

    static constexpr const char* DestinationCaptions[] = {
        ("Save the button to a JPEG image file and insert an IMG tag for the button into the current open "
         "document"),
        "Save the button to a JPEG image file",
        "Copy the button to the clipboard for pasting into an image editing application"};
    // Clipboard must stay the highest destination, or this count no longer covers them all.
    static_assert(std::size(DestinationCaptions) == Clipboard + 1);
    Options* opgFinish =
        new Options(this, "opgFinish", {std::begin(DestinationCaptions), std::end(DestinationCaptions)});

    ButtonPreview* picPreview = Named<ButtonPreview>("picPreview");
    // Must stay below picPreview: members are initialized in the order of declaration, and this
    // one hands that pointer to the layout.
    QWidget* Frame1 = Padded{Group{"Preview", Row{Stretch{}, picPreview, Stretch{}}}}.toWidget("Frame1");
};
