// A static text that reports a click: pressed and released on it with the left button.
#pragma once

#include <QLabel>

class TStaticText : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;

Q_SIGNALS:
  void clicked();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  bool Pressed = false;
};
