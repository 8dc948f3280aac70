/*
 * Compares calendar HTML with text written out by hand and then follows the wizard from its month
 * and year boxes to the document. BuildCalendarHtml is checked first on its own, so the wizard
 * test can use it to state its expected result. The preview is read back through the browser.
 */
#include "tests/support/BrowserPage.h"
#include "tests/support/MemberRig.h"
#include "wizards/text/CalendarHtml.h"

#include <QScopeGuard>

namespace {

using CalendarWizard = MemberTest;

TEST(CalendarHtml, WritesTheTableForEachSize) {
    const QString small = BuildCalendarHtml({.month = 3, .year = 2001, .size = CalendarSize::Small});
    QString head = "<TABLE BORDER=1 WIDTH=210>\r\n"
                   "<TR><TH BGCOLOR=#EEEEEE ALIGN=\"Center\" COLSPAN=7><FONT SIZE=+2>March "
                   "2001</FONT></TH></TR>\r\n<TR>";
    // No line break follows the TR of this heading row. The week rows do have one, which is how
    // the next test can count weeks by "<TR>\r\n".
    for (const QChar day : QString("SMTWTFS"))
        head += QString("\t<TH BGCOLOR=#EEEEEE ALIGN=\"Center\">%1</TH>\r\n").arg(day);
    head += "</TR>\r\n<TR>\r\n\t<TD VALIGN=\"top\" WIDTH=30 BGCOLOR=#EEEEEE>&nbsp;</TD>\r\n";
    EXPECT_EQ(small.left(head.size()), head);
    EXPECT_TRUE(small.endsWith("\t<TD VALIGN=\"top\" WIDTH=30><B>31</B>&nbsp;</TD>\r\n</TR>\r\n</TABLE>"));

    // Every month has a 9th, so the default month does not matter. The width is seven cells: 7 *
    // 30 = 210 for small, 7 * 60 = 420 by default, 7 * 90 = 630 for large. Without fixed widths
    // the table keeps its own and the cells lose theirs.
    EXPECT_TRUE(
        BuildCalendarHtml({}).contains("\t<TD VALIGN=\"top\" WIDTH=60><B>9</B><BR><BR><BR></TD>\r\n"));
    const QString large = BuildCalendarHtml({.size = CalendarSize::Large, .fixWidths = false});
    EXPECT_TRUE(large.startsWith("<TABLE BORDER=1 WIDTH=630>"));
    EXPECT_TRUE(large.contains("\t<TD VALIGN=\"top\"><B>9</B><BR><BR><BR><BR></TD>\r\n"));
}

TEST(CalendarHtml, PlacesEveryMonthRightUnderAForeignLocale) {
    const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    QLocale::setDefault(QLocale("ar_EG"));  // it has other digits, and weeks that begin on Saturday
    // Grey cells and days fill whole weeks: September 2001 has 6 + 30 + 6 = 42 cells, or 6 weeks.
    // 2000 is a leap year and 2100 is not, so their Februaries have 29 and 28 days.
    const struct {
        int month, year;
        const char* title;
        int greyBefore, days, greyAfter, weeks;
    } cases[] = {
        {2, 2015, "February 2015", 0, 28, 0, 4}, {9, 2001, "September 2001", 6, 30, 6, 6},
        {3, 2001, "March 2001", 4, 31, 0, 5},    {2, 2000, "February 2000", 2, 29, 4, 5},
        {2, 2100, "February 2100", 1, 28, 6, 5}, {12, 2024, "December 2024", 0, 31, 4, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QString html = BuildCalendarHtml({.month = c.month, .year = c.year});
        EXPECT_TRUE(html.contains(c.title));
        EXPECT_EQ(html.section("<B>1</B>", 0, 0).count("#EEEEEE><BR>"), c.greyBefore);
        EXPECT_EQ(html.count("<B>"), c.days);
        EXPECT_EQ(html.section(QString("<B>%1</B>").arg(c.days), 1).count("#EEEEEE><BR>"), c.greyAfter);
        EXPECT_EQ(html.count("<TR>\r\n"), c.weeks);
    }
}

TEST_F(CalendarWizard, PreviewsEachChoiceAndInsertsTheLast) {
    openDocument("a«b»c");
    // Taken before the wizard opens, because midnight at the end of a month may pass in between.
    // The month shown may then be the one of either moment.
    const QDate started = QDate::currentDate();
    int firstYear = 0;
    run("CalendarWizard", [&](FormDriver& form) {
        const QDate shown(form.text("cboYear").toInt(), MonthNames().indexOf(form.text("cboMonth")) + 1, 1);
        EXPECT_LE(shown, QDate::currentDate());
        EXPECT_GT(shown.addMonths(1), started);
        const QStringList years = form.items("cboYear");
        firstYear = years.first().toInt();
        EXPECT_EQ(firstYear, shown.year() - 3);
        EXPECT_EQ(years.last().toInt(), shown.year() + 20);

        form.enter("cboMonth", "May");
        form.enter("cboYear", years.first());
        form.next();
        // Row 0 is the title, so row 1 holds the day names and its cell 3 is Wednesday.
        const QString widthAndDay =
            "(t => t.width + ' ' + t.rows[1].cells[3].innerText)(document.querySelector('table'))";
        EXPECT_TRUE(BrowserShows(form, widthAndDay, "420 Wed"));
        form.previous();
        form.click("opgSize(2)");
        form.click("chkFixWidths");
        form.next();
        EXPECT_TRUE(BrowserShows(form, widthAndDay, "210 W"));
        form.finish();
    });
    EXPECT_EQ(document(), "a" + BuildCalendarHtml({5, firstYear, CalendarSize::Small, false}) + "c");
}

}  // namespace
