// Starts the real game on a screen of a given size and scale and checks that the window
// stands where it should and that its lowest controls can be pressed. Usage:
// xwindow_fit_driver GAME SHOT SCALE fit|designed; DISPLAY names the server.
#include "layout.h"
#include "xdriver.h"

#include <cmath>

namespace {

using xdriver::Expect;
using xdriver::Xdotool;

void Click(QPointF p) {
  Xdotool({"mousemove", "--sync", QString::number(std::lround(p.x())),
           QString::number(std::lround(p.y()))});
  Xdotool({"click", "1"});
}

// Dark pixels (a digit) in the text band of cell (0, 0), the client area's origin given.
int DarkInFirstCell(const QImage& img, QPointF client, double scale) {
  int dark = 0;
  for (int y = 12; y < 48; ++y) {
    for (int x = 8; x < 52; ++x) {
      const QColor c(img.pixel(QPointF(client.x() + scale * (layout::CellLeft(0) + x),
                                       client.y() + scale * (layout::CellTop(0) + y))
                                   .toPoint()));
      dark += c.red() < 100 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
    }
  }
  return dark;
}

} // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 5) {
    std::printf("usage: xwindow_fit_driver GAME SHOT SCALE fit|designed\n");
    return 2;
  }
  const double scale = QString::fromLocal8Bit(argv[3]).toDouble();
  const bool designed = QString::fromLocal8Bit(argv[4]) == "designed";
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QProcess game;
  const auto window = xdriver::StartGameAtScale(game, argv[1], argv[3]);
  if (!window)
    return 1;
  const QRect w = *window;
  std::printf("info: screen %d x %d, scale %g, window %d x %d at (%d, %d)\n", screen.width(),
              screen.height(), scale, w.width(), w.height(), w.x(), w.y());
  if (designed) {
    Expect(w.topLeft() == QPoint(layout::WindowLeft, layout::WindowTop),
           QStringLiteral("where it fits, the window stands at its designed (314, 8)"));
  } else if (w.height() <= screen.height()) {
    Expect(screen.contains(w), QStringLiteral("the whole window is on the screen"));
  } else {
    Expect(w.y() == 0 && w.x() >= 0 && w.right() <= screen.right(),
           QStringLiteral("a window taller than the screen stands at its top, within its width"));
  }
  // Every control of the layout lies on the screen.
  const QPointF client(w.x(), w.y() + w.height() - scale * layout::ClientHeight);
  const auto onScreen = [&](const QRect& place) {
    const QRectF scaled(client.x() + scale * place.x(), client.y() + scale * place.y(),
                        scale * place.width(), scale * place.height());
    return QRectF(screen).contains(scaled);
  };
  for (const layout::TButtonPlace& place : layout::ButtonPlaces)
    Expect(onScreen(place.Place), QStringLiteral("%1 is on the screen").arg(place.Text));
  for (const QRect& place : {layout::TitlePlace, layout::RulesPlace, layout::HelpPlace,
                             QRect(layout::CellLeft(0), layout::CellTop(0), 360, 360)})
    Expect(onScreen(place), QStringLiteral("the layout's place (%1, %2) is on the screen")
                                .arg(place.x())
                                .arg(place.y()));

  // The lowest controls are pressed as a player would: Done gives its box, Show the solution.
  const auto centre = [&](const char* name) {
    for (const layout::TButtonPlace& place : layout::ButtonPlaces)
      if (qstrcmp(place.Name, name) == 0)
        return client + scale * QPointF(place.Place.center()) + QPointF(scale / 2, scale / 2);
    return client;
  };
  const QString pid = QString::number(game.processId());
  const auto windows = [&] {
    return Xdotool({"search", "--onlyvisible", "--pid", pid}).split('\n').size();
  };
  // Polled: a slow build shows the window before it has painted it.
  Expect(xdriver::Until([&] { return DarkInFirstCell(xdriver::Grab(), client, scale) == 0; }),
         QStringLiteral("the first cell is empty"));
  Click(centre("btDone"));
  const bool box = xdriver::Until([&] { return windows() >= 2; });
  Expect(box, QStringLiteral("Done, pressed with the mouse, shows its box"));
  if (box) {
    Xdotool({"key", "Return"});
    Expect(xdriver::Until([&] { return windows() == 1; }), QStringLiteral("the box closes"));
  }
  Click(centre("btShow"));
  Expect(xdriver::Until([&] { return DarkInFirstCell(xdriver::Grab(), client, scale) > 20; }),
         QStringLiteral("Show, pressed with the mouse, reveals the solution"));
  xdriver::Grab().save(QString::fromLocal8Bit(argv[2]));
  game.kill();
  game.waitForFinished(5000);
  return xdriver::Finish();
}
