// What the game says to a player who listens: the names of cells and clue marks, the clue
// words, the announcements and the key help. Plain text from the game's state; no widgets.
#include "spoken.h"

#include <QCoreApplication>

namespace spoken {

namespace {

const QString Comma = QStringLiteral(", ");

QString MarkWord(TCellMark mark) {
  switch (mark) {
  case TCellMark::Selected:
    //: A cell's state, spoken after its place and content ("row 2, column 3, 5, selected")
    //: or after its content in a whole row ("5 selected"): agrees with the word for a cell.
    return QCoreApplication::translate("Words", "selected");
  case TCellMark::Focused:
    //: A cell's state, spoken after its place and content: the cell has the keyboard focus
    //: but is not selected. Agrees with the word for a cell; say it as the desktop's screen
    //: readers say "focused".
    return QCoreApplication::translate("Words", "focused");
  case TCellMark::None:
    break;
  }
  return {};
}

// Where a clue's other cell lies, seen from the cell that is heard.
enum class TPartner { Right, Below, Left, Above };

QString Greater(TPartner partner) {
  switch (partner) {
  case TPartner::Right:
    //: A clue heard on a cell: its number is greater than that of the cell on its right.
    //: Short; agrees with the word for a cell (Feld, case, casilla, pole, ...).
    return QCoreApplication::translate("Words", "greater than right");
  case TPartner::Below:
    //: A clue heard on a cell: greater than the cell below it.
    return QCoreApplication::translate("Words", "greater than below");
  case TPartner::Left:
    //: A clue heard on a cell: greater than the cell on its left.
    return QCoreApplication::translate("Words", "greater than left");
  case TPartner::Above:
    break;
  }
  //: A clue heard on a cell: greater than the cell above it.
  return QCoreApplication::translate("Words", "greater than above");
}

QString Less(TPartner partner) {
  switch (partner) {
  case TPartner::Right:
    //: A clue heard on a cell: its number is less than that of the cell on its right.
    return QCoreApplication::translate("Words", "less than right");
  case TPartner::Below:
    //: A clue heard on a cell: less than the cell below it.
    return QCoreApplication::translate("Words", "less than below");
  case TPartner::Left:
    //: A clue heard on a cell: less than the cell on its left.
    return QCoreApplication::translate("Words", "less than left");
  case TPartner::Above:
    break;
  }
  //: A clue heard on a cell: less than the cell above it.
  return QCoreApplication::translate("Words", "less than above");
}

} // namespace

QString PlaceName(int32_t row, int32_t col) {
  //: A cell's place: %1 its row, %2 its column, counted from 1. Spoken before the cell's
  //: content and state ("row 2, column 3, empty, selected") and inside the clue marks' names.
  return QCoreApplication::translate("Words", "row %1, column %2").arg(row + 1).arg(col + 1);
}

QString CellValue(const QString& text) {
  //: A cell's content when it holds no number, spoken after its place ("row 2, column 3,
  //: empty") or in a whole row ("5, empty, 3"): agrees with the word for a cell.
  return text.isEmpty() ? QCoreApplication::translate("Words", "empty") : text;
}

QString CellName(int32_t row, int32_t col, const QString& text, TCellMark mark) {
  QString name = PlaceName(row, col) + Comma + CellValue(text);
  if (mark != TCellMark::None)
    name += Comma + MarkWord(mark);
  return name;
}

QString ClueWords(const TOperator& clue, int32_t s1, int32_t s2, bool fromFirst) {
  // The first cell is the left or the upper one: its partner lies right or below.
  const bool across = clue.Row1 == clue.Row2;
  const TPartner partner = fromFirst ? (across ? TPartner::Right : TPartner::Below)
                                     : (across ? TPartner::Left : TPartner::Above);
  if (IsComparison(clue))
    return (fromFirst ? s1 > s2 : s2 > s1) ? Greater(partner) : Less(partner);
  const QString difference = QString::fromStdString(clue.Symbol);
  switch (partner) {
  case TPartner::Right:
    //: A difference clue heard on a cell: its number is %1 more than that of the cell on its
    //: right. Agrees with the word for a cell.
    return QCoreApplication::translate("Words", "%1 more than right").arg(difference);
  case TPartner::Below:
    //: A difference clue heard on a cell: %1 more than the cell below it.
    return QCoreApplication::translate("Words", "%1 more than below").arg(difference);
  case TPartner::Left:
    //: A difference clue heard on a cell: %1 less than the cell on its left.
    return QCoreApplication::translate("Words", "%1 less than left").arg(difference);
  case TPartner::Above:
    break;
  }
  //: A difference clue heard on a cell: %1 less than the cell above it.
  return QCoreApplication::translate("Words", "%1 less than above").arg(difference);
}

QString CellClues(int32_t row, int32_t col, const TPuzzle& puzzle) {
  QStringList clues;
  for (const TOperator& clue : puzzle.Operators) {
    const bool first = clue.Row1 == row && clue.Col1 == col;
    const bool second = clue.Row2 == row && clue.Col2 == col;
    if (!first && !second)
      continue;
    clues << ClueWords(clue, puzzle.Solution[clue.Row1][clue.Col1],
                       puzzle.Solution[clue.Row2][clue.Col2], first);
  }
  return clues.join(QStringLiteral("; "));
}

QString MarkName(const TOperator& clue, int32_t s1, int32_t s2) {
  const QString first = PlaceName(clue.Row1, clue.Col1);
  const QString second = PlaceName(clue.Row2, clue.Col2);
  if (IsComparison(clue)) {
    if (s1 > s2) {
      //: A comparison mark's name: %1 and %2 are the two cells' places ("row 1, column
      //: 1"), whose numbers the mark compares; the comparison agrees with the word for a cell.
      return QCoreApplication::translate("Words", "%1 is greater than %2").arg(first, second);
    }
    //: A comparison mark's name: %1 and %2 are the two cells' places ("row 1, column 1"),
    //: whose numbers the mark compares; the comparison agrees with the word for a cell.
    return QCoreApplication::translate("Words", "%1 is less than %2").arg(first, second);
  }
  //: A difference mark's name: %1 and %2 are the two cells' places ("row 1, column 1"), %3
  //: the difference of their numbers.
  return QCoreApplication::translate("Words", "%1 minus %2 is %3")
      .arg(first, second, QString::fromStdString(clue.Symbol));
}

QString LineWords(bool row, int32_t index, const QStringList& texts, int32_t marked,
                  TCellMark mark) {
  QStringList cells;
  for (qsizetype i = 0; i < texts.size(); ++i) {
    QString cell = CellValue(texts[i]);
    if (i == marked && mark != TCellMark::None)
      cell += QLatin1Char(' ') + MarkWord(mark);
    cells << cell;
  }
  const QString line = cells.join(Comma);
  if (row) {
    //: A whole row read out: %1 the row's number, %2 its cells' contents and states joined
    //: by commas ("5, empty, 3 selected").
    return QCoreApplication::translate("Words", "row %1: %2").arg(index + 1).arg(line);
  }
  //: A whole column read out: %1 the column's number, %2 its cells' contents and states
  //: joined by commas ("5, empty, 3 selected").
  return QCoreApplication::translate("Words", "column %1: %2").arg(index + 1).arg(line);
}

QString Deselected() {
  //: Spoken alone when the player deselects the focused cell: agrees with the word for a
  //: cell; say it as the desktop's screen readers say "unselected".
  return QCoreApplication::translate("Words", "deselected");
}

QString SolutionShown(const QString& cellName) {
  //: Show was pressed: the solution is on the board; %1 is the first cell's name ("row 1,
  //: column 1, 4, focused"), told with it in one utterance.
  return QCoreApplication::translate("Words", "solution shown, %1").arg(cellName);
}

QString EdgeReached() {
  //: Spoken alone when an arrow key meets the board's edge.
  return QCoreApplication::translate("Words", "edge");
}

QString BoardEmpty() {
  //: Spoken alone when Clear all has emptied every cell of the board.
  return QCoreApplication::translate("Words", "board empty");
}

QString NewPuzzle(int32_t size, int32_t clues) {
  //: Spoken at a new puzzle: %1 its size ("new 6 by 6 puzzle"), %n its number of clues.
  //: Say the size in words, as in "%1 by %1 cells": a speech synthesiser spells a letter x.
  return QCoreApplication::translate("Words", "new %1 by %1 puzzle, %n clues", nullptr, clues)
      .arg(size);
}

QString NextSize(int32_t size) {
  //: Spoken when the player chooses the next puzzle's size: %1 the size ("next puzzle 5
  //: by 5"). Say the size in words, as in "%1 by %1 cells": a speech synthesiser spells a
  //: letter x.
  return QCoreApplication::translate("Words", "next puzzle %1 by %1").arg(size);
}

QString NoCellSelected() {
  //: A digit or Delete did nothing: no cell is selected to write into.
  return QCoreApplication::translate("Words", "no cell selected");
}

QString DigitOutOfRange(int32_t size) {
  //: A digit key did nothing: the board takes only the numbers 1 to %1.
  return QCoreApplication::translate("Words", "only 1 to %1").arg(size);
}

QString BoardLocked() {
  //: A digit or Delete did nothing: the board was checked (or shown) and takes no more
  //: numbers until a new puzzle.
  return QCoreApplication::translate("Words", "board locked");
}

QString ShowUnavailable() {
  //: Alt+S did nothing: the Show button works only after a failed check.
  return QCoreApplication::translate("Words", "Show only after a failed check");
}

QString BoardName() {
  //: The board's name, as a screen reader names the grid of cells.
  return QCoreApplication::translate("Words", "Board");
}

QString BoardDescription(int32_t size) {
  return QCoreApplication::translate(
             "Words", "%1 by %1 cells. F6 enters and leaves the board; arrows move, digits write, "
                      "Delete clears, R reads the row, C the column; Alt+S shows the solution.")
      .arg(size);
}

QString WindowDescription() {
  return QCoreApplication::translate(
      "Words", "F6 enters the board; arrows move, digits write, Delete clears, R reads the row, "
               "C the column; Alt+S shows the solution; Ctrl+N starts a new puzzle.");
}

} // namespace spoken
