// A multi-line text box whose frame stays whole at any scale: it is drawn above the text area.
#include "memo.h"

#include "devicepixels.h"
#include "memoframe.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

TMemo::TMemo(const QString& text, QWidget* parent)
    : QPlainTextEdit(text, parent), Frame(new TMemoFrame(this)) {
  // At a fractional scale the text area's edges round to whole pixels and can cover the
  // frame beneath, so the frame is painted on a see-through layer above it.
  Frame->installEventFilter(this);
}

bool TMemo::event(QEvent* event) {
  if (event->type() == QEvent::Paint)
    return true; // the frame layer paints the frame, once
  return QPlainTextEdit::event(event);
}

bool TMemo::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Frame || event->type() != QEvent::Paint)
    return QPlainTextEdit::eventFilter(watched, event);
  // The style's frame, drawn in device pixels: once per pixel of line width, each one
  // pixel further in, and the text area's background up to it where rounding left a gap.
  QPainter painter(Frame);
  const QTransform toDevice = painter.deviceTransform();
  const QRect outer = DeviceRect(toDevice, QRectF(rect()));
  const QRect text = DeviceRect(toDevice, QRectF(viewport()->geometry()));
  const int pen = DeviceLineWidth(devicePixelRatioF());
  painter.setWorldTransform(toDevice.inverted());
  const QRegion gap = QRegion(outer.adjusted(pen, pen, -pen, -pen)) - QRegion(text);
  for (const QRect& part : gap)
    painter.fillRect(part, viewport()->palette().brush(viewport()->backgroundRole()));
  QStyleOptionFrame option;
  initStyleOption(&option);
  for (int i = 0; i < pen; ++i) {
    option.rect = outer.adjusted(i, i, -i, -i);
    style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
  }
  return true;
}

void TMemo::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  Frame->setGeometry(rect());
  Frame->raise();
}
