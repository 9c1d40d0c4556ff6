// A clickable static text for assistive tools; as a board cell it is a cell of the board's
// table that tells its place, number, selection and clues. Press clicks it.
#pragma once

#include <QAccessibleWidget>

class TStaticText;

class TCellAccessible : public QAccessibleWidget,
                        public QAccessibleTableCellInterface,
                        public QAccessibleTextInterface {
public:
  explicit TCellAccessible(TStaticText* text);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

  // The cell in its table.
  bool isSelected() const override;
  int columnExtent() const override { return 1; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  int columnIndex() const override;
  int rowExtent() const override { return 1; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int rowIndex() const override;
  QAccessibleInterface* table() const override;

  // The cell as it is spoken, its name: screen readers read a cell's text.
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  void selection(int, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
  TStaticText* Text() const;
  QString Spoken() const;
};
