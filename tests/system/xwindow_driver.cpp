// Drives the real game in an X server with real input events (xdotool) and checks what
// a player sees on screenshots. Usage: xwindow_driver GAME SHOT; DISPLAY names the server.
#include "layout.h"
#include "xdriver.h"

#include <QFile>
#include <algorithm>
#include <vector>

namespace {

using xdriver::Expect;
using xdriver::Grab;
using xdriver::Until;
using xdriver::Xdotool;

// Polls the screen until `ready` holds; returns that picture, or nothing when the time runs out.
std::optional<QImage> WaitFor(const std::function<bool(const QImage&)>& ready, int ms = 10000) {
  QImage shot;
  if (Until([&] { return ready(shot = Grab()); }, ms))
    return shot;
  return std::nullopt;
}

struct TWindow {
  int X, Y, Width, Height;
  explicit TWindow(const QRect& r) : X(r.x()), Y(r.y()), Width(r.width()), Height(r.height()) {}
  int MenuHeight() const { return Height - layout::ClientHeight; }
  QPoint Client(int x, int y) const { return {X + x, Y + MenuHeight() + y}; }
};

// The sizes of the pictures in a window's icon property, as a window manager reads them.
std::vector<int> IconSizes(const QString& id) {
  QProcess xprop;
  // -len: xprop shows only the first 250,000 bytes of a property unless told more.
  xprop.start(QStringLiteral("xprop"),
              {"-len", "16777216", "-id", id, "-notype", "32c", "_NET_WM_ICON"});
  xprop.waitForFinished(10000);
  const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
  const QStringList words = text.section('=', 1).split(',', Qt::SkipEmptyParts);
  std::vector<int> sizes;
  // Each picture: width, height, then width x height pixels.
  for (qsizetype at = 0; at + 1 < words.size();) {
    const int width = words[at].trimmed().toInt(), height = words[at + 1].trimmed().toInt();
    if (width <= 0 || width != height)
      return {}; // not a square picture: the property is not what the game set
    sizes.push_back(width);
    at += 2 + qsizetype{width} * height;
  }
  std::sort(sizes.begin(), sizes.end());
  return sizes;
}

void Click(QPoint p) {
  Xdotool({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
  Xdotool({"click", "1"});
}

QRgb At(const QImage& img, QPoint p) {
  return img.pixel(p) & 0xFFFFFF;
}

// Dark pixels (a digit) in the text band of a cell.
int DarkPixels(const QImage& img, const TWindow& w, int row, int col) {
  int dark = 0;
  for (int y = 10; y < 50; ++y) {
    for (int x = 5; x < 55; ++x) {
      const QColor c(img.pixel(w.Client(layout::CellLeft(col) + x, layout::CellTop(row) + y)));
      if (c.red() < 100 && c.green() < 100 && c.blue() < 100)
        ++dark;
    }
  }
  return dark;
}

// Clicks the menu bar's first title and waits for its popup, a second window of the game.
bool OpenPuzzleMenu(const QProcess& game, const TWindow& w) {
  const QString pid = QString::number(game.processId());
  auto windows = [&] {
    return Xdotool({"search", "--onlyvisible", "--pid", pid}).split('\n').size();
  };
  // A popup that was just closed may take a moment to leave the screen.
  if (!Until([&] { return windows() == 1; }))
    return false;
  Click({w.X + 20, w.Y + w.MenuHeight() / 2});
  if (!Until([&] { return windows() > 1; }))
    return false;
  QThread::msleep(100); // let it finish painting
  return true;
}

QPoint Inside(const TWindow& w, int row, int col) {
  return w.Client(layout::CellLeft(col) + 15, layout::CellTop(row) + 30);
}

// Cells that are not white and empty inside a black outline.
int BadCells(const QImage& img, const TWindow& w) {
  int bad = 0;
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 6; ++c) {
      const int x = layout::CellLeft(c), y = layout::CellTop(r);
      const bool ok = At(img, w.Client(x, y + 50)) == 0 && At(img, w.Client(x + 15, y)) == 0 &&
                      At(img, w.Client(x + 59, y + 50)) == 0 &&
                      At(img, w.Client(x + 15, y + 59)) == 0 &&
                      At(img, Inside(w, r, c)) == 0xFFFFFF && DarkPixels(img, w, r, c) == 0;
      bad += ok ? 0 : 1;
    }
  }
  return bad;
}

// Pure blue pixels on the board: the clue marks.
int BluePixels(const QImage& img, const TWindow& w) {
  int blue = 0;
  for (int y = layout::CellTop(0); y < layout::CellTop(6); ++y)
    for (int x = layout::CellLeft(0); x < layout::CellLeft(6); ++x)
      blue += At(img, w.Client(x, y)) == 0x0000FF ? 1 : 0;
  return blue;
}

bool BoardReady(const QImage& img, const TWindow& w) {
  return BadCells(img, w) == 0 && BluePixels(img, w) > 100;
}

} // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::printf("usage: xwindow_driver GAME SHOT\n");
    return 2;
  }
  QProcess game;
  QElapsedTimer launch;
  launch.start();
  game.setProcessChannelMode(QProcess::ForwardedErrorChannel); // its complaints show in the log
  const auto window = xdriver::StartGame(game, argv[1]);
  if (!window)
    return 1;
  const TWindow w(*window);
  // The screen is black where nothing is painted yet, so only a whole board counts as painted.
  const auto first = WaitFor([&](const QImage& img) { return BoardReady(img, w); });
  const qint64 paintedMs = launch.elapsed();
  const QImage shot = first ? *first : Grab();
  const int badCells = BadCells(shot, w), blue = BluePixels(shot, w);
  QFile status(QStringLiteral("/proc/%1/status").arg(game.processId()));
  QString rss;
  if (status.open(QIODevice::ReadOnly))
    for (const QString& line : QString::fromLatin1(status.readAll()).split('\n'))
      if (line.startsWith("VmRSS:"))
        rss = line.mid(6).trimmed();
  if (first)
    std::printf("info: first painted window after %lld ms; resident memory %s\n", paintedMs,
                qPrintable(rss));

  Expect(w.X == layout::WindowLeft && w.Y == layout::WindowTop,
         QStringLiteral("window at (%1, %2)").arg(w.X).arg(w.Y));
  Expect(w.Width == layout::ClientWidth && w.MenuHeight() > 10 && w.MenuHeight() < 60,
         QStringLiteral("client area %1 x %2 below a menu bar of %3")
             .arg(w.Width)
             .arg(layout::ClientHeight)
             .arg(w.MenuHeight()));
  shot.copy(QRect(w.X, w.Y, w.Width, w.Height)).save(QString::fromLocal8Bit(argv[2]));

  Expect(badCells == 0,
         QStringLiteral("36 white, empty cells with black outlines (%1 wrong)").arg(badCells));
  const std::vector<int> iconSizes = IconSizes(xdriver::VisibleWindowId());
  QStringList sizeTexts;
  for (const int size : iconSizes)
    sizeTexts << QString::number(size);
  Expect(iconSizes == std::vector<int>{16, 32, 48, 64, 128, 256},
         QStringLiteral("the window carries the icon in six sizes (%1)").arg(sizeTexts.join(", ")));
  Expect(blue > 100, QStringLiteral("blue clue marks on the board (%1 pixels)").arg(blue));
  if (!first) {
    game.kill();
    return 1;
  }

  Click(Inside(w, 2, 3));
  Expect(
      WaitFor([&](const QImage& img) { return At(img, Inside(w, 2, 3)) == 0xFF0000; }).has_value(),
      "a clicked cell turns red");

  const QRect four = layout::ButtonPlaces[3].Place;
  Click(w.Client(four.center().x(), four.center().y()));
  Expect(WaitFor([&](const QImage& img) { return DarkPixels(img, w, 2, 3) > 20; }).has_value(),
         "the number button 4 writes a digit into the red cell");

  // Puzzle > New through the menu bar: the board is white and empty again.
  Expect(OpenPuzzleMenu(game, w), "the Puzzle menu opens");
  Click({w.X + 30, w.Y + w.MenuHeight() + 14});
  Expect(WaitFor([&](const QImage& img) {
           return At(img, Inside(w, 2, 3)) == 0xFFFFFF && DarkPixels(img, w, 2, 3) == 0;
         }).has_value(),
         "Puzzle > New from the menu gives a fresh board");

  // Puzzle > Exit ends the program.
  Expect(OpenPuzzleMenu(game, w), "the Puzzle menu opens again");
  Click({w.X + 30, w.Y + w.MenuHeight() + 14 + 28});
  const bool ended = game.waitForFinished(5000);
  Expect(ended && game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0,
         QStringLiteral("Puzzle > Exit ends the program (exit status %1)").arg(game.exitCode()));
  if (!ended)
    game.kill();

  return xdriver::Finish();
}
