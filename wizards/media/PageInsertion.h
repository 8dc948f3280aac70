#pragma once

#include "platform/utility/Result.h"

/// What a script adds to a page, by the place where it goes. A page needs only the places that get a text.
struct PageInsertion {
    QString head;
    QString beforeBodyTag;
    QString bodyAttributes;  // begins with a blank
    QString afterBodyTag;
};

/// The page with the insertion made. The failure says which tag `wizardName` could not find.
Result<QString> InsertIntoPage(QStringView page, const PageInsertion& insertion, const QString& wizardName);
