#pragma once

#include <QString>

enum class ListKind { Unordered = 0, Ordered = 1, Definition = 2 };

struct ListChoices {
    ListKind kind = ListKind::Unordered;
    bool enclose = true;  ///< write the list's start and end tags
    QString type;         ///< of the bullets or numbers
    QString start;        ///< of an ordered list
};

/// One item for each line of `data` that is not empty.
QString BuildListHtml(QStringView data, const ListChoices& choices);
