// The end of the start: the window's first paint, after which its guards are lifted.
#include "startupend.h"

#include "openapplication.h"
#include "startupguard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

TStartupEnd::TStartupEnd(QWidget* window, unsigned seconds) : Window(window), Seconds(seconds) {
  QCoreApplication::instance()->installEventFilter(this);
  connect(&Heartbeat, &QTimer::timeout, this, &TStartupEnd::Beat);
  Heartbeat.start(1000);
}

bool TStartupEnd::eventFilter(QObject* watched, QEvent* event) {
  if (!Painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == Window) {
    Painted = true;
    // The paint and its flush to the screen are done before the loop runs again.
    QTimer::singleShot(0, this, &TStartupEnd::Finish);
  }
  return false;
}

// The loop runs: no hang so far.
void TStartupEnd::Beat() {
  if (++Beats >= Seconds)
    Finish();
  else
    ExtendStartupGuard(Seconds);
}

void TStartupEnd::Finish() {
  if (Done)
    return;
  Done = true;
  QCoreApplication::instance()->removeEventFilter(this);
  Heartbeat.stop();
  EndStartup();
  DisarmStartupGuard();
}
