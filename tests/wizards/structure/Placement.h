#pragma once

#include "tests/support/FormDriver.h"

#include <QRect>

/// Where the control is in its window, and how large.
inline QRect Placement(const FormDriver& form, const QString& name) {
    const QWidget* control = form.find(name);
    return {control->mapTo(control->window(), QPoint()), control->size()};
}
