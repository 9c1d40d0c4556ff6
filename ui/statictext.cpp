// A static text that reports a click: pressed and released on it with the left button.
#include "statictext.h"

#include <QMouseEvent>

void TStaticText::mousePressEvent(QMouseEvent* event) {
  Pressed = event->button() == Qt::LeftButton;
  event->accept();
}

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = Pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
  Pressed = false;
  event->accept();
  if (click)
    Q_EMIT clicked();
}
