// Places a window again by its whole frame once the window manager has put one around it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

class TFramePlacement : public QObject {
  Q_OBJECT
public:
  // Watches `window` until its frame is known, then moves it once, so that the frame stands
  // at `designed` or as near to it as fits; it ends itself then.
  TFramePlacement(QWidget* window, QPoint designed);

  // The available area of the screen that holds `designed`, or of the primary screen; empty
  // when there is no screen.
  static QRect Area(QPoint designed);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool Framed() const; // shown, with a frame of the window manager around it
  void PlaceByFrame();

  QWidget* Window;
  QPoint Designed;
  bool Painted = false;
  bool Scheduled = false;
};
