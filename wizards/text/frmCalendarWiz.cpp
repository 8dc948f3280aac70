/*
 * Builds an HTML calendar for one month, previews it and delivers it. The controls hold the only
 * copy of the answers: choices() collects them whenever the preview page is shown and again on
 * finishing, so a setting changed after going back reaches both. The constructor selects the
 * current month and year and the medium size before it shows the first page.
 */
#include "wizards/text/frmCalendarWiz.h"

#include <QDate>

namespace {
constexpr int YearsBack = 3;
constexpr int YearsAhead = 20;
constexpr int ListCharacters = 18;
}  // namespace

frmCalendarWiz::frmCalendarWiz() : WizardForm("frmCalendarWiz", "Calendar Wizard") {
    addPages();

    const QDate today = QDate::currentDate();
    // QDate counts months from 1 and the list from 0, so March, month 3, is entry 2; choices()
    // adds the 1 back.
    cboMonth->setCurrentIndex(today.month() - 1);
    for (int year = today.year() - YearsBack; year <= today.year() + YearsAhead; ++year)
        cboYear->addItem(QString::number(year));
    // The list starts YearsBack years ago, so the entry at index 3 is the current year. It can be
    // selected only once the list is filled.
    cboYear->setCurrentIndex(YearsBack);
    opgSize->choose(static_cast<int>(CalendarSize::Medium));
    ShowPage(Setup);
}

void frmCalendarWiz::addPages() {
    addPage(
        Setup,
        {.title = "Calendar Setup",
         .description = "Specify the settings for the calendar.",
         .buttons = Next,
         .focus = cboMonth},
        Column{Note{"The Calendar Wizard generates an HTML calendar for a month by using tables.  The wizard "
                    "can create a variety of calendar styles based on which options you set below."},
               Fields{{"Month", Narrow{cboMonth, ListCharacters}}, {"Year", Narrow{cboYear, ListCharacters}}},
               Group{"Calendar size:", opgSize}, chkFixWidths, Stretch{},
               Note{"Press the Next button to see a preview of the calendar..."}});
    addPage(
        Preview,
        {.title = "Calendar Preview",
         .description =
             "Preview the calendar and press the Finish button to insert it into the current document.",
         .buttons = Previous | Finish,
         .focus = cmdFinish},
        Column{Note{"A sample of what your calendar will look like is displayed below.  Please review it and "
                    "press Finish to insert the code into your document.  "},
               Grow{brwWebBrowser}});
}

void frmCalendarWiz::pageShown(int page) {
    if (page == Preview)
        WritePreview(brwWebBrowser, "Calendar", BuildCalendarHtml(choices()));
}

void frmCalendarWiz::finish() { deliverSelection(BuildCalendarHtml(choices())); }

// The cast relies on the size buttons standing in the order of CalendarSize; the year comes from
// the text of its entry, not from its index.
CalendarChoices frmCalendarWiz::choices() const {
    return {.month = cboMonth->currentIndex() + 1,
            .year = cboYear->currentText().toInt(),
            .size = static_cast<CalendarSize>(opgSize->chosen()),
            .fixWidths = chkFixWidths->isChecked()};
}
