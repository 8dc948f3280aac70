/*
 * A plain text editor with a line number gutter and optional syntax colours. The gutter is a bare
 * child widget in the viewport's left margin; this class paints it through an event filter and
 * repaints it whenever the editor reports an update. Its geometry is derived from the margin and
 * the viewport, so it is placed anew after either changes.
 */
#include "platform/controls/SyntaxMemo.h"

#include "platform/controls/BoxText.h"
#include "platform/controls/Controls.h"
#include "platform/controls/SyntaxHighlighter.h"
#include "platform/utility/Files.h"

#include <QPainter>
#include <QTextBlock>

namespace {

constexpr int TabCharacters = 4;
constexpr int GutterPadding = 4;
constexpr int WidestGutter = 200;
constexpr double LineNumberScale = 0.8;

bool IsDark(const QColor& color) { return qGray(color.rgb()) < 128; }

}  // namespace

SyntaxMemo::SyntaxMemo() {
    setLineWrapMode(NoWrap);
    TypeLineEndsOnly(this);
    m_gutter->setObjectName("gutter");
    m_gutter->installEventFilter(this);
    connect(this, &QPlainTextEdit::updateRequest, m_gutter, [this] { m_gutter->update(); });
    setGutterWidth(0);
}

void SyntaxMemo::LoadParser(const QString& path) {
    // The highlighter becomes a child of the document, which deletes it. It takes the background's
    // brightness once, so a later setBackground does not choose its colours again.
    if (const auto definition = ReadTextFile(FindStoredPath(path)))
        new SyntaxHighlighter(document(), *definition, IsDark(palette().color(QPalette::Base)));
}

void SyntaxMemo::setBackground(const QColor& color) {
    QPalette colors;
    colors.setColor(QPalette::Base, color);
    // The text turns white or black, whichever stands out from the background.
    colors.setColor(QPalette::Text, IsDark(color) ? Qt::white : Qt::black);
    setPalette(colors);
}

void SyntaxMemo::setTextFont(const QString& face, double points) {
    QFont text(face);
    text.setStyleHint(QFont::Monospace);
    // Zero or less keeps the default size, since Qt does not accept such a point size.
    if (points > 0)
        text.setPointSizeF(points);
    setFont(text);
    // The width is measured in the current font, so this has to follow setFont.
    setTabStopDistance(CharactersWide(this, TabCharacters));
}

void SyntaxMemo::setGutterWidth(int pixels) {
    // The margin is what keeps the text clear of the gutter. A width of 300 is cut to 200, and a
    // negative one to 0, which hides the gutter.
    setViewportMargins(std::clamp(pixels, 0, WidestGutter), 0, 0, 0);
    placeGutter();
}

void SyntaxMemo::setLineNumberFont(const QFont& font) {
    m_gutter->setFont(font);
    m_ownLineNumberFont = true;
}

void SyntaxMemo::placeGutter() {
    m_gutter->setGeometry({contentsRect().topLeft(), QSize(viewportMargins().left(), viewport()->height())});
}

void SyntaxMemo::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    placeGutter();
}

bool SyntaxMemo::eventFilter(QObject* target, QEvent* event) {
    if (event->type() != QEvent::Paint || target != m_gutter)
        return QPlainTextEdit::eventFilter(target, event);
    paintGutter();
    // True ends the event here, so the widget's own painting does not follow.
    return true;
}

void SyntaxMemo::paintGutter() {
    QPainter painter(m_gutter);
    painter.fillRect(m_gutter->rect(), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    QFont numbers = m_gutter->font();
    if (!m_ownLineNumberFont) {
        numbers = font();
        // Text of 10 points gets numbers of 8. This is worked out at each painting, so the numbers
        // follow a change of the text font.
        numbers.setPointSizeF(numbers.pointSizeF() * LineNumberScale);
    }
    painter.setFont(numbers);
    // Starts at the first visible line and stops below the gutter's bottom edge, so the cost
    // depends on the visible lines and not on the length of the text.
    for (QTextBlock line = firstVisibleBlock(); line.isValid(); line = line.next()) {
        const double top = blockBoundingGeometry(line).translated(contentOffset()).top();
        if (top > m_gutter->height())
            break;
        // The box is as high as a line of the text font, which centres the smaller number beside
        // its line. Blocks count from 0, lines from 1.
        painter.drawText(QRectF(0, top, m_gutter->width() - GutterPadding, fontMetrics().height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(line.blockNumber() + 1));
    }
}

// False tells Qt that the focus stays, and Tab then reaches the editor as an ordinary key.
bool SyntaxMemo::focusNextPrevChild(bool next) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the text edit would keep both keys for itself
    return !next && QAbstractScrollArea::focusNextPrevChild(next);
}
