#pragma once

#include "platform/controls/Controls.h"

/// A label for a line that changes, and whose length must not change the width of the form.
inline QLabel* StatusLabel(const QString& name, const QString& text) {
    QLabel* label = Label(name, text);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return label;
}
