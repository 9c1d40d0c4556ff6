// Drives the real game's window through its frame under a window manager, with real input:
// the frame dragged out and in (no control moves or grows), no maximise on offer, and a
// minimise and restore that bring back the same board and selection. Usage:
// xwindow_frame_driver GAME SHOT; DISPLAY names a server with a window manager running.
#include "layout.h"
#include "xdriver.h"

namespace {

using xdriver::Click;
using xdriver::Drag;
using xdriver::Expect;
using xdriver::FrameExtents;
using xdriver::Grab;
using xdriver::MoveTo;
using xdriver::Until;
using xdriver::WindowGeometry;
using xdriver::Xdotool;
using xdriver::Xprop;

// The game's client window (not the frame the window manager put around it).
struct TClient {
  QString Id;
  QRect Geometry; // on the screen, menu bar included
  int MenuHeight = 0;

  QRect Area() const { // the client area under the menu bar
    return Geometry.adjusted(0, MenuHeight, 0, 0);
  }
  QPoint At(int x, int y) const { return Area().topLeft() + QPoint(x, y); }
};

// The picture of `area` once it stays the same over two looks.
QImage Settled(const std::function<QRect()>& area) {
  QImage last, now;
  Until(
      [&] {
        last = now;
        QThread::msleep(100);
        now = Grab().copy(area());
        return !last.isNull() && now == last;
      },
      10000);
  return now;
}

int DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size())
    return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  return n;
}

// Drags the frame's bottom right corner so that the window gets `size`; true when it does.
bool DragCornerTo(TClient& w, QSize size) {
  const auto [left, right, top, bottom] = FrameExtents(w.Id);
  const QPoint corner(w.Geometry.right() + 1 + right / 2, w.Geometry.bottom() + 1 + bottom / 2);
  Drag(corner,
       corner + QPoint(size.width() - w.Geometry.width(), size.height() - w.Geometry.height()));
  const bool sized = Until([&] { return (w.Geometry = WindowGeometry(w.Id)).size() == size; });
  QThread::msleep(200);
  w.Geometry = WindowGeometry(w.Id);
  return sized;
}

bool Iconic(const TClient& w) {
  return Xprop(w.Id, "WM_STATE").contains(QLatin1String("Iconic"));
}

bool RedCell(const TClient& w, int row, int col) {
  const QColor c(Grab().pixel(w.At(layout::CellLeft(col) + 15, layout::CellTop(row) + 30)));
  return c.rgb() == qRgb(0xFF, 0, 0);
}

} // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::printf("usage: xwindow_frame_driver GAME SHOT\n");
    return 2;
  }
  QProcess game;
  game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  if (!xdriver::StartGame(game, argv[1]))
    return 1;
  TClient w{xdriver::VisibleWindowId(), {}};
  w.Geometry = WindowGeometry(w.Id);
  w.MenuHeight = w.Geometry.height() - layout::ClientHeight;
  const QSize designed = w.Geometry.size();
  const QImage before = Settled([&] { return w.Area(); });
  before.save(QString::fromLocal8Bit(argv[2]));
  const auto [left, right, top, bottom] = FrameExtents(w.Id);
  Expect(top > 0, QStringLiteral("a frame of the window manager around the window (%1, %2, %3, %4)")
                      .arg(left)
                      .arg(right)
                      .arg(top)
                      .arg(bottom));

  // What the window manager offers: resize and minimise, never maximise.
  const QString actions = Xprop(w.Id, "_NET_WM_ALLOWED_ACTIONS");
  Expect(actions.contains(QLatin1String("_NET_WM_ACTION_RESIZE")) &&
             actions.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")),
         QStringLiteral("the frame offers resize and minimise"));
  Expect(!actions.contains(QLatin1String("MAXIMIZE")),
         QStringLiteral("the frame offers no maximise: %1").arg(actions.section('=', 1)));
  // A double click on the title bar maximises a window that allows it.
  MoveTo({w.Geometry.center().x(), w.Geometry.y() - top / 2});
  Xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
  QThread::msleep(700);
  w.Geometry = WindowGeometry(w.Id);
  Expect(w.Geometry.size() == designed,
         QStringLiteral("a double click on the title bar leaves the size %1 x %2")
             .arg(w.Geometry.width())
             .arg(w.Geometry.height()));

  // The frame dragged out: the window grows, what was there stays as it was.
  const bool grew = DragCornerTo(w, designed + QSize(160, 120));
  Expect(grew, QStringLiteral("dragging the frame out grows the window to %1 x %2")
                   .arg(w.Geometry.width())
                   .arg(w.Geometry.height()));
  const QImage grown =
      Settled([&] { return QRect(w.Area().topLeft(), before.size()).intersected(w.Area()); });
  Expect(DifferentPixels(grown, before) == 0,
         QStringLiteral("no control moves or grows in the larger window (%1 pixels differ)")
             .arg(DifferentPixels(grown, before)));

  // And in, below the designed size: what is still seen is unchanged.
  const QSize smaller = designed - QSize(240, 180);
  const bool shrank = DragCornerTo(w, smaller);
  Expect(shrank, QStringLiteral("dragging the frame in shrinks the window to %1 x %2")
                     .arg(w.Geometry.width())
                     .arg(w.Geometry.height()));
  const QImage shrunk = Settled([&] { return w.Area(); });
  const QImage part = before.copy(QRect(QPoint(0, 0), shrunk.size()));
  Expect(shrunk.height() == layout::ClientHeight - 180 && DifferentPixels(shrunk, part) == 0,
         QStringLiteral("no control moves in the smaller window (%1 pixels differ)")
             .arg(DifferentPixels(shrunk, part)));
  const bool back = DragCornerTo(w, designed);
  Expect(back, QStringLiteral("dragged back to the designed size"));

  // A selected cell, then minimise and restore by the window manager's keys.
  Click(w.At(layout::CellLeft(3) + 15, layout::CellTop(2) + 30));
  Expect(Until([&] { return RedCell(w, 2, 3); }), QStringLiteral("a clicked cell turns red"));
  MoveTo(w.At(layout::ClientWidth - 20, layout::ClientHeight - 20)); // off every control
  const QImage selected = Settled([&] { return w.Area(); });
  Xdotool({"key", "alt+F9"});
  Expect(Until([&] { return Iconic(w); }), QStringLiteral("alt+F9 minimises the window"));
  QThread::msleep(300);
  Xdotool({"key", "alt+Tab"});
  Expect(Until([&] { return !Iconic(w); }), QStringLiteral("alt+Tab restores it"));
  w.Geometry = WindowGeometry(w.Id);
  QImage restored;
  Until([&] { return (restored = Grab().copy(w.Area())) == selected; });
  Expect(DifferentPixels(restored, selected) == 0,
         QStringLiteral("the same board and selection after the restore (%1 pixels differ)")
             .arg(DifferentPixels(restored, selected)));
  const QRect four = layout::ButtonPlaces[3].Place;
  Click(w.At(four.center().x(), four.center().y()));
  const QRect cell(w.At(layout::CellLeft(3), layout::CellTop(2)), QSize(60, 60));
  Expect(Until([&] {
           const QImage now = Grab().copy(cell);
           int dark = 0;
           for (int y = 10; y < 50; ++y)
             for (int x = 5; x < 55; ++x)
               dark += qGray(now.pixel(x, y)) < 100 ? 1 : 0;
           return dark > 20;
         }),
         QStringLiteral("the number button 4 then writes into the cell selected before"));

  game.terminate();
  if (!game.waitForFinished(5000))
    game.kill();
  return xdriver::Finish();
}
