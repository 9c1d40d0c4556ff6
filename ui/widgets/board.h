// The board's keyboard side: which cell has the focus, the keys a player uses on it (the
// digits and Delete are the window's), and the focus mark drawn over that cell. It lies over
// the cells and takes no clicks.
#pragma once

#include "puzzle.h"

#include <QWidget>
#include <array>

class TStaticText;

class TBoard : public QWidget {
  Q_OBJECT
public:
  using TCells = std::array<std::array<TStaticText*, MaxPuzzleSize>, MaxPuzzleSize>;

  // Lies over the cells' square, `square` in the parent; watches the keys and the focus
  // of every cell.
  TBoard(const TCells& cells, const QRect& square, QWidget* parent);

  // The in-play square is n x n.
  void SetSize(int32_t n);
  int32_t Size() const { return N; }
  TStaticText* Cell(int32_t row, int32_t col) const { return Cells[row][col]; }

  // The cell that has the keyboard focus, or -1, -1.
  int32_t FocusRow() const;
  int32_t FocusCol() const;
  // The cell that had the focus last, inside the square; (0, 0) before any.
  int32_t LastRow() const;
  int32_t LastCol() const;
  void FocusCell(int32_t row, int32_t col);

Q_SIGNALS:
  // An arrow key asks for the neighbour (row, col), inside the square.
  void moveRequested(int32_t row, int32_t col);
  // An arrow key against the square's edge: the focus stays.
  void edgeReached();
  // Space (`space`) or Enter on the focused cell, as a click on it.
  void pressRequested(int32_t row, int32_t col, bool space);
  // R (wholeRow) or C on the focused cell (row, col): its whole row or column, to be heard.
  void lineRequested(bool wholeRow, int32_t row, int32_t col);
  // The keyboard focus came to or left a cell.
  void focusChanged(TStaticText* cell);
  // Tab (forward) or Shift+Tab: back into the window's tab cycle.
  void leaveRequested(bool forward);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  bool Key(int32_t row, int32_t col, const QKeyEvent& key);
  // The cell that has the focus, or {-1, -1}.
  std::array<int32_t, 2> Focused() const;

  TCells Cells;
  int32_t N = MaxPuzzleSize;
  int32_t Last[2] = {0, 0};
};
