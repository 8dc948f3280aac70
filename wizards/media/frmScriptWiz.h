/*
 * Declares a two-page wizard that inserts a script into the current document. The form treats all
 * scripts alike through the Panel entries in m_panels, keyed by ScriptKind, so the methods for
 * Next and Finish need no case for a single script.
 */
#pragma once

#include "core/WizardForm.h"
#include "wizards/media/ListEditor.h"
#include "wizards/media/PageInsertion.h"
#include "wizards/media/ScriptCatalogue.h"

#include <QStackedWidget>

class frmScriptWiz final : public WizardForm {
public:
    frmScriptWiz();

private:
    enum Page { Selection = 0, Configuration = 1 };
    // The elements of txtFile and of cboURL
    enum FileBox { OutImage = 0, OverImage = 1, BannerImage = 2, FileBoxCount = 3 };
    enum UrlBox { ImageLink = 0, MenuUrl = 1, SlideShowTarget = 2, UrlBoxCount = 3 };

    /// All that the form knows of one script.
    struct Panel {
        // Filled in by addPanel(); callers leave it null.
        QWidget* frame = nullptr;
        QWidget* focus = nullptr;
        // Runs at Finish and reads the controls at that moment.
        std::function<PageInsertion()> build;
        // Tells whether the options can be used; the default accepts them, for scripts whose
        // options need no check.
        std::function<bool()> check = [] { return true; };
    };

    void fillCatalogue();
    void addSimplePanels();
    void addChangingImagePanel();
    void addMenuPanel();
    void addBannerPanel();
    void addSlideShowPanel();
    void addPanel(ScriptKind kind, const Item& content, Panel panel);
    Item fileRow(FileBox index);

    void next() override;
    void finish() override { InsertScript(); }
    void InsertScript();
    // Static, so that the check functions can call it without holding on to the form.
    static bool checkDelay(QLineEdit* box, const QString& caption);

    std::map<ScriptKind, Panel> m_panels;
    // The initial value is a placeholder: next() sets the kind before the Finish button can be
    // reached.
    ScriptKind m_Script = ScriptKind::bgcolorfade;

    QTreeWidget* lvwScripts = ListView("lvwScripts", {"Script"});
    QLabel* lblFinish = Paragraph("lblFinish");
    QStackedWidget* m_subFrames = new QStackedWidget;

    // A box more or less than the enums name does not compile.
    std::array<QLineEdit*, FileBoxCount> txtFile =
        std::to_array({TextBox("txtFile(0)"), TextBox("txtFile(1)"), TextBox("txtFile(2)")});
    std::array<QComboBox*, UrlBoxCount> cboURL =
        std::to_array({urlBox("cboURL(0)"), urlBox("cboURL(1)"), urlBox("cboURL(2)")});
};
