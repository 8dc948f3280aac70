#pragma once

#include "platform/utility/Colors.h"

#include <QPushButton>

#include <functional>

/// A button that shows a colour, which it keeps as decimal text in its caption.
class ColorButton : public QPushButton {
public:
    explicit ColorButton(ColorValue color);

    ColorValue color() const;
    void setColor(ColorValue color);

    /// Runs after the user has chosen a colour.
    std::function<void()> onChosen = [] {};

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
};
