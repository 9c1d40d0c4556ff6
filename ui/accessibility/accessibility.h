// What assistive tools are told of the board: the words for cells and clue marks, and
// the accessible interfaces of the window's own widgets.
#pragma once

#include "operator.h"

#include <QString>
#include <cstdint>

namespace accessibility {

// Makes the cells and the board's containers known to Qt's accessibility; once per program.
void Install();

// "row 2, column 3" for the 0-based place (1, 2).
QString PlaceName(int32_t row, int32_t col);

// "row 2, column 3, empty", "row 2, column 3, 5, selected".
QString CellName(int32_t row, int32_t col, const QString& text, bool selected);

// What a clue mark relates, as the mark shows it: the comparison from the solution's
// numbers s1 and s2 of the clue's first and second cell, the difference from its symbol.
QString MarkName(const TOperator& clue, int32_t s1, int32_t s2);

} // namespace accessibility
