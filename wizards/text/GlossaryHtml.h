#pragma once

#include "platform/utility/Result.h"

#include <vector>

struct GlossaryEntry {
    QString term;  ///< begins with one of the letters A to Z, in either case
    QString definition;
};

/// The entry for what was typed, or what is wrong with it.
Result<GlossaryEntry> MakeGlossaryEntry(QStringView term, QStringView definition);

/// The whole page, with a section for every letter. Within a section the entries keep their order.
QString BuildGlossaryHtml(const std::vector<GlossaryEntry>& entries);
