/*
 * Paints a switch on top of QAbstractButton, which handles clicks, keys and the checked state;
 * paintEvent() only reads that state. sizeHint() reserves the width that the painting uses, from
 * the same constants.
 */
#include "toggle_switch.h"

#include <QPainter>

#include "appearance.h"
#include "palette.h"

namespace ok {
namespace {

constexpr int TRACK_WIDTH = 36;
constexpr int TRACK_HEIGHT = 20;
constexpr int KNOB_MARGIN = 3;
constexpr int TEXT_GAP = 10;

}  // namespace

ToggleSwitch::ToggleSwitch(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    // A plain QAbstractButton is not checkable, and without this a click would never flip the
    // switch.
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
}

QSize ToggleSwitch::sizeHint() const {
    const QFontMetrics metrics(font());
    return {TRACK_WIDTH + TEXT_GAP + metrics.horizontalAdvance(text()) + 2,
            std::max(TRACK_HEIGHT, metrics.height()) + 4};
}

// A click on the text flips the switch as well as one on the track.
bool ToggleSwitch::hitButton(const QPoint& position) const { return rect().contains(position); }

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0.5, (height() - TRACK_HEIGHT) / 2.0, TRACK_WIDTH, TRACK_HEIGHT);
    QColor on(underMouse() ? CLR_ACCENT_H : CLR_ACCENT);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? on : QColor(CLR_BORDER));
    painter.drawRoundedRect(track, TRACK_HEIGHT / 2.0, TRACK_HEIGHT / 2.0);

    const double knob = TRACK_HEIGHT - 2.0 * KNOB_MARGIN;
    // The knob is 20 - 2 × 3 = 14 wide, so its left edge is at 3.5 when off and at 36.5 - 3 - 14 =
    // 19.5 when on.
    const double knob_x =
        isChecked() ? track.right() - KNOB_MARGIN - knob : track.left() + KNOB_MARGIN;
    painter.setBrush(QColor(CLR_ON_ACCENT));
    painter.drawEllipse(QRectF(knob_x, track.top() + KNOB_MARGIN, knob, knob));

    painter.setPen(palette().color(QPalette::WindowText));
    const QRect text_area(TRACK_WIDTH + TEXT_GAP, 0, width() - TRACK_WIDTH - TEXT_GAP, height());
    painter.drawText(text_area, Qt::AlignLeft | Qt::AlignVCenter, text());
    draw_focus_ring(painter, *this);
}

}  // namespace ok
