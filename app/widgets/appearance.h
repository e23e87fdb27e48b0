#pragma once

class QApplication;
class QWidget;
class QPainter;
class QString;

namespace ok {

// Light appearance with a blue accent, the palette's colours and the
// "Segoe UI" family (or the closest installed one) for all text. Call once,
// before any window exists.
void apply_appearance(QApplication& application);

// Paints the widget's background in `colour` (a palette colour name).
void fill_background(QWidget& widget, const char* colour);

// Sets the window icon from a data file of the resource base, when it can be
// read; otherwise leaves the window without one.
void set_window_icon_if_present(QWidget& window, const QString& file_name);

// Marks `widget` as the one the keyboard acts on, when it is, with a
// dotted ring around it (the controls that paint themselves).
void draw_focus_ring(QPainter& painter, const QWidget& widget);

}  // namespace ok
