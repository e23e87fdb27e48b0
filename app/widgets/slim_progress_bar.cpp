#include "slim_progress_bar.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "palette.h"

namespace ok {

SlimProgressBar::SlimProgressBar(QWidget* parent, int height, int radius)
    : QWidget(parent), _radius(radius) {
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SlimProgressBar::set_value(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction == _fraction) return;
    _fraction = fraction;
    update();
}

QSize SlimProgressBar::sizeHint() const { return {200, height()}; }

void SlimProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF track = rect();
    QPainterPath outline;
    outline.addRoundedRect(track, _radius, _radius);
    painter.fillPath(outline, QColor(CLR_BORDER));
    if (_fraction <= 0.0) return;
    // The fill is a rounded bar of its own, clipped to the track's outline,
    // so even a sliver keeps the track's round left end.
    painter.setClipPath(outline);
    QRectF fill = track;
    fill.setWidth(track.width() * _fraction);
    QPainterPath filled;
    const double radius = std::min<double>(_radius, fill.width() / 2.0);
    filled.addRoundedRect(fill, radius, _radius);
    painter.fillPath(filled, QColor(CLR_ACCENT));
}

}  // namespace ok
