#include "wizards/text/CalendarHtml.h"

#include "platform/utility/Text.h"

#include <QDate>

namespace {

constexpr int DaysPerWeek = 7;
constexpr QStringView DayNames[DaysPerWeek] = {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"};

struct Measures {
    int cellWidth;
    const char* pad;  // gives a cell its height
    int dayNameLetters;
};

/// By CalendarSize.
constexpr Measures Sizes[] = {{90, "<BR><BR><BR><BR>", 3}, {60, "<BR><BR><BR>", 3}, {30, "&nbsp;", 1}};
static_assert(std::size(Sizes) == CalendarSizeCount);

constexpr QStringView Table =
    u"<TABLE BORDER=1 WIDTH={width}>\r\n"
    u"<TR><TH BGCOLOR=#EEEEEE ALIGN=\"Center\" COLSPAN=7><FONT SIZE=+2>{month} {year}</FONT></TH></TR>\r\n"
    u"<TR>{names}</TR>\r\n"
    u"{weeks}"
    u"</TABLE>";

QString DayNameCells(const Measures& size) {
    QString cells;
    for (const QStringView name : DayNames)
        cells += QString("\t<TH BGCOLOR=#EEEEEE ALIGN=\"Center\">%1</TH>\r\n")
                     .arg(name.first(size.dayNameLetters));
    return cells;
}

/// A day of 0 or less gives an empty grey cell.
QString CalendarDayCell(int day, const QString& widthText, const QString& padText) {
    const QString content = day > 0 ? QString("><B>%1</B>").arg(day) : " BGCOLOR=#EEEEEE>";
    return "\t<TD VALIGN=\"top\"" + widthText + content + padText + "</TD>" + CrLf;
}

QString WeekRows(QDate first, const QString& widthText, const QString& padText) {
    const int daysBeforeFirst = first.dayOfWeek() % DaysPerWeek;  // Qt counts Sunday as 7
    const int lastDay = first.daysInMonth();
    QString rows;
    for (int sunday = 1 - daysBeforeFirst; sunday <= lastDay; sunday += DaysPerWeek) {
        rows += "<TR>" + CrLf;
        for (int day = sunday; day < sunday + DaysPerWeek; ++day)
            rows += CalendarDayCell(day <= lastDay ? day : 0, widthText, padText);
        rows += "</TR>" + CrLf;
    }
    return rows;
}

}  // namespace

QStringList MonthNames() {
    return {"January", "February", "March",     "April",   "May",      "June",
            "July",    "August",   "September", "October", "November", "December"};
}

QString BuildCalendarHtml(const CalendarChoices& choices) {
    const Measures& size = Sizes[static_cast<int>(choices.size)];
    const QString widthText = choices.fixWidths ? QString(" WIDTH=%1").arg(size.cellWidth) : QString();
    return FillTemplate(Table,
                        {{u"{width}", QString::number(DaysPerWeek * size.cellWidth)},
                         {u"{month}", MonthNames().at(choices.month - 1)},
                         {u"{year}", QString::number(choices.year)},
                         {u"{names}", DayNameCells(size)},
                         {u"{weeks}", WeekRows(QDate(choices.year, choices.month, 1), widthText, size.pad)}});
}
