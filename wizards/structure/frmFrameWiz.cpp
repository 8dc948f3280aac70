#include "wizards/structure/frmFrameWiz.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/utility/Text.h"
#include "wizards/structure/DesignerPlace.h"

frmFrameWiz::frmFrameWiz() : WizardForm("frmFrameWiz", "Frame Wizard") {
    addPages();
    connect(cboTemplates, &QComboBox::activated, this, [this](int index) { LoadFrameTemplate(index); });
    OnClick(cmdClear, [this] { LoadFrameTemplate(0); });
    picSample->onPress = [this](Qt::MouseButton button, QPoint point) {
        if (step() == Construction)
            splitFrame(button, point);
        if (step() == Attributes) {
            SelectFrame(m_tree.FindFrame(picSample->rect(), point).Number);
            txtName->setFocus();
        }
    };
    ShowPage(Templates);
}

void frmFrameWiz::addPages() {
    addPage(Templates,
            {.title = "Frameset Template Selection",
             .description = "Select a frame template from which to base your frame set.",
             .buttons = Next,
             .focus = cboTemplates},
            Column{DesignerPlace(m_drawing, Templates, this),
                   Note{"The Frame Wizard allows you to visually design a frameset in three simple steps.  "
                        "The first step is to select a frameset template with which to begin.  If you would "
                        "prefer not to use a template, select Blank Frameset.  Any of these templates may be "
                        "altered in the next step."},
                   cboTemplates});

    addPage(
        Construction,
        {.title = "Frame Construction",
         .description = "Design your frameset in the box below.",
         .buttons = Previous | Next,
         .focus = cmdNext},
        Column{DesignerPlace(m_drawing, Construction, this),
               Note{"To add a horizontal separator, left click in a frame.  Right click to add a vertical "
                    "separator.  Press the Clear button to remove all frames from the frameset."},
               Row{Stretch{}, cmdClear}});

    txtWidthHeight->setEnabled(false);  // sizes change only by splitting
    addPage(
        Attributes,
        {.title = "Frame Attributes",
         .description = "Select a frame by clicking on it and enter its attributes below.",
         .buttons = Previous | Finish,
         .focus = cmdFinish},
        Column{DesignerPlace(m_drawing, Attributes, this),
               Row{Grow{Fields{
                       {"Name", txtName}, {"Source URL", cboSRC}, {lblWidthHeight, Narrow{txtWidthHeight}}}},
                   Indented{Column{chkFrameBorder, chkNoResize, chkScrolling}}}});
}

void frmFrameWiz::next() {
    if (step() == Construction) {
        if (m_tree.count() == 1) {
            refuse("Please add some frames to the frameset first.");
            return;
        }
        m_records = PrepareFrameRecords(m_tree);
        showFrame({.FrameBorder = false, .NoResize = false, .Scrolling = false});
    }
    WizardForm::next();
}

void frmFrameWiz::previous() {
    if (step() == Construction)
        LoadFrameTemplate(cboTemplates->currentIndex());
    if (step() == Attributes) {
        if (!AskYesNo("Returning to the Frame Construction step will erase any settings you have set in this "
                      "step.  Would you like to continue?"))
            return;
        SelectFrame(NoFrame);
    }
    WizardForm::previous();
}

void frmFrameWiz::finish() {
    storeFrame();
    const QString frameset = GenerateFrameset(m_tree, m_records);
    if (Host().Plugin_DocumentCount() == 0 || Host().Plugin_CallingType() == CT_NEWDOCUMENTDIALOG)
        deliverNewDocument(FramesetPage(frameset));
    else
        deliverSelection(frameset);
}

void frmFrameWiz::LoadFrameTemplate(int index) {
    m_tree = FrameTree(index);
    picSample->redraw(NoFrame);
}

void frmFrameWiz::splitFrame(Qt::MouseButton button, QPoint point) {
    if (m_tree.isFull()) {
        refuse("You may not enter any more frames.");
        return;
    }
    m_tree.split(picSample->rect(), point,
                 button == Qt::LeftButton    ? Split::IntoRows
                 : button == Qt::RightButton ? Split::IntoColumns
                                             : Split::IntoNestedColumns);
    picSample->redraw(NoFrame);
}

void frmFrameWiz::SelectFrame(int number) {
    storeFrame();
    m_selected = number;
    if (m_selected != NoFrame) {
        fillUrlBox(cboSRC);
        showFrame(m_records.at(m_selected));
    }
    picSample->redraw(m_selected);
}

void frmFrameWiz::storeFrame() {
    if (m_selected == NoFrame)
        return;
    m_records[m_selected] = {.Name = Trim(txtName->text()),
                             .Src = Trim(cboSRC->currentText()),
                             .FrameBorder = chkFrameBorder->isChecked(),
                             .NoResize = chkNoResize->isChecked(),
                             .Scrolling = chkScrolling->isChecked()};
    Host().Plugin_UpdateMRURLs(m_records[m_selected].Src);
}

void frmFrameWiz::showFrame(const FrameRecord& frame) {
    txtName->setText(frame.Name);
    cboSRC->setEditText(frame.Src);
    chkFrameBorder->setChecked(frame.FrameBorder);
    chkNoResize->setChecked(frame.NoResize);
    chkScrolling->setChecked(frame.Scrolling);
    for (QWidget* control : QWidgetList{txtName, cboSRC, chkFrameBorder, chkNoResize, chkScrolling})
        control->setEnabled(m_selected != NoFrame);

    txtWidthHeight->clear();
    if (m_selected == NoFrame)
        return;
    const FrameNode& node = m_tree.node(m_selected);
    lblWidthHeight->setText(m_tree.node(node.parent).type == FrameType::Columns ? "Width" : "Height");
    txtWidthHeight->setText(SizeText(node));
}
