// The end of the start: the window's first paint, after which the start's guard is disarmed.
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Disarms the start's guard once a shown window has painted: a failure on the way to the
// first paint (a glyph that cannot be loaded for want of memory) still ends in one line.
// While the event loop runs, the watchdog is put off; a window that the desktop keeps hidden
// ends the start after `seconds` all the same.
class TFirstPaintWatch : public QObject {
public:
  TFirstPaintWatch(QWidget* window, unsigned seconds);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Finish();

  QWidget* Window;
  unsigned BeatsLeft;
  QTimer Heartbeat;
};
