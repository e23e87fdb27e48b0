#pragma once

#include <QAbstractButton>

namespace ok {

// An on/off switch with its text to the right: a rounded track, grey when
// off and accent-coloured when on, with a white knob that moves across.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
  public:
    explicit ToggleSwitch(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};

}  // namespace ok
