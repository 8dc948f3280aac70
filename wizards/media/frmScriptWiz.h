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

    /// All that the form knows of one script.
    struct Panel {
        QWidget* frame = nullptr;
        QWidget* focus = nullptr;
        std::function<PageInsertion()> build;
        std::function<bool()> check = [] { return true; };
    };

    void fillCatalogue();
    void addSimplePanels();
    void addChangingImagePanel();
    void addMenuPanel();
    void addBannerPanel();
    void addSlideShowPanel();
    void addPanel(ScriptKind kind, const Item& content, Panel panel);
    Item fileRow(int index);

    void next() override;
    void finish() override { InsertScript(); }
    void InsertScript();
    static bool checkDelay(QLineEdit* box, const QString& caption);

    std::map<ScriptKind, Panel> m_panels;
    ScriptKind m_Script = ScriptKind::bgcolorfade;

    QTreeWidget* lvwScripts = ListView("lvwScripts", {"Script"});
    QLabel* lblFinish = Paragraph("lblFinish");
    QStackedWidget* m_subFrames = new QStackedWidget;

    std::array<QLineEdit*, 3> txtFile{TextBox("txtFile(0)"), TextBox("txtFile(1)"), TextBox("txtFile(2)")};
    std::array<QComboBox*, 3> cboURL{urlBox("cboURL(0)"), urlBox("cboURL(1)"), urlBox("cboURL(2)")};
};
