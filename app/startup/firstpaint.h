// The end of the start: the window's first paint, after which the start's guard is disarmed.
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Watches a shown window until it has painted itself once, then disarms the start's guard:
// a failure on the way to the first paint (a glyph that cannot be loaded for want of memory)
// still ends in one line. While the event loop runs, the watchdog is put off, and a window
// that the desktop keeps hidden ends the start after `seconds` all the same.
class TFirstPaintWatch : public QObject {
public:
  TFirstPaintWatch(QWidget* window, unsigned seconds);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Beat();
  void Finish();

  QWidget* Window;
  unsigned Seconds;
  unsigned Beats = 0;
  bool Painted = false;
  bool Done = false;
  QTimer Heartbeat;
};
