/*
 * Draws pages that fly in an arc from a globe to a computer. One looping animation supplies a
 * progress value, whose changes ask for a repaint, and painting works out each page's place and
 * opacity from that value alone.
 */
#include "platform/controls/NVAnimate.h"

#include <QPainter>

#include <cmath>
#include <numbers>

// Each thing is drawn around the origin, in pixels.

namespace {

constexpr int FlightMilliseconds = 2400;
constexpr int PagesInFlight = 3;
constexpr double EndDistance = 110;  // of the globe and the computer from the middle
// Shorter than EndDistance, so that a page, 8 pixels wide to each side, reaches 84 and stays clear
// of the globe, whose edge is at 88, and of the computer, at 86.
constexpr double FlightDistance = 76;
constexpr double FlightHeight = 22;

constexpr QColor Outline(79, 70, 229);
constexpr QColor Sky(199, 210, 254);

void DrawGlobe(QPainter& painter) {
    painter.setBrush(Sky);
    painter.drawEllipse(QPointF(), 22, 22);
    painter.drawEllipse(QPointF(), 10, 22);
    painter.drawLines({QLineF(-22, 0, 22, 0), QLineF(-18, -12, 18, -12), QLineF(-18, 12, 18, 12)});
}

void DrawComputer(QPainter& painter) {
    painter.setBrush(Sky);
    painter.drawRoundedRect(QRectF(-24, -20, 48, 33), 3, 3);
    painter.drawLines({QLineF(0, 13, 0, 21), QLineF(-12, 21, 12, 21)});
}

void DrawPage(QPainter& painter) {
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(-8, -10, 16, 20));
    painter.drawLines({QLineF(-4, -5, 4, -5), QLineF(-4, 0, 4, 0), QLineF(-4, 5, 1, 5)});
}

}  // namespace

NVAnimate::NVAnimate() {
    setFrameShape(StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setAccessibleName("Transferring");
    m_progress.setStartValue(0.0);
    m_progress.setEndValue(1.0);
    m_progress.setDuration(FlightMilliseconds);
    // Minus one repeats the flight until it is stopped.
    m_progress.setLoopCount(-1);
    connect(&m_progress, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void NVAnimate::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Outline, 1.5));
    const auto drawAt = [&](QPointF place, void (*draw)(QPainter&)) {
        place += rect().center();
        // This replaces the previous transform, so each place counts from the middle of the widget
        // and not from the thing drawn before.
        painter.setTransform(QTransform::fromTranslate(place.x(), place.y()));
        draw(painter);
    };

    drawAt({-EndDistance, 0}, DrawGlobe);
    drawAt({EndDistance, 0}, DrawComputer);
    for (int page = 0; page < PagesInFlight; ++page) {
        // The pages are a third of the flight apart, and the remainder wraps them to the start: at
        // progress 0.5 they are at 0.5, 0.83 and 0.17.
        const double way = std::fmod(m_progress.currentValue().toDouble() + double(page) / PagesInFlight, 1);
        const double arc = std::sin(way * std::numbers::pi);
        // Pages fade in and out at the ends: the sine reaches 0.5 at a sixth of the way, so they
        // are opaque from there to five sixths. Globe and computer are drawn before this, at full
        // opacity.
        painter.setOpacity(std::min(1.0, 2 * arc));
        drawAt({(2 * way - 1) * FlightDistance, -arc * FlightHeight}, DrawPage);
    }
}
