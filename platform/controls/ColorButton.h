#pragma once

#include "platform/utility/Colors.h"

#include <QPushButton>

#include <functional>
#include <optional>

/// A button that shows a colour, which it keeps as decimal text in its caption.
class ColorButton : public QPushButton {
public:
    explicit ColorButton(ColorValue color);

    ColorValue color() const;
    void setColor(ColorValue color);
    /// For a colour that is used only while its box is ticked.
    std::optional<ColorValue> colorIf(const QAbstractButton* box) const;

    /// Runs after the user has chosen a colour.
    std::function<void()> onChosen = [] {};

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
};
