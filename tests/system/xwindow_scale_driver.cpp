// Starts the real game at a scale factor in an X server and checks on screenshots that the
// board's lines and the memo frames are whole and even. Usage: xwindow_scale_driver GAME SHOT
// SCALE; DISPLAY names the server.
#include "layout.h"
#include "xdriver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

using xdriver::Expect;

bool Black(QRgb p) {
  return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
}
// Black, a blue clue mark, or a blend of the two: what a line looks like where a mark crosses.
bool Ink(QRgb p) {
  return qRed(p) < 100 && qGreen(p) < 100;
}
bool Bluish(QRgb p) {
  return qBlue(p) > std::max(qRed(p), qGreen(p)) + 24;
}

// One straight line of the board in device pixels: it spans [From, To) along its length and
// [Near, Far) across it; Vertical lines run down the screen.
struct TLine {
  QString Name;
  bool Vertical;
  int Near, Far, From, To;
};

struct TLineFound {
  int Gaps = 0;              // places along the line where a pixel of it is not ink
  int Wider = 0;             // places where black reaches past it
  int UnderMarks = 0;        // places where a mark crosses, whose width is not measured
  std::map<int, int> Widths; // black widths measured where no mark crosses
};

TLineFound Measure(const QImage& img, const TLine& line, const std::vector<TLine>& crossing) {
  TLineFound found;
  for (int along = line.From; along < line.To; ++along) {
    // Where another line crosses this one, the black is that line's.
    if (std::any_of(crossing.begin(), crossing.end(), [&](const TLine& other) {
          return other.Vertical != line.Vertical && along >= other.Near - 2 &&
                 along < other.Far + 2;
        }))
      continue;
    auto at = [&](int across) {
      return line.Vertical ? img.pixel(across, along) : img.pixel(along, across);
    };
    bool mark = false, gap = false;
    int black = 0, outside = 0;
    for (int across = line.Near - 3; across < line.Far + 3; ++across) {
      const QRgb p = at(across);
      const bool inside = across >= line.Near && across < line.Far;
      mark = mark || Bluish(p);
      gap = gap || (inside && !Ink(p));
      black += Black(p) ? 1 : 0;
      outside += !inside && Black(p) ? 1 : 0;
    }
    found.Gaps += gap ? 1 : 0;
    if (mark) {
      ++found.UnderMarks;
      continue;
    }
    found.Wider += outside > 0 ? 1 : 0;
    ++found.Widths[black];
  }
  return found;
}

QString Widths(const std::map<int, int>& widths) {
  QStringList parts;
  for (const auto& [width, count] : widths)
    parts << QStringLiteral("%1 px at %2 places").arg(width).arg(count);
  return parts.join(", ");
}

// Frame pixels: grey, darker than the cream inside and the window around.
bool FramePixel(QRgb p) {
  return qRed(p) < 0xD8 && std::abs(qRed(p) - qGreen(p)) < 16 && std::abs(qRed(p) - qBlue(p)) < 16;
}

// Places along one memo edge where no frame pixel lies within 3 pixels of the scaled edge.
int FrameHoles(const QImage& img, bool vertical, int across, int from, int to) {
  int holes = 0;
  for (int along = from; along < to; ++along) {
    bool frame = false;
    for (int d = -3; d <= 3 && !frame; ++d)
      frame = FramePixel(vertical ? img.pixel(across + d, along) : img.pixel(along, across + d));
    holes += frame ? 0 : 1;
  }
  return holes;
}

} // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::printf("usage: xwindow_scale_driver GAME SHOT SCALE\n");
    return 2;
  }
  const double scale = QString::fromLocal8Bit(argv[3]).toDouble();
  // A 1-pixel line at scale 1 is the scale, rounded, in whole pixels.
  const int pen = std::max(1, static_cast<int>(std::lround(scale)));
  auto scaled = [scale](double logical) { return logical * scale; };

  QProcess game;
  const auto window = xdriver::StartGameAtScale(game, argv[1], argv[3]);
  if (!window)
    return 1;
  const QRect w = *window;
  // The client area's origin on the screen; the menu bar above it is the platform's.
  const double clientX = w.x();
  const double clientY = w.y() + w.height() - scaled(layout::ClientHeight);
  std::printf("info: scale %g, window %d x %d at (%d, %d), client area from y %.2f\n", scale,
              w.width(), w.height(), w.x(), w.y(), clientY);
  Expect(std::abs(w.width() - scaled(layout::ClientWidth)) <= 1,
         QStringLiteral("the window is %1 pixels wide").arg(w.width()));

  // The scaled place of the board's corner.
  const int expectLeft = static_cast<int>(std::lround(clientX + scaled(layout::CellLeft(0))));
  const int expectTop = static_cast<int>(std::lround(clientY + scaled(layout::CellTop(0))));
  // Painted once the first and the last cell are white inside, where no mark can reach.
  QImage shot;
  auto whiteInside = [&](int row, int col) {
    const double x = clientX + scaled(layout::CellLeft(col) + 15);
    const double y = clientY + scaled(layout::CellTop(row) + 30);
    return (shot.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF) == 0xFFFFFF;
  };
  const bool painted = xdriver::Until([&] {
    shot = xdriver::Grab();
    return whiteInside(0, 0) && whiteInside(5, 5);
  });
  shot.copy(w).save(QString::fromLocal8Bit(argv[2]));
  Expect(painted, QStringLiteral("the board is painted"));
  if (!painted) {
    game.kill();
    return 1;
  }
  // Where black begins, near the scaled place of the board's corner.
  const int probeX = expectLeft + static_cast<int>(scaled(15));
  const int probeY = expectTop + static_cast<int>(scaled(50));
  std::optional<int> borderLeft, borderTop;
  for (int y = expectTop - 3; y <= expectTop + 3 && !borderTop; ++y)
    if (Black(shot.pixel(probeX, y)) && !Black(shot.pixel(probeX, y - 1)))
      borderTop = y;
  for (int x = expectLeft - 3; x <= expectLeft + 3 && !borderLeft; ++x)
    if (Black(shot.pixel(x, probeY)) && !Black(shot.pixel(x - 1, probeY)))
      borderLeft = x;
  Expect(borderLeft && borderTop,
         QStringLiteral("the board's outer border begins at its scaled place (%1, %2)")
             .arg(expectLeft)
             .arg(expectTop));
  const QPoint corner(borderLeft.value_or(expectLeft), borderTop.value_or(expectTop));

  // The seven lines across and the seven down: outer ones one pen wide inside the board,
  // inner ones the two cells' outlines side by side.
  const int size = static_cast<int>(scaled(6 * layout::CellSize));
  const int cell = static_cast<int>(scaled(layout::CellSize));
  std::vector<TLine> lines;
  for (const bool vertical : {true, false}) {
    const int origin = vertical ? corner.x() : corner.y();
    const int from = vertical ? corner.y() : corner.x();
    for (int k = 0; k <= 6; ++k) {
      const int edge = origin + k * cell;
      const int near = k == 0 ? edge : edge - pen;
      const int far = k == 6 ? edge : edge + pen;
      lines.push_back({QStringLiteral("%1 line %2").arg(vertical ? "column" : "row").arg(k),
                       vertical, near, far, from, from + size});
    }
  }
  for (const TLine& line : lines) {
    const TLineFound found = Measure(shot, line, lines);
    const int width = line.Far - line.Near;
    const bool even = found.Widths.size() == 1 && found.Widths.begin()->first == width;
    Expect(found.Gaps == 0 && found.Wider == 0 && even,
           QStringLiteral("%1: %2 px expected at %3; found %4; %5 gaps, %6 wider; %7 places "
                          "under marks")
               .arg(line.Name)
               .arg(width)
               .arg(line.Near)
               .arg(Widths(found.Widths))
               .arg(found.Gaps)
               .arg(found.Wider)
               .arg(found.UnderMarks));
  }

  // The memo frames: whole on all four sides.
  for (const auto& [name, place] :
       {std::pair{"edRules", layout::RulesPlace}, std::pair{"edHelp", layout::HelpPlace}}) {
    const int left = static_cast<int>(std::lround(clientX + scaled(place.left())));
    const int top = static_cast<int>(std::lround(clientY + scaled(place.top())));
    const int right = static_cast<int>(std::lround(clientX + scaled(place.left() + place.width())));
    const int bottom =
        static_cast<int>(std::lround(clientY + scaled(place.top() + place.height())));
    const int holes = FrameHoles(shot, false, top, left + 4, right - 4) +
                      FrameHoles(shot, false, bottom - 1, left + 4, right - 4) +
                      FrameHoles(shot, true, left, top + 4, bottom - 4) +
                      FrameHoles(shot, true, right - 1, top + 4, bottom - 4);
    Expect(holes == 0,
           QStringLiteral("%1's frame is whole (%2 places missing)").arg(name).arg(holes));
  }

  game.kill();
  game.waitForFinished(5000);
  return xdriver::Finish();
}
