#pragma once

#include "wizards/structure/TableModel.h"

#include <optional>

/// The attributes of the TABLE tag, as typed. A blank one is left out.
struct TableAttributes {
    QString border;
    QString width;
    QString align;
    QString cellspacing;
    QString cellpadding;
    QString frame;
    QString rules;
    std::optional<ColorValue> background;
    std::optional<ColorValue> borderColor;
};

enum class EmptyCells { StayEmpty, GetSampleText };

QString BuildTableHtml(const TableModel& table, const TableAttributes& attributes,
                       EmptyCells emptyCells = EmptyCells::StayEmpty);
