// A static text that reports a click (pressed and released on it with the left button) and,
// as a board cell, tells assistive tools its place and whether it is selected.
#pragma once

#include <QLabel>
#include <cstdint>

class TStaticText : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;

  // A text that stands for a board cell: the table it is read in, its place (0-based) and
  // whether the cell is selected, so that assistive tools can speak it. Not a cell until
  // the place is set.
  void SetCellPlace(QWidget* table, int32_t row, int32_t col);
  QWidget* CellTable() const { return Table; }
  bool IsCell() const { return Row >= 0; }
  int32_t CellRow() const { return Row; }
  int32_t CellCol() const { return Col; }
  bool IsSelected() const { return Selected; }
  void SetSelected(bool selected);

Q_SIGNALS:
  void clicked();

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  bool Pressed = false;
  QWidget* Table = nullptr;
  int32_t Row = -1;
  int32_t Col = -1;
  bool Selected = false;
};
