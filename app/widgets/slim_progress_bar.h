#pragma once

#include <QWidget>

namespace ok {

// A thin progress bar, rounded at both ends at every value (a style sheet's
// chunk turns square when it is narrower than its radius).
class SlimProgressBar : public QWidget {
    Q_OBJECT
  public:
    explicit SlimProgressBar(QWidget* parent = nullptr, int height = 8, int radius = 4);

    // A fraction from 0.0 to 1.0; values outside are clamped.
    void set_value(double fraction);
    double value() const { return _fraction; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double _fraction = 0.0;
    int _radius;
};

}  // namespace ok
