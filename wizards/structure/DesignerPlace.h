#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/Layout.h"

/// The place of a drawn designer on one of the pages that show it. It has the same height on each, so that
/// the drawing does not jump as the user goes on; what a page has to spare stays below its controls.
inline Item DesignerPlace(SharedControl& designer, int page, const QWidget* form) {
    constexpr int DesignerLines = 14;
    QWidget* place = Column{designer.place(page)}.toWidget();
    place->setFixedHeight(LinesHigh(form, DesignerLines));
    return place;
}
