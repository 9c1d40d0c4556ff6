// A board cell's background: a filled rectangle with a black outline, 1 pixel at scale 1.
#include "shape.h"

#include "devicepixels.h"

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
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Painted in device pixels: the edges are rounded to whole pixels as the widget's clip is,
  // so neighbouring cells meet without gap or overlap at any scale, and the outline is the
  // scale's whole number of pixels wide, the same on every side.
  const QTransform toDevice = painter.deviceTransform();
  const QRect device = DeviceRect(toDevice, QRectF(rect()));
  const int pen = DeviceLineWidth(devicePixelRatioF());
  painter.setWorldTransform(toDevice.inverted());
  painter.fillRect(device, Qt::black);
  painter.fillRect(device.adjusted(pen, pen, -pen, -pen), Brush);
}
