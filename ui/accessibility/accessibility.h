// What assistive tools are told of the board: the words for cells and clue marks, and
// the accessible interfaces of the window's own widgets.
#pragma once

#include "operator.h"
#include "puzzle.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace accessibility {

// Makes the window's own widgets known to Qt's accessibility; once per program.
void Install();

// "row 2, column 3" for the 0-based place (1, 2).
QString PlaceName(int32_t row, int32_t col);

// "row 2, column 3, empty", "row 2, column 3, 5, selected".
QString CellName(int32_t row, int32_t col, const QString& text, bool selected);

// A cell's content as it is spoken: its number, or "empty".
QString CellValue(const QString& text);

// The clues of the cell (row, col) as seen from it, joined by "; ": "greater than row 2,
// column 4", "difference 3 with row 2, column 1". Comparisons follow the solution.
QString CellClues(int32_t row, int32_t col, const TPuzzle& puzzle);

// Tells assistive tools that a cell's number went from `before` to `after`: as a change
// of its text, and, for the cell with the focus, as the focus arriving on it afresh.
void CellTextChanged(QWidget* cell, const QString& before, const QString& after);

// The focused cell, changed, is announced as newly focused: screen readers present a
// change of the focused cell's name or text only as the focus arriving. The keyboard focus
// stays where it is; the cell's accessible object is made anew, so that it is news.
void AnnounceFocusAfresh(QWidget* cell);

// What a clue mark relates, as the mark shows it: the comparison from the solution's
// numbers s1 and s2 of the clue's first and second cell, the difference from its symbol.
QString MarkName(const TOperator& clue, int32_t s1, int32_t s2);

} // namespace accessibility
