#pragma once

#include <QColor>
#include <QWidget>

namespace ok {

// A white card with a rounded outline and, optionally, a coloured stripe
// down its left side, clipped to the rounded outline (a style sheet's
// border-left with a radius gives a lumpy corner).
class CardFrame : public QWidget {
    Q_OBJECT
  public:
    static constexpr int RADIUS = 10;
    static constexpr int STRIPE_WIDTH = 4;

    explicit CardFrame(QWidget* parent = nullptr, QColor stripe = QColor());

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor _stripe;
};

}  // namespace ok
