// The end of the start: the window's first paint, after which the start's guard is disarmed.
#include "firstpaint.h"

#include "startupguard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

TFirstPaintWatch::TFirstPaintWatch(QWidget* window, unsigned seconds)
    : Window(window), BeatsLeft(std::max(seconds, 1u)) {
  QCoreApplication::instance()->installEventFilter(this);
  connect(&Heartbeat, &QTimer::timeout, this, [this] {
    if (--BeatsLeft == 0)
      Finish();
    else
      startup::PutOffWatchdog(); // the loop runs: no hang so far
  });
  Heartbeat.start(1000);
}

bool TFirstPaintWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == Window) {
    QCoreApplication::instance()->removeEventFilter(this);
    // The paint and its flush to the screen are done before the loop runs again.
    QTimer::singleShot(0, this, &TFirstPaintWatch::Finish);
  }
  return false;
}

void TFirstPaintWatch::Finish() {
  QCoreApplication::instance()->removeEventFilter(this);
  Heartbeat.stop();
  startup::Disarm();
}
