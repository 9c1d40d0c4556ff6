// A static text that reports a click (pressed and released on it with the left button) and,
// as a board cell, tells assistive tools its place and whether it is selected.
#include "statictext.h"

#include <QMouseEvent>

void TStaticText::SetCellPlace(QWidget* table, int32_t row, int32_t col) {
  Table = table;
  Row = row;
  Col = col;
}

void TStaticText::SetSelected(bool selected) {
  Selected = selected;
}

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
