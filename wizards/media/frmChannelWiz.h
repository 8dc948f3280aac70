/*
 * Declares a wizard form that gathers the settings for a channel of one of two kinds, chosen in
 * opgType. The controls are created by the member initializers, so they exist before the
 * constructor body runs. Const methods such as mainPage() hand the settings back as plain values,
 * and Finish goes straight to GenerateChannel().
 */
#pragma once

#include "core/WizardForm.h"
#include "wizards/media/Channel.h"
#include "wizards/media/ListEditor.h"

class frmChannelWiz final : public WizardForm {
public:
    frmChannelWiz();

private:
    enum Page {
        Kind = 0,
        MainPage = 1,
        Logos = 2,
        ExplorerSchedule = 3,
        Subpages = 4,
        NetCasterSchedule = 5,
        NetCasterWindow = 6,
        Finished = 7,
    };
    // The values index cboURL, so their order must match the boxes there; UrlCount is the number
    // of boxes and not a box itself.
    enum Url { MainUrl = 0, IconUrl = 1, ImageUrl = 2, WideImageUrl = 3, ItemUrl = 4, UrlCount = 5 };

    struct NumberField {
        Page page;
        QString caption;
        QLineEdit* box;
    };

    void addCommonPages();
    void addExplorerPages();
    void addSubpagesPage();
    void addNetCasterPages();
    /// A field that Finish checks when its page is on the route.
    Fields::Field numberField(const NumberField& field, const QString& unit = {});

    // Relies on the order of the captions in opgType: the one for this kind stands first, so its
    // index is 0. Swapping the captions would swap the two kinds.
    bool isExplorer() const { return opgType->chosen() == 0; }
    QList<int> route() const;
    void next() override;
    void previous() override;
    void finish() override { GenerateChannel(); }

    bool checkNumbers();
    ChannelPage mainPage() const;
    ExplorerChannel explorerChannel() const;
    NetCasterChannel netCasterChannel() const;
    void GenerateChannel();

    std::vector<NumberField> m_numberFields;

    Options* opgType = new Options(
        this, "opgType", {"Internet Explorer (4.0 or higher) Channel ", "Netscape NetCaster Channel"});
    // A box more or less than there are URLs does not compile.
    std::array<QComboBox*, UrlCount> cboURL =
        std::to_array({urlBox("cboURL(0)"), urlBox("cboURL(1)"), urlBox("cboURL(2)"), urlBox("cboURL(3)"),
                       urlBox("cboURL(4)")});
    QLineEdit* txtMainTitle = TextBox("txtMainTitle");
    QPlainTextEdit* txtMainAbstract = MemoBox("txtMainAbstract", QPlainTextEdit::WidgetWidth);

    QLineEdit* txtMainLevel = TextBox("txtMainLevel", "0");
    QLineEdit* txtMainInterval = TextBox("txtMainInterval", "1");
    QLineEdit* txtMainEarliest = TextBox("txtMainEarliest", "0");
    QLineEdit* txtMainLatest = TextBox("txtMainLatest", "12");

    QLineEdit* txtItemTitle = TextBox("txtItemTitle");
    QLineEdit* txtItemAbstract = TextBox("txtItemAbstract");
    QTreeWidget* lvwItems = ListView("lvwItems", {});
    // Members are initialized in the order they are declared, so lvwItems, cboURL and the two text
    // boxes must stay above this one; otherwise their pointers would be read before they are set.
    ListEditor m_items{lvwItems,
                       {{"URL", cboURL[ItemUrl]->lineEdit(), "Please enter a URL for this item first."},
                        {"Title", txtItemTitle, "Please enter a title for this item first."},
                        {"Abstract", txtItemAbstract, "Please enter an abstract for this item first."}},
                       ListEditor::Blanks::Trimmed};

    QLineEdit* txtNCLevel = TextBox("txtNCLevel", "1");
    QLineEdit* txtNCSize = TextBox("txtNCSize", "512");
    QLineEdit* txtNCInterval = TextBox("txtNCInterval", "1440");
    QLineEdit* txtNCLeft = TextBox("txtNCLeft", "0");
    QLineEdit* txtNCTop = TextBox("txtNCTop", "0");
    QLineEdit* txtNCWidth = TextBox("txtNCWidth", "640");
    QLineEdit* txtNCHeight = TextBox("txtNCHeight", "480");
    QComboBox* cboNCMode = DropDownList("cboNCMode", {"window", "full", "webtop"});

    QLabel* lblFinished = Paragraph("lblFinished");
};
