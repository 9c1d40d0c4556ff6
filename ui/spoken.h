// What the game says to a player who listens: the names of cells and clue marks, the clue
// words, the announcements and the key help. Plain text from the game's state; no widgets.
#pragma once

#include "operator.h"
#include "puzzle.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace spoken {

// How a cell stands besides its place and content: selected, or holding the keyboard focus
// unselected (on a finished board, or once deselected), or neither.
enum class TCellMark { None, Selected, Focused };

// "row 2, column 3" for the 0-based place (1, 2).
QString PlaceName(int32_t row, int32_t col);

// A cell's content as it is spoken: its number, or "empty".
QString CellValue(const QString& text);

// "row 2, column 3, empty", "row 2, column 3, 5, selected", "row 2, column 3, 5, focused".
QString CellName(int32_t row, int32_t col, const QString& text, TCellMark mark);

// One clue as seen from one of its two cells, naming the other by its direction: "greater
// than right" or "less than above" for a comparison, by the solution's numbers s1 and s2 of
// the clue's first (left or upper) and second cell; for a difference, in the check's terms
// (the first cell holds the larger number), "2 more than below" on the first, "2 less than
// above" on the second.
QString ClueWords(const TOperator& clue, int32_t s1, int32_t s2, bool fromFirst);

// The clues of the cell (row, col), joined by "; ", in the order of the clue list.
QString CellClues(int32_t row, int32_t col, const TPuzzle& puzzle);

// What a clue mark relates, as the mark shows it: "row 1, column 1 is less than row 1,
// column 2", "row 1, column 1 minus row 2, column 1 is 3".
QString MarkName(const TOperator& clue, int32_t s1, int32_t s2);

// A whole row or column, cell by cell: "row 2: 5, empty, 3 selected, empty". `texts` are the
// cells' contents in order; `marked` is the index of the cell that carries `mark`, or -1.
QString LineWords(bool row, int32_t index, const QStringList& texts, int32_t marked,
                  TCellMark mark);

// Announcements of what an action did.
QString Deselected();
// The first cell's name as Show tells it, the solution's arrival and the cell in one.
QString SolutionShown(const QString& cellName);
QString EdgeReached();
QString BoardEmpty();
QString NewPuzzle(int32_t size, int32_t clues);
QString NextSize(int32_t size);

// Why a key or a button did nothing: no cell is selected, the digit is above the board's
// size (or 0), the board is checked and takes no more numbers, Show is not available.
QString NoCellSelected();
QString DigitOutOfRange(int32_t size);
QString BoardLocked();
QString ShowUnavailable();

// The board's name, and its description with its size and its keys.
QString BoardName();
QString BoardDescription(int32_t size);
// The window's description: the keys of keyboard play; F1 tells them again.
QString WindowDescription();

} // namespace spoken
