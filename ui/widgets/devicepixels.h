// Whole device pixels for painting that must stay crisp at fractional scales.
#pragma once

#include <QRect>
#include <QTransform>
#include <algorithm>

// A widget's logical rectangle in device pixels, its edges rounded as the widget's clip is,
// so that neighbours share their edges at any scale.
inline QRect DeviceRect(const QTransform& toDevice, const QRectF& logical) {
  const QPoint topLeft = toDevice.map(logical.topLeft()).toPoint();
  const QPoint bottomRight = toDevice.map(logical.bottomRight()).toPoint();
  return QRect(topLeft, bottomRight - QPoint(1, 1));
}

// A 1-pixel line at scale 1, as many whole device pixels as the scale rounds to elsewhere.
inline int DeviceLineWidth(qreal devicePixelRatio) {
  return std::max(1, qRound(devicePixelRatio));
}
