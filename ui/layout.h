// The window's fixed layout: places, sizes, texts and fonts, in pixels of the client
// area as drawn at 120 pixels per inch and applied as they stand.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace layout {

inline constexpr int ClientWidth = 1040;
inline constexpr int ClientHeight = 590;
inline constexpr int WindowLeft = 314;
inline constexpr int WindowTop = 8;
inline constexpr int DesignDpi = 120;

inline constexpr int WindowFontPx = 17;
inline constexpr int TitleFontPx = 20;
inline constexpr int CellFontPx = 25;
inline constexpr int TemplateFontPx = 33;

// Font sizes in points at the design resolution, rounded as the layout was.
constexpr int PointsFromPixels(int px) {
  return (px * 72 + DesignDpi / 2) / DesignDpi;
}
constexpr int PixelsFromPoints(int pt) {
  return (pt * DesignDpi + 36) / 72;
}

// Board cell (row, column): the shape, and the text 10 pixels below its top.
constexpr int CellLeft(int col) {
  return 8 + 60 * col;
}
constexpr int CellTop(int row) {
  return 224 + 60 * row;
}
inline constexpr int CellSize = 60;
inline constexpr int CellTextOffset = 10;
inline constexpr int CellTextHeight = 40;

// Clue marks: boxes 20 wide and 36 high; difference marks are 8 points smaller. There are
// 16 marks; a puzzle has at most twice its size in clues.
inline constexpr int MarkWidth = 20;
inline constexpr int MarkHeight = 36;
inline constexpr int DifferencePointsLess = 8;
inline constexpr int MarkCount = 16;
// The mark's widget reaches this far past the box on either side: a bold glyph is wider
// than the box, and is drawn centred on it.
inline constexpr int MarkSlack = 10;

// The window's top-left corner: where designed if the whole frame fits the available area,
// else moved just enough to fit, to the area's top-left at most.
constexpr QPoint FittedTopLeft(QPoint designed, QSize frame, QRect area) {
  const auto fit = [](int at, int extent, int from, int room) {
    const int end = from + room;
    if (at + extent > end)
      at = end - extent;
    return at < from ? from : at;
  };
  return {fit(designed.x(), frame.width(), area.x(), area.width()),
          fit(designed.y(), frame.height(), area.y(), area.height())};
}

// Where a mark sits on the border of its two cells. One above the other: right of the
// cells' left edge and up from the lower cell's top. Side by side: left of the right-hand
// cell's left edge and down from the cells' top. The smaller digit of a difference sits
// lower than the arrow of a comparison.
inline constexpr int VerticalMarkRight = 21;
inline constexpr int VerticalMarkUp = 23;
inline constexpr int VerticalDifferenceDown = 6;
inline constexpr int HorizontalMarkLeft = 10;
inline constexpr int HorizontalMarkDown = 2;
inline constexpr int HorizontalDifferenceDown = 10;

enum class TMarkKind { Comparison, Difference };

// The box of the mark of a clue between cell (row1, col1) and its lower or right-hand
// neighbour (row2, col2).
constexpr QRect MarkBox(TMarkKind kind, int row1, int col1, int row2, int col2) {
  const bool difference = kind == TMarkKind::Difference;
  if (col1 == col2) {
    return {CellLeft(col1) + VerticalMarkRight,
            CellTop(row2) - VerticalMarkUp + (difference ? VerticalDifferenceDown : 0), MarkWidth,
            MarkHeight};
  }
  return {CellLeft(col2) - HorizontalMarkLeft,
          CellTop(row1) + HorizontalMarkDown + (difference ? HorizontalDifferenceDown : 0),
          MarkWidth, MarkHeight};
}

// The glyph of the mark of a clue between a cell of number value1 in column col1 and its
// neighbour of number value2 in column col2: a difference's digit; a comparison's sign
// opening towards the greater number, or, one cell above the other, an arrow pointing at
// the smaller.
inline QString MarkText(TMarkKind kind, int col1, int col2, int value1, int value2) {
  if (kind == TMarkKind::Difference)
    return QString::number(value1 - value2);
  if (col1 == col2)
    return value1 > value2 ? QStringLiteral("\u02C5") : QStringLiteral("\u02C4");
  return value1 > value2 ? QStringLiteral(">") : QStringLiteral("<");
}

struct TButtonPlace {
  const char* Name;
  const char* Text;
  QRect Place;
};

// In the order of creation; the tab order is set separately. The texts are the window's
// to translate; the digits stay as they are.
inline const TButtonPlace ButtonPlaces[] = {
    {"bt1", "1", {400, 419, 31, 31}},
    {"bt2", "2", {448, 419, 31, 31}},
    {"bt3", "3", {496, 419, 31, 31}},
    {"bt4", "4", {544, 419, 31, 31}},
    {"bt5", "5", {592, 419, 31, 31}},
    {"bt6", "6", {640, 419, 31, 31}},
    //: A button's label, at most 88 px of the window font: it empties the selected cell.
    //: Clear all, beside it, empties the whole board; a listener hears only the two names,
    //: so the two labels must not read as the same action.
    {"btClear", QT_TRANSLATE_NOOP("TfOrdalune", "Clear"), {688, 419, 94, 31}},
    //: A button's label, at most 88 px of the window font: it empties the whole board.
    //: Clear, beside it, empties the selected cell only: say "all" or "start over", with no
    //: verb that the help memo uses for Clear.
    {"btClearAll", QT_TRANSLATE_NOOP("TfOrdalune", "Clear all"), {939, 419, 94, 31}},
    //: A button's label, at most 88 px of the window font: it checks the numbers written.
    {"btDone", QT_TRANSLATE_NOOP("TfOrdalune", "Done"), {939, 512, 94, 31}},
    //: A button's label, at most 88 px of the window font: after a failed check it writes
    //: the solution into the board.
    {"btShow", QT_TRANSLATE_NOOP("TfOrdalune", "Show"), {939, 553, 94, 31}},
};

inline constexpr QRect TitlePlace{317, 6, 406, 30};
inline constexpr QRect RulesPlace{8, 51, 1025, 150};
inline constexpr QRect HelpPlace{400, 224, 633, 176};
inline constexpr QRect TemplatePlace{400, 544, 81, 40};

} // namespace layout
