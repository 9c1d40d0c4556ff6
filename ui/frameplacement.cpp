// Places a window again by its whole frame once the window manager has put one around it.
#include "frameplacement.h"

#include "layout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

TFramePlacement::TFramePlacement(QWidget* window, QPoint designed)
    : QObject(window), Window(window), Designed(designed) {
  window->installEventFilter(this);
}

QRect TFramePlacement::Area(QPoint designed) {
  QScreen* screen = QGuiApplication::screenAt(designed);
  if (!screen)
    screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

bool TFramePlacement::eventFilter(QObject* watched, QEvent* event) {
  // The window manager frames the window as it maps it, and may give it another size before
  // showing it; the first paint in the frame comes after all of that. A manager that frames
  // the window later moves it into the frame. Without a window manager, or under one that
  // draws no frame, the window stays where it was put.
  if (watched != Window)
    return false;
  const QEvent::Type type = event->type();
  Painted = Painted || type == QEvent::Paint;
  if (Painted && !Scheduled &&
      (type == QEvent::Paint || type == QEvent::Move || type == QEvent::Resize) && Framed()) {
    Scheduled = true;
    QTimer::singleShot(0, this, &TFramePlacement::PlaceByFrame);
  }
  return QObject::eventFilter(watched, event);
}

bool TFramePlacement::Framed() const {
  const QWindow* handle = Window->windowHandle();
  return Window->isVisible() && handle && !handle->frameMargins().isNull();
}

void TFramePlacement::PlaceByFrame() {
  // Once only: where the player moves the window later, it stays.
  Window->removeEventFilter(this);
  deleteLater();
  const QRect frame = Window->frameGeometry();
  const QRect area = Area(Designed);
  if (area.isEmpty())
    return;
  const QPoint fitted = layout::FittedTopLeft(Designed, frame.size(), area);
  if (fitted != frame.topLeft())
    Window->move(fitted);
}
