#pragma once

#include <QStringList>

enum class CalendarSize { Large = 0, Medium = 1, Small = 2 };
inline constexpr int CalendarSizeCount = static_cast<int>(CalendarSize::Small) + 1;

struct CalendarChoices {
    int month = 1;  ///< 1 to 12
    int year = 2000;
    CalendarSize size = CalendarSize::Medium;
    bool fixWidths = true;
};

/// In English, under any locale.
QStringList MonthNames();

/// The month as a table, its weeks beginning on Sunday.
QString BuildCalendarHtml(const CalendarChoices& choices);
