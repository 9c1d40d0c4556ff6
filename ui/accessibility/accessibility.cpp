// What assistive tools are told of the board: the words for cells and clue marks, and
// the accessible interfaces of the window's own widgets.
#include "accessibility.h"

#include "board.h"
#include "boardaccessible.h"
#include "cellaccessible.h"
#include "clientaccessible.h"
#include "clientarea.h"
#include "decorationaccessible.h"
#include "memoframe.h"
#include "statictext.h"

#include <QAccessible>
#include <QCoreApplication>

namespace accessibility {

namespace {

// By the object's type; every other widget is left to the toolkit.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* text = qobject_cast<TStaticText*>(object))
    return new TCellAccessible(text);
  if (auto* board = qobject_cast<TBoard*>(object))
    return new TBoardAccessible(board);
  if (auto* area = qobject_cast<TClientArea*>(object))
    return new TClientAccessible(area);
  if (auto* frame = qobject_cast<TMemoFrame*>(object))
    return new TDecorationAccessible(frame);
  return nullptr;
}

} // namespace

void Install() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

QString PlaceName(int32_t row, int32_t col) {
  return QCoreApplication::translate("accessibility", "row %1, column %2", "a cell's place, spoken")
      .arg(row + 1)
      .arg(col + 1);
}

QString CellName(int32_t row, int32_t col, const QString& text, bool selected) {
  QString name = PlaceName(row, col) + QStringLiteral(", ") + CellValue(text);
  if (selected)
    name += QStringLiteral(", ") +
            QCoreApplication::translate("accessibility", "selected", "a cell, spoken");
  return name;
}

QString CellValue(const QString& text) {
  return text.isEmpty() ? QCoreApplication::translate("accessibility", "empty",
                                                      "a cell without a number, spoken")
                        : text;
}

QString CellClues(int32_t row, int32_t col, const TPuzzle& puzzle) {
  QStringList clues;
  for (const TOperator& clue : puzzle.Operators) {
    const bool first = clue.Row1 == row && clue.Col1 == col;
    const bool second = clue.Row2 == row && clue.Col2 == col;
    if (!first && !second)
      continue;
    const int32_t mine =
        first ? puzzle.Solution[clue.Row1][clue.Col1] : puzzle.Solution[clue.Row2][clue.Col2];
    const int32_t other =
        first ? puzzle.Solution[clue.Row2][clue.Col2] : puzzle.Solution[clue.Row1][clue.Col1];
    const QString place = first ? PlaceName(clue.Row2, clue.Col2) : PlaceName(clue.Row1, clue.Col1);
    if (IsComparison(clue)) {
      clues << (mine > other
                    ? QCoreApplication::translate("accessibility", "greater than %1",
                                                  "this cell's clue: the other cell's place")
                    : QCoreApplication::translate("accessibility", "less than %1",
                                                  "this cell's clue: the other cell's place"))
                   .arg(place);
    } else {
      clues << QCoreApplication::translate(
                   "accessibility", "difference %1 with %2",
                   "this cell's clue: the difference, the other cell's place")
                   .arg(QString::fromStdString(clue.Symbol), place);
    }
  }
  return clues.join(QStringLiteral("; "));
}

void CellTextChanged(QWidget* cell, const QString& before, const QString& after) {
  if (before == after || !QAccessible::isActive())
    return;
  // The text is the cell's name, in which the number follows the place.
  const auto* text = qobject_cast<TStaticText*>(cell);
  const auto at = static_cast<int>(PlaceName(text->CellRow(), text->CellCol()).size()) + 2;
  QAccessibleTextUpdateEvent event(cell, at, CellValue(before), CellValue(after));
  QAccessible::updateAccessibility(&event);
  AnnounceFocusAfresh(cell);
}

void AnnounceFocusAfresh(QWidget* cell) {
  if (!cell->hasFocus() || !QAccessible::isActive())
    return;
  QAccessible::deleteAccessibleInterface(
      QAccessible::uniqueId(QAccessible::queryAccessibleInterface(cell)));
  QAccessibleEvent focus(cell, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

QString MarkName(const TOperator& clue, int32_t s1, int32_t s2) {
  const QString first = PlaceName(clue.Row1, clue.Col1);
  const QString second = PlaceName(clue.Row2, clue.Col2);
  if (IsComparison(clue)) {
    return (s1 > s2 ? QCoreApplication::translate("accessibility", "%1 is greater than %2",
                                                  "a clue mark: two cells' places")
                    : QCoreApplication::translate("accessibility", "%1 is less than %2",
                                                  "a clue mark: two cells' places"))
        .arg(first, second);
  }
  return QCoreApplication::translate("accessibility", "%1 minus %2 is %3",
                                     "a clue mark: two cells' places and their difference")
      .arg(first, second, QString::fromStdString(clue.Symbol));
}

} // namespace accessibility
