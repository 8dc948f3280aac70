#pragma once

#include "core/WizardForm.h"
#include "wizards/structure/FrameDrawing.h"
#include "wizards/structure/FramesetHtml.h"

class frmFrameWiz final : public WizardForm {
public:
    frmFrameWiz();

private:
    enum Page { Templates = 0, Construction = 1, Attributes = 2 };
    static constexpr int NoFrame = 0;

    void addPages();

    void next() override;
    void previous() override;
    void finish() override;
    void pageShown(int page) override { m_drawing.moveTo(page); }

    void LoadFrameTemplate(int index);
    void splitFrame(Qt::MouseButton button, QPoint point);
    void SelectFrame(int number);
    void storeFrame();
    void showFrame(const FrameRecord& frame);

    FrameTree m_tree;
    FrameRecords m_records;
    int m_selected = NoFrame;

    FrameDrawing* picSample = Named<FrameDrawing>("picSample", m_tree);
    SharedControl m_drawing{picSample};

    QComboBox* cboTemplates = DropDownList("cboTemplates", FrameTree::templateNames());
    QPushButton* cmdClear = Button("cmdClear", "C&lear");

    QLineEdit* txtName = TextBox("txtName");
    QComboBox* cboSRC = ComboBox("cboSRC");
    QLabel* lblWidthHeight = Label("lblWidthHeight", "Width");
    QLineEdit* txtWidthHeight = TextBox("txtWidthHeight");
    QCheckBox* chkFrameBorder = CheckBox("chkFrameBorder", "Border");
    QCheckBox* chkNoResize = CheckBox("chkNoResize", "No Resizing");
    QCheckBox* chkScrolling = CheckBox("chkScrolling", "Scrolling");
};
