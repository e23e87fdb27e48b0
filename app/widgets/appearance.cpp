/*
 * Sets the application-wide style, palette and font, and offers small helpers for single widgets.
 * apply_appearance() lays down the defaults that widgets inherit; fill_background() then overrides
 * one colour on one widget.
 */
#include "appearance.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

#include "palette.h"
#include "resource_base.h"

namespace ok {

void apply_appearance(QApplication& application) {
    // Fusion draws from the palette on every platform, whereas native styles may ignore parts of
    // it.
    application.setStyle(QStyleFactory::create("Fusion"));

    QPalette colours;
    // Without a colour group, setColor() covers active, inactive and disabled widgets alike.
    colours.setColor(QPalette::Window, QColor(CLR_BG));
    colours.setColor(QPalette::WindowText, QColor(CLR_TEXT));
    colours.setColor(QPalette::Base, QColor(CLR_SURFACE));
    colours.setColor(QPalette::AlternateBase, QColor(CLR_INPUT_BG));
    colours.setColor(QPalette::Text, QColor(CLR_TEXT));
    colours.setColor(QPalette::PlaceholderText, QColor(CLR_SUB));
    colours.setColor(QPalette::Button, QColor(CLR_BTN_SEC));
    colours.setColor(QPalette::ButtonText, QColor(CLR_TEXT));
    colours.setColor(QPalette::Highlight, QColor(CLR_ACCENT));
    colours.setColor(QPalette::HighlightedText, QColor(CLR_ON_ACCENT));
    colours.setColor(QPalette::ToolTipBase, QColor(CLR_SURFACE));
    colours.setColor(QPalette::ToolTipText, QColor(CLR_TEXT));
    colours.setColor(QPalette::Link, QColor(CLR_ACCENT));
    colours.setColor(QPalette::Mid, QColor(CLR_BORDER));
    application.setPalette(colours);

    // Segoe UI is the design's font; elsewhere Open Sans is the nearest in shape.
    QFont font = application.font();
    // Families are tried in this order; the size stays that of the application's font.
    font.setFamilies({"Segoe UI", "Open Sans", "Noto Sans", "DejaVu Sans"});
    application.setFont(font);
}

void fill_background(QWidget& widget, const char* colour) {
    // Without this a child widget would show its parent's background, whatever its palette says.
    widget.setAutoFillBackground(true);
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, QColor(colour));
    widget.setPalette(colours);
}

void set_window_icon_if_present(QWidget& window, const QString& file_name) {
    const QString path = icon_path(file_name);
    QImageReader reader(path);
    // A QIcon made from a path may be non-null although the file cannot be read, so the reader
    // checks first.
    if (!reader.canRead()) return;
    const QIcon icon(path);
    if (!icon.isNull()) window.setWindowIcon(icon);
}

void draw_focus_ring(QPainter& painter, const QWidget& widget) {
    if (!widget.hasFocus()) return;
    painter.save();
    painter.setPen(QPen(QColor(CLR_FOCUS), 1.0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the 1-pixel pen on the outermost pixels, so the ring is not cut
    // off.
    painter.drawRoundedRect(QRectF(widget.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3.0, 3.0);
    painter.restore();
}

}  // namespace ok
