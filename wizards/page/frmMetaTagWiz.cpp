/*
 * Creates one META tag, of the kind chosen by tab. addTabs describes every tab by its help text,
 * its boxes and a function that builds its tag, and addTab stores that function at the tab's own
 * index. Finish calls the function of the current tab, so what is typed on the other tabs has no
 * effect.
 */
#include "wizards/page/frmMetaTagWiz.h"

frmMetaTagWiz::frmMetaTagWiz() : WizardForm("frmMetaTagWiz", "Meta Tag Wizard") {
    // The help texts of the Keywords and Description tabs quote limits of 1000 and 200 characters,
    // so a change to these constants needs a change there too.
    txtKeywords->setMaxLength(MaxKeywordsLength);
    txtDescription->setMaxLength(MaxDescriptionLength);
    // No lifetime is chosen at first, which lifetimeInDays reports as nullopt.
    cboExpire->setCurrentIndex(-1);
    // The Transitions tab passes currentRow() on, which would be -1 without a current row.
    lstEffect->setCurrentRow(0);
    // Keeps the tab bar from hiding tabs behind scroll arrows.
    tsTabStrip->setUsesScrollButtons(false);

    addTabs();
    addPage(
        0,
        {.title = "Meta Tag Setup",
         .description = "Choose the type of META tag to create and specify its content.",
         .buttons = Finish,
         .focus = tsTabStrip},
        Column{
            Note{
                "The Meta Tag Wizard automatically generates META tags.  META tags provide information about "
                "your web pages to browsers and search engines.  Be sure to insert the META tag in the HEAD "
                "tag block of your document."},
            tsTabStrip});
    ShowPage(0);
}

// Adds the tab and its builder together, which keeps their indexes equal. A tab added or moved by
// other means would make Finish build the wrong tag.
void frmMetaTagWiz::addTab(const QString& caption, const QString& help, const Item& boxes,
                           std::function<QString()> buildTag) {
    // count() is read before the tab is added, so the first tab gets number 0.
    tsTabStrip->addTab(Padded{Column{Note{help}, boxes}}.toWidget(ElementName("picTab", tsTabStrip->count())),
                       caption);
    m_tagBuilders.push_back(std::move(buildTag));
}

// The builders read the boxes when they run, at Finish, and not while the tabs are set up. They
// capture this and are kept in a member of the same form, so they don't outlast it.
void frmMetaTagWiz::addTabs() {
    addTab("Custom",
           "Create custom META tags by specifying the appropriate NAME, HTTP-EQUIV and CONTENT attributes.",
           Fields{{"Name", txtName}, {"HTTP-Equiv", txtHTTPEquiv}, {"Content", txtContent}},
           [this] { return MetaTag(txtName->text(), txtHTTPEquiv->text(), txtContent->text()); });

    addTab("Refresh",
           "Setting the HTTP-EQUIV attribute of a META tag to Refresh causes the browser to refresh the page "
           "after the specified delay time.  If a URL is entered, the browser will jump to the specified URL "
           "after the amount of delay time occurs.",
           Fields{{"Delay", Narrow{txtDelay, "seconds"}}, {"URL", cboURL}},
           [this] { return RefreshTag(txtDelay->text(), cboURL->currentText()); });

    // The clock is read at Finish, so time spent in the wizard doesn't shorten the lifetime.
    addTab("Expiration",
           "Expiration information is mostly used by searching engines.  The engines will make header "
           "requests to your page.  The expiration information returned in this request tells the engine "
           "that the page is only valid until the date/time specified.  After that, the engine should "
           "revisit the page and update the information that their server has on your page.",
           Fields{{"Page expires in", Narrow{cboExpire, 18}}},
           [this] { return ExpirationTag(QDateTime::currentDateTimeUtc(), lifetimeInDays()); });

    // Here and for the description, the second argument is empty; it is the place that the Custom
    // tab fills with HTTP-Equiv.
    addTab("Keywords",
           "Keywords are mostly used by searching engines.  Searching engines retain the word list specified "
           "in META tags with an NAME value of Keywords.  When a query is made, the engine searches through "
           "all its records for matching keywords.  Keywords are recommended to be no longer than 1000 "
           "characters.  The textbox below will limit your keywords list to 1000 characters.",
           Column{Note{"Keywords list (separate keywords by commas):"}, txtKeywords},
           [this] { return MetaTag("keywords", {}, txtKeywords->text()); });

    addTab("Description",
           "Description provides a description of the document to search engines.  The description is "
           "recommended to be no longer than 200 characters.  The textbox below will limit your description "
           "to 200 characters.",
           Column{Note{"Description:"}, txtDescription},
           [this] { return MetaTag("description", {}, txtDescription->text()); });

    addTab("Transitions",
           "Create a page transition by specifying the parameters below.  This functionality is only "
           "supported in Internet Explorer browsers.",
           Column{Note{"Transition Effect:"},
                  Row{Grow{lstEffect}, Grow{Column{Fields{{"Event", cboEvent},
                                                          {"Duration", Narrow{txtDuration, "second(s)"}}}}}}},
           [this] {
               // The effect goes over as its row number rather than its text, so the order of the
               // list matters.
               return TransitionTag(cboEvent->currentText(), lstEffect->currentRow(), txtDuration->text());
           });

    // There is nothing to enter, so the column is empty and the builder captures nothing.
    addTab("Generator",
           "This tag tells browsers and search engine robots that the page was created with Hexlume.",
           Column{}, [] { return MetaTag("generator", {}, "Hexlume HTML Editor"); });
}

// The item's index is also its index in Lifetimes, so item 0 gives the days of the first entry.
std::optional<int> frmMetaTagWiz::lifetimeInDays() const {
    // Without a choice the index is -1, for which at() would throw.
    if (cboExpire->currentIndex() < 0)
        return std::nullopt;
    return Lifetimes.at(cboExpire->currentIndex()).days;
}
