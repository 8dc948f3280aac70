#pragma once

#include "core/WizardForm.h"
#include "platform/browser/WebBrowser.h"
#include "platform/controls/NVAnimate.h"
#include "wizards/media/MerchantTree.h"
#include "wizards/media/ReportReplies.h"
#include "wizards/media/RowList.h"

#include <QStackedWidget>

class frmViduzOdidaWiz final : public WizardForm {
public:
    frmViduzOdidaWiz();

private:
    enum Page { Login = 0, Sites = 1, Groups = 2, Links = 3 };

    void addLoginPage();
    void addListPages();
    void addListPage(Page page, const PageInfo& info, const Item& explanation, QAbstractItemView* list);

    enum HeaderLine { Title, Description };
    /// The page's text for the header, with as much of the name as it has room for.
    QString headerText(HeaderLine line, const QString& pattern, const QString& name) const;

    void next() override;
    void finish() override { InsertAdvertisement(); }
    void pageShown(int page) override;
    void updateButtons();

    AffiliateLogin login() const { return {txtUser->text(), txtPassword->text()}; }
    bool checkLogin();
    Result<WebReply> fetch(const ReportCommand& command);
    void LoadMerchants();
    void LoadLinkGroups();
    void LoadLinks();

    const Merchant* selectedMerchant() const { return tvwMerchants->selectedMerchant(); }
    const MerchantSite* selectedSite() const { return tvwMerchants->selectedSite(); }
    const LinkGroup* selectedGroup() const { return lstGroups->selectedRow(); }
    const LinkItem* selectedLink() const { return lstLinks->selectedRow(); }

    void showBanner();
    void showSample();
    void InsertAdvertisement();

    ReportServer m_server;

    QLineEdit* txtUser = TextBox("txtUser");
    QLineEdit* txtPassword = PasswordBox("txtPassword");

    WebBrowser* brwWebBrowser = Named<WebBrowser>("brwWebBrowser");
    NVAnimate* anXFer = Named<NVAnimate>("anXFer");
    QStackedWidget* m_band = new QStackedWidget;
    SharedControl m_bandPlaces{m_band};

    std::map<int, QAbstractItemView*> m_lists;  // by page
    MerchantTree* tvwMerchants = Named<MerchantTree>("tvwMerchants");
    QPushButton* cmdBrowseSite = Button("cmdBrowseSite", "Visit the Selected Site");
    RowList<LinkGroup>* lstGroups = Named<RowList<LinkGroup>>("lstGroups", &LinkGroup::name);
    RowList<LinkItem>* lstLinks = Named<RowList<LinkItem>>("lstLinks", &LinkItem::name);
};
