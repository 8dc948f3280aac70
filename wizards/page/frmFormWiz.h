/*
 * Declares the form wizard, with its pages, the list of controls being built and an attribute page
 * for each control family. The page numbers, the order of m_controlPages and the order of
 * ControlTypes must agree, because the methods convert between them by index.
 */
#pragma once

#include "core/WizardForm.h"
#include "platform/browser/WebBrowser.h"
#include "wizards/page/ControlPage.h"

class frmFormWiz final : public WizardForm {
public:
    frmFormWiz();

private:
    // FirstControlPage comes last, since the family pages take the numbers from 3 up.
    enum Page { Setup = 0, ControlList = 1, Preview = 2, FirstControlPage = 3 };

    void addFormPages();
    void addControlPages();
    void connectControls();

    void next() override;
    // Going back from a control page adds no row, as addControl runs from next() only.
    void previous() override { ShowPage(step() == ControlList ? Setup : ControlList); }
    void finish() override;
    void unload() override { rememberUrls(); }

    // With nothing selected the index is -1, for which at() throws.
    const ControlType& chosenType() const { return ControlTypes.at(cboInsertControl->currentIndex()); }
    void openControlPage();
    bool addControl();

    /// -1 when no row is selected.
    int selectedRow() const {
        // value(0) yields a null pointer for an empty selection, and indexOfTopLevelItem answers
        // that with -1.
        return lvwControls->indexOfTopLevelItem(lvwControls->selectedItems().value(0));
    }
    bool hasRowToWorkOn() const;
    void insertRow(int row, QTreeWidgetItem* item);
    void fitAttributesColumn();
    void moveRow(int places);
    QString formMarkup(bool enclose) const;

    QCheckBox* chkInsertForm = CheckBox("chkInsertForm", "Insert FORM tag block", true);
    // The order counts: formMarkup takes the first choice as Post.
    Options* opgMethod =
        new Options(this, "opgMethod",
                    {"Post - Data is sent via an HTTP post transaction",
                     "Get - Data is appended to the action URL and is opened as if it were an anchor"});
    QComboBox* cboAction = urlBox("cboAction");

    QTreeWidget* lvwControls = ListView("lvwControls", {"Name", "Caption", "Attributes"});
    QComboBox* cboInsertControl = DropDownList("cboInsertControl", TextsOf(ControlTypes, &ControlType::text));
    QPushButton* cmdInsert = Button("cmdInsert", "&Insert");
    QPushButton* cmdRemove = Button("cmdRemove", "&Remove");
    QPushButton* cmdUp = ArrowButton("cmdUp", Qt::UpArrow);
    QPushButton* cmdDown = ArrowButton("cmdDown", Qt::DownArrow);

    WebBrowser* brwWebBrowser = Named<WebBrowser>("brwWebBrowser");

    // In the order of their families' values.
    std::array<ControlPage, ControlFamilyCount> m_controlPages{
        ControlPage(ControlFamily::Field), ControlPage(ControlFamily::Button),
        ControlPage(ControlFamily::TextArea), ControlPage(ControlFamily::Check),
        ControlPage(ControlFamily::List)};
};
