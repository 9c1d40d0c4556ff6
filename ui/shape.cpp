// A board cell's background: a filled rectangle with a 1-pixel black outline.
#include "shape.h"

#include <QPainter>

TShape::TShape(QWidget* parent) : QWidget(parent) {
  // The cell texts above take the clicks; the shape only shows the colour.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TShape::SetBrushColor(const QColor& color) {
  if (Brush == color)
    return;
  Brush = color;
  update();
  Q_EMIT BrushColorChanged(color);
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Brush);
  painter.setPen(QPen(Qt::black, 0)); // cosmetic: one device pixel, inside the rectangle
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
