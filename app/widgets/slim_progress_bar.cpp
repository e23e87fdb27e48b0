/*
 * Draws a thin bar from one stored fraction and reports it to assistive tools. set_value() clamps
 * and stores the fraction, asks for a repaint and announces changes of whole percent. The
 * accessible object keeps no copy: it reads the fraction back through value() when asked. The
 * first bar built installs the factory through which Qt creates that object.
 */
#include "slim_progress_bar.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "palette.h"

namespace ok {
namespace {

// The bar as a screen reader knows a progress bar: its role, and its
// value in percent, read only.
class AccessibleSlimBar : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit AccessibleSlimBar(SlimProgressBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The value interface is a second base class at its own address, so the cast must come
        // before the conversion to void*.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return QString("%1%").arg(percent());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return percent(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    int percent() const {
        return static_cast<int>(
            std::lround(static_cast<SlimProgressBar*>(widget())->value() * 100.0));
    }
};

// Qt offers an object's class names to the installed factories; returning nullptr leaves the
// object to others. The name comes from the meta-object, so it includes the namespace.
QAccessibleInterface* accessible_slim_bar(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(SlimProgressBar::staticMetaObject.className()) &&
        object->isWidgetType())
        return new AccessibleSlimBar(static_cast<SlimProgressBar*>(object));
    return nullptr;
}

}  // namespace

SlimProgressBar::SlimProgressBar(QWidget* parent, int height, int radius)
    : QWidget(parent), _radius(radius) {
    // A function-local static runs its initialiser once, however many bars are built.
    static const bool installed = [] {
        QAccessible::installFactory(&accessible_slim_bar);
        return true;
    }();
    (void)installed;
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SlimProgressBar::set_value(double fraction) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction == _fraction) return;
    // From 0.501 to 0.504 both round to 50 and the bar only repaints; from 0.504 to 0.506 the
    // percent goes from 50 to 51 and is announced.
    const bool moved = std::lround(fraction * 100.0) != std::lround(_fraction * 100.0);
    // Stored before the event goes out, because a listener may ask for the current value while
    // handling it.
    _fraction = fraction;
    update();
    // (A screen reader hears each whole percent, not every step.)
    if (moved) {
        QAccessibleValueChangeEvent event(this, static_cast<int>(std::lround(fraction * 100.0)));
        QAccessible::updateAccessibility(&event);
    }
}

// The width is only a suggestion, as the bar expands; the height is the fixed one.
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
    // (A right-to-left window's bar fills from the right.)
    if (layoutDirection() == Qt::RightToLeft) fill.moveRight(track.right());
    QPainterPath filled;
    // The horizontal radius may not exceed half the fill: at 1% of 200 pixels the fill is 2 wide,
    // so it is 1, while the vertical radius stays whole.
    const double radius = std::min<double>(_radius, fill.width() / 2.0);
    filled.addRoundedRect(fill, radius, _radius);
    painter.fillPath(filled, QColor(CLR_ACCENT));
}

}  // namespace ok
