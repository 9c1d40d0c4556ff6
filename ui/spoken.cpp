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
    return QCoreApplication::translate("Words", "selected");
  case TCellMark::Focused:
    return QCoreApplication::translate("Words", "focused");
  case TCellMark::None:
    break;
  }
  return {};
}

} // namespace

QString PlaceName(int32_t row, int32_t col) {
  return QCoreApplication::translate("Words", "row %1, column %2").arg(row + 1).arg(col + 1);
}

QString CellValue(const QString& text) {
  return text.isEmpty() ? QCoreApplication::translate("Words", "empty") : text;
}

QString CellName(int32_t row, int32_t col, const QString& text, TCellMark mark) {
  QString name = PlaceName(row, col) + Comma + CellValue(text);
  if (mark != TCellMark::None)
    name += Comma + MarkWord(mark);
  return name;
}

QString ClueWords(const TOperator& clue, int32_t s1, int32_t s2, bool fromFirst) {
  const QString other =
      fromFirst ? PlaceName(clue.Row2, clue.Col2) : PlaceName(clue.Row1, clue.Col1);
  if (IsComparison(clue)) {
    const bool greater = fromFirst ? s1 > s2 : s2 > s1;
    return (greater ? QCoreApplication::translate("Words", "greater than %1")
                    : QCoreApplication::translate("Words", "less than %1"))
        .arg(other);
  }
  const QString difference = QString::fromStdString(clue.Symbol);
  return (fromFirst ? QCoreApplication::translate("Words", "%1 more than %2")
                    : QCoreApplication::translate("Words", "%1 less than %2"))
      .arg(difference, other);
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
    return (s1 > s2 ? QCoreApplication::translate("Words", "%1 is greater than %2")
                    : QCoreApplication::translate("Words", "%1 is less than %2"))
        .arg(first, second);
  }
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
  return (row ? QCoreApplication::translate("Words", "row %1: %2")
              : QCoreApplication::translate("Words", "column %1: %2"))
      .arg(index + 1)
      .arg(cells.join(Comma));
}

QString Deselected() {
  return QCoreApplication::translate("Words", "deselected");
}

QString EdgeReached() {
  return QCoreApplication::translate("Words", "edge");
}

QString BoardEmpty() {
  return QCoreApplication::translate("Words", "board empty");
}

QString NewPuzzle(int32_t size, int32_t clues) {
  return QCoreApplication::translate("Words", "new %1 x %1 puzzle, %n clues", nullptr, clues)
      .arg(size);
}

QString NextSize(int32_t size) {
  return QCoreApplication::translate("Words", "next puzzle %1 x %1").arg(size);
}

QString BoardName() {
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
