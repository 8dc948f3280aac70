/*
 * Declares the meta tag wizard, a form of one page whose tabs each come with a function that
 * builds their tag.
 */
#pragma once

#include "core/WizardForm.h"
#include "wizards/page/MetaTags.h"

#include <QTabWidget>

class frmMetaTagWiz final : public WizardForm {
public:
    frmMetaTagWiz();

private:
    void addTabs();
    void addTab(const QString& caption, const QString& help, const Item& boxes,
                std::function<QString()> buildTag);

    // Runs the builder of the tab in front; at() throws if there is none at that index.
    void finish() override { deliverSelection(m_tagBuilders.at(tsTabStrip->currentIndex())()); }
    void unload() override { rememberUrls(); }

    std::optional<int> lifetimeInDays() const;

    QTabWidget* tsTabStrip = Named<QTabWidget>("tsTabStrip");
    std::vector<std::function<QString()>> m_tagBuilders;  // one for each tab

    QLineEdit* txtName = TextBox("txtName");
    QLineEdit* txtHTTPEquiv = TextBox("txtHTTPEquiv");
    QLineEdit* txtContent = TextBox("txtContent");
    QLineEdit* txtDelay = TextBox("txtDelay");
    QComboBox* cboURL = urlBox("cboURL");
    // Filled from Lifetimes in order, as lifetimeInDays looks the days up by item index.
    QComboBox* cboExpire = DropDownList("cboExpire", TextsOf(Lifetimes, &Lifetime::text));
    QLineEdit* txtKeywords = TextBox("txtKeywords");
    QLineEdit* txtDescription = TextBox("txtDescription");
    QListWidget* lstEffect = ListBox("lstEffect", TransitionEffects());
    // The selected text itself is passed to TransitionTag, so these names are more than captions
    // and can't be reworded freely.
    QComboBox* cboEvent = DropDownList("cboEvent", {"Page-Enter", "Page-Exit", "Site-Enter", "Site-Exit"});
    QLineEdit* txtDuration = TextBox("txtDuration", "1.0");
};
