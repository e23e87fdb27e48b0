/*
 * Paints the circle, dot, text and focus ring by hand, while QRadioButton keeps the checked state
 * and the exclusive choice. sizeHint() and paintEvent() use the same constants, so a change to one
 * layout has to suit both.
 */
#include "accent_radio_button.h"

#include <QPainter>

#include "appearance.h"
#include "palette.h"

namespace ok {
namespace {

constexpr int CIRCLE = 16;
constexpr int TEXT_GAP = 8;

}  // namespace

AccentRadioButton::AccentRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

QSize AccentRadioButton::sizeHint() const {
    const QFontMetrics metrics(font());
    return {CIRCLE + TEXT_GAP + metrics.horizontalAdvance(text()) + 2,
            std::max(CIRCLE, metrics.height()) + 2};
}

// The base class takes its clickable area from the style, which knows nothing of this painting;
// here the whole widget counts.
bool AccentRadioButton::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

void AccentRadioButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 14-pixel circle in the 16-pixel slot leaves room for the outer half of the 1.6-pixel pen.
    const QRectF circle(1.0, (height() - CIRCLE) / 2.0 + 0.5, CIRCLE - 2.0, CIRCLE - 2.0);
    const QColor accent(underMouse() ? CLR_ACCENT_H : CLR_ACCENT);
    painter.setBrush(QColor(CLR_SURFACE));
    painter.setPen(QPen(isChecked() || underMouse() ? accent : QColor(CLR_BORDER), 1.6));
    painter.drawEllipse(circle);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(circle.adjusted(3.5, 3.5, -3.5, -3.5));
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(CIRCLE + TEXT_GAP, 0, width() - CIRCLE - TEXT_GAP, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
    draw_focus_ring(painter, *this);
}

}  // namespace ok
