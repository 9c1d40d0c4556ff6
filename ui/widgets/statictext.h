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
  // What the cell's name is told in ("solution shown, %1") while it has the focus; empty for
  // the name alone. The window ends it when the focus leaves the cell.
  const QString& NameLead() const { return Lead; }
  void SetNameLead(const QString& lead) { Lead = lead; }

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
  QString Lead;
};
