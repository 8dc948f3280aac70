/*
 * The caption is the only store of the colour: setColor writes it, color() parses it back, and
 * painting leaves it out and draws a swatch instead.
 */
#include "platform/controls/ColorButton.h"

#include "platform/utility/Numbers.h"

#include <QStyleOptionButton>
#include <QStylePainter>

ColorButton::ColorButton(ColorValue color) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setColor(color);
}

ColorValue ColorButton::color() const { return RoundHalfEven(LeadingNumber(text())); }

void ColorButton::setColor(ColorValue color) {
    setText(u' ' + QString::number(color));
    setToolTip(ColorToHex(color));
}

std::optional<ColorValue> ColorButton::colorIf(const QAbstractButton* box) const {
    return box->isChecked() ? std::optional(color()) : std::nullopt;
}

QSize ColorButton::sizeHint() const {
    const int height = QPushButton::sizeHint().height();
    return {height * 5 / 2, height};
}

void ColorButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton face;
    initStyleOption(&face);
    face.text.clear();
    painter.drawControl(QStyle::CE_PushButton, face);

    painter.setOpacity(isEnabled() ? 1 : 0.3);
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(ToQColor(color()));
    // An outline reaches one pixel further right and down than its rectangle, so 5 and -6 leave
    // equal margins of 5 pixels.
    painter.drawRect(rect().adjusted(5, 5, -6, -6));
}
