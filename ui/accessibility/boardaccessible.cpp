// The board for assistive tools: a panel of the N x N cells in play that answers as a table
// does. Not a table by its role: screen readers read a table's whole row on every move to
// another row.
#include "boardaccessible.h"

#include "board.h"
#include "statictext.h"

TBoardAccessible::TBoardAccessible(TBoard* board)
    : QAccessibleWidget(board, QAccessible::Grouping) {}

TBoard* TBoardAccessible::Board() const {
  return static_cast<TBoard*>(widget());
}

void* TBoardAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface)
    return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int TBoardAccessible::rowCount() const {
  return Board()->Size();
}

int TBoardAccessible::columnCount() const {
  return Board()->Size();
}

// Row by row, as the board is read.
int TBoardAccessible::childCount() const {
  return rowCount() * columnCount();
}

QAccessibleInterface* TBoardAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
    return nullptr;
  return QAccessible::queryAccessibleInterface(Board()->Cell(row, column));
}

QAccessibleInterface* TBoardAccessible::child(int index) const {
  if (index < 0 || index >= childCount())
    return nullptr;
  return cellAt(index / columnCount(), index % columnCount());
}

int TBoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* text = child ? qobject_cast<const TStaticText*>(child->object()) : nullptr;
  if (!text || !text->IsCell() || text->CellRow() >= rowCount() || text->CellCol() >= columnCount())
    return -1;
  return text->CellRow() * columnCount() + text->CellCol();
}

QAccessibleInterface* TBoardAccessible::focusChild() const {
  return cellAt(Board()->FocusRow(), Board()->FocusCol());
}

int TBoardAccessible::selectedCellCount() const {
  return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> TBoardAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c)
      if (Board()->Cell(r, c)->IsSelected())
        cells.push_back(cellAt(r, c));
  return cells;
}
