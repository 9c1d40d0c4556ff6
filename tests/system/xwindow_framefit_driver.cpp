// Starts the real game under a window manager on a screen of a given size and scale, and
// checks that the whole frame stands where it should in the work area, stays there, and that
// every control can be pressed with real input. Usage:
// xwindow_framefit_driver GAME SHOT SCALE fit|designed; DISPLAY names a server with a window
// manager running.
#include "layout.h"
#include "xdriver.h"

#include <cmath>

namespace {

using xdriver::Click;
using xdriver::Expect;
using xdriver::Grab;
using xdriver::Until;
using xdriver::Xdotool;

QString Text(const QRect& r) {
  return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The whole frame on the screen, from the client window and the frame's widths.
QRect Frame(const QString& id) {
  const auto [left, right, top, bottom] = xdriver::FrameExtents(id);
  return xdriver::WindowGeometry(id).adjusted(-left, -top, right, bottom);
}

// Where a frame of the window's size may stand along one axis of the work area: within it,
// or at its start when longer than it.
bool Fits(int at, int extent, int from, int room) {
  return extent <= room ? at >= from && at + extent <= from + room : at == from;
}

bool Placed(const QRect& frame, const QRect& area, bool designed) {
  if (designed)
    return frame.topLeft() == QPoint(layout::WindowLeft, layout::WindowTop);
  return Fits(frame.x(), frame.width(), area.x(), area.width()) &&
         Fits(frame.y(), frame.height(), area.y(), area.height());
}

// The game's client area on the screen, in device pixels: a point of the layout is found at
// Origin + Scale * point.
struct TClient {
  QPointF Origin;
  double Scale = 1;

  QPoint At(QPointF p) const { return (Origin + Scale * p).toPoint(); }
  QPoint Centre(const QRect& place) const {
    return At(QPointF(place.center()) + QPointF(0.5, 0.5));
  }
  // The band of a cell where its digit is drawn, clear of its outline and of clue marks.
  QRect DigitBand(int row, int col) const {
    const QPointF corner(layout::CellLeft(col), layout::CellTop(row));
    return {At(corner + QPointF(8, 12)), At(corner + QPointF(52, 48)) - QPoint(1, 1)};
  }
};

QRect ButtonPlace(const char* name) {
  for (const layout::TButtonPlace& place : layout::ButtonPlaces)
    if (qstrcmp(place.Name, name) == 0)
      return place.Place;
  return {};
}

// The dark pixels (a digit) and the red ones (a selection) in a cell's digit band.
struct TCellLook {
  QImage Picture;
  int Dark = 0;
  int Red = 0;
  bool Selected() const { return Red > Picture.width() * Picture.height() / 2; }
};

TCellLook Look(const TClient& client, int row, int col) {
  TCellLook look{Grab().copy(client.DigitBand(row, col))};
  for (int y = 0; y < look.Picture.height(); ++y) {
    for (int x = 0; x < look.Picture.width(); ++x) {
      const QColor c(look.Picture.pixel(x, y));
      look.Dark += c.red() < 100 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
      look.Red += c.rgb() == qRgb(0xFF, 0, 0) ? 1 : 0;
    }
  }
  return look;
}

} // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 5) {
    std::printf("usage: xwindow_framefit_driver GAME SHOT SCALE fit|designed\n");
    return 2;
  }
  const double scale = QString::fromLocal8Bit(argv[3]).toDouble();
  const bool designed = QString::fromLocal8Bit(argv[4]) == "designed";
  const auto workArea = xdriver::XpropNumbers<4>(QStringLiteral("-root"), "_NET_WORKAREA");
  const QRect area(workArea[0], workArea[1], workArea[2], workArea[3]);
  QProcess game;
  if (!xdriver::StartGameAtScale(game, argv[1], argv[3]))
    return 1;
  const QString id = xdriver::VisibleWindowId();
  const bool framed = Until([&] { return xdriver::FrameExtents(id)[2] > 0; }, 30000);
  Expect(framed, QStringLiteral("the window manager frames the window"));

  // Placed by the whole frame, then left there: the frame does not move over two seconds.
  QRect frame = Frame(id);
  const bool placed = Until([&] { return Placed(frame = Frame(id), area, designed); }, 30000);
  std::printf("info: work area %s, scale %g, frame %s (extents %d, %d, %d, %d)\n",
              qPrintable(Text(area)), scale, qPrintable(Text(frame)), xdriver::FrameExtents(id)[0],
              xdriver::FrameExtents(id)[1], xdriver::FrameExtents(id)[2],
              xdriver::FrameExtents(id)[3]);
  if (designed)
    Expect(placed, QStringLiteral("where it fits, the frame stands at its designed (314, 8)"));
  else
    Expect(placed, QStringLiteral("the whole frame is in the work area, or at its top-left where "
                                  "it is taller or wider"));
  const QRect first = frame;
  Until([&] { return Frame(id) != first; }, 2000);
  Expect(Frame(id) == first,
         QStringLiteral("the frame stays where it was placed: %1").arg(Text(Frame(id))));

  // Every control pressed as a player would, each seen to act.
  const QRect window = xdriver::WindowGeometry(id);
  const TClient client{
      QPointF(window.x(), window.y() + window.height() - scale * layout::ClientHeight), scale};
  const QString pid = QString::number(game.processId());
  const auto windows = [&] {
    return Xdotool({"search", "--onlyvisible", "--pid", pid}).split('\n').size();
  };
  const auto boxCloses = [&] {
    Xdotool({"key", "Escape"});
    return Until([&] { return windows() == 1; });
  };
  TCellLook cell;
  Click(client.At(QPointF(layout::CellLeft(0) + 15, layout::CellTop(0) + 30)));
  Expect(Until([&] { return (cell = Look(client, 0, 0)).Selected() && cell.Dark == 0; }),
         QStringLiteral("a clicked cell is selected, empty"));
  for (int n = 0; n < 6; ++n) {
    const QImage before = cell.Picture;
    Click(client.Centre(layout::ButtonPlaces[n].Place));
    Expect(Until([&] { return (cell = Look(client, 0, 0)).Dark > 20 && cell.Picture != before; }),
           QStringLiteral("the number button %1 writes into the cell").arg(n + 1));
  }
  Click(client.Centre(ButtonPlace("btClear")));
  Expect(Until([&] { return (cell = Look(client, 0, 0)).Dark == 0 && cell.Selected(); }),
         QStringLiteral("Clear empties the selected cell"));
  Click(client.Centre(ButtonPlace("bt2")));
  Expect(Until([&] { return Look(client, 0, 0).Dark > 20; }), QStringLiteral("2 is written"));
  Click(client.Centre(ButtonPlace("btClearAll")));
  Expect(Until([&] { return Look(client, 0, 0).Dark == 0; }),
         QStringLiteral("Clear all empties the board"));
  Click(client.Centre(ButtonPlace("btDone")));
  const bool box = Until([&] { return windows() >= 2; });
  Expect(box, QStringLiteral("Done shows its box"));
  if (box)
    Expect(boxCloses(), QStringLiteral("the box closes"));
  Click(client.Centre(ButtonPlace("btShow")));
  Expect(Until([&] { return Look(client, 0, 0).Dark > 20; }),
         QStringLiteral("Show reveals the solution"));
  // The menu bar lies above the client area; its first title is at its left.
  Click(client.At(QPointF(15, -10)));
  const bool menu = Until([&] { return windows() >= 2; });
  Expect(menu, QStringLiteral("a click on Puzzle opens its menu"));
  if (menu)
    Expect(boxCloses(), QStringLiteral("the menu closes"));
  Grab().save(QString::fromLocal8Bit(argv[2]));

  // Placed once: the frame dragged by its title bar towards the middle of the screen stays
  // where it is let go.
  const QRect placedFrame = Frame(id);
  const QPoint towards(placedFrame.center().x() > area.center().x() ? -40 : 40,
                       placedFrame.center().y() > area.center().y() ? -40 : 40);
  const QPoint title(placedFrame.center().x(), placedFrame.y() + xdriver::FrameExtents(id)[2] / 2);
  xdriver::Drag(title, title + towards);
  // The window manager may still follow the last motions: the frame is read once it has
  // stood still for a moment.
  QRect dragged = Frame(id);
  Until([&] {
    const QRect before = dragged;
    QThread::msleep(300);
    return (dragged = Frame(id)) == before && dragged.topLeft() != placedFrame.topLeft();
  });
  Expect(dragged.topLeft() != placedFrame.topLeft(),
         QStringLiteral("the frame's title bar drags the window"));
  Until([&] { return Frame(id) != dragged; }, 2000);
  Expect(Frame(id) == dragged,
         QStringLiteral("the dragged window stays where it is let go: %1, moved from %2")
             .arg(Text(Frame(id)), Text(placedFrame)));
  game.kill();
  game.waitForFinished(5000);
  return xdriver::Finish();
}
