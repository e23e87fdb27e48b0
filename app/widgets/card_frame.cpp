/*
 * Paints a card in layers, surface, optional stripe, then outline, so the border lies over both
 * fills.
 */
#include "card_frame.h"

#include <QPainter>
#include <QPainterPath>

#include "palette.h"

namespace ok {

CardFrame::CardFrame(QWidget* parent, QColor stripe) : QWidget(parent), _stripe(stripe) {
    setAttribute(Qt::WA_StyledBackground, false);
}

void CardFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outline_rect = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(outline_rect, RADIUS, RADIUS);
    painter.fillPath(outline, QColor(CLR_SURFACE));
    // A default-constructed QColor is invalid and means no stripe.
    if (_stripe.isValid()) {
        painter.save();
        painter.setClipPath(outline);
        painter.fillRect(QRectF(0, 0, STRIPE_WIDTH + 0.5, height()), _stripe);
        // Drops the clip, which would otherwise cut away the outer half of the outline's pen.
        painter.restore();
    }
    painter.setPen(QPen(QColor(CLR_BORDER), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

}  // namespace ok
