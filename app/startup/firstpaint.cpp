// The end of the start: the window's first paint, after which the start's guard is disarmed.
#include "firstpaint.h"

#include "startupguard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

TFirstPaintWatch::TFirstPaintWatch(QWidget* window, unsigned seconds)
    : Window(window), Seconds(seconds) {
  QCoreApplication::instance()->installEventFilter(this);
  connect(&Heartbeat, &QTimer::timeout, this, &TFirstPaintWatch::Beat);
  Heartbeat.start(1000);
}

bool TFirstPaintWatch::eventFilter(QObject* watched, QEvent* event) {
  if (!Painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == Window) {
    Painted = true;
    // The paint and its flush to the screen are done before the loop runs again.
    QTimer::singleShot(0, this, &TFirstPaintWatch::Finish);
  }
  return false;
}

// The loop runs: no hang so far.
void TFirstPaintWatch::Beat() {
  if (++Beats >= Seconds)
    Finish();
  else
    startup::PutOffWatchdog();
}

void TFirstPaintWatch::Finish() {
  if (Done)
    return;
  Done = true;
  QCoreApplication::instance()->removeEventFilter(this);
  Heartbeat.stop();
  startup::Disarm();
}
