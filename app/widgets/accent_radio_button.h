#pragma once

#include <QRadioButton>

namespace ok {

// A radio button whose circle is painted in the palette's colours: accent
// when selected, the hover accent under the mouse, the border grey otherwise.
// (Styling a radio button with a style sheet would drop its circle.)
class AccentRadioButton : public QRadioButton {
    Q_OBJECT
  public:
    explicit AccentRadioButton(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};

}  // namespace ok
