// A clickable static text for assistive tools; as a board cell it is a cell of the board's
// table that tells its place, number, selection and clues. Press clicks it.
#include "cellaccessible.h"

#include "spoken.h"
#include "statictext.h"

// Answers are read from the TStaticText widget on each call and nothing is cached here. IsCell()
// decides the face shown: a cell also offers the table cell and text interfaces, while other
// static text keeps only the base widget's. The Name branch of text() is the one source of the
// spoken words, and the offset-based text methods reach it through Spoken(), so they agree with
// the name.
TCellAccessible::TCellAccessible(TStaticText* text) : QAccessibleWidget(text) {}

TStaticText* TCellAccessible::Text() const {
  return static_cast<TStaticText*>(widget());
}

void* TCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast must happen here: each interface is a separate base with its own address, so a bare
  // this behind the void pointer would be misread.
  if (Text()->IsCell() && type == QAccessible::TableCellInterface)
    return static_cast<QAccessibleTableCellInterface*>(this);
  if (Text()->IsCell() && type == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* TCellAccessible::parent() const {
  // A cell's parent in the tree is its table, not the widget that holds it, matching the client
  // area, which leaves cells out of its children.
  if (Text()->CellTable())
    return QAccessible::queryAccessibleInterface(Text()->CellTable());
  return QAccessibleWidget::parent();
}

// Computed on every call, so that it always tells the cell as it is now.
QString TCellAccessible::text(QAccessible::Text t) const {
  const TStaticText* text = Text();
  switch (t) {
  case QAccessible::Name: {
    // An explicitly set name wins over everything, even for a cell.
    if (!text->accessibleName().isEmpty())
      return text->accessibleName();
    if (!text->IsCell())
      return text->text();
    // Selection outranks focus: a cell that is both is marked Selected.
    const QString name = spoken::CellName(text->CellRow(), text->CellCol(), text->text(),
                                          text->IsSelected() ? spoken::TCellMark::Selected
                                          : text->hasFocus() ? spoken::TCellMark::Focused
                                                             : spoken::TCellMark::None);
    // The lead is a pattern whose %1 takes the name; it is heard only while the cell has the
    // focus.
    return text->NameLead().isEmpty() || !text->hasFocus() ? name : text->NameLead().arg(name);
  }
  case QAccessible::Value:
    return text->text();
  default:
    return QAccessibleWidget::text(t);
  }
}

QAccessible::Role TCellAccessible::role() const {
  return Text()->IsCell() ? QAccessible::Cell : QAccessible::StaticText;
}

QAccessible::State TCellAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (Text()->IsCell()) {
    state.selectable = true;
    state.selected = Text()->IsSelected();
    state.focusable = Text()->isVisible();
  }
  return state;
}

// What cannot be clicked, being hidden or disabled, offers nothing.
QStringList TCellAccessible::actionNames() const {
  if (!Text()->isVisible() || !Text()->isEnabled())
    return {};
  return {pressAction()};
}

// Press is one click: whoever handles the click decides what it does.
void TCellAccessible::doAction(const QString& actionName) {
  // The offer is checked again, since the text may have been hidden or disabled after a tool
  // listed its actions.
  if (actionName == pressAction() && actionNames().contains(actionName))
    Q_EMIT Text()->clicked();
}

QStringList TCellAccessible::keyBindingsForAction(const QString&) const {
  return {};
}

bool TCellAccessible::isSelected() const {
  return Text()->IsSelected();
}

int TCellAccessible::columnIndex() const {
  return Text()->CellCol();
}

int TCellAccessible::rowIndex() const {
  return Text()->CellRow();
}

QAccessibleInterface* TCellAccessible::table() const {
  return parent();
}

QString TCellAccessible::Spoken() const {
  return text(QAccessible::Name);
}

QString TCellAccessible::text(int startOffset, int endOffset) const {
  const QString spoken = Spoken();
  // Start is clamped first because it is the lower bound for end, and std::clamp needs its bounds
  // in order. With 10 characters, (4, -1) gives the last six, and (7, 3) gives end 7, so an empty
  // string.
  startOffset = std::clamp(startOffset, 0, static_cast<int>(spoken.size()));
  endOffset = endOffset < 0 ? static_cast<int>(spoken.size())
                            : std::clamp(endOffset, startOffset, static_cast<int>(spoken.size()));
  return spoken.mid(startOffset, endOffset - startOffset);
}

int TCellAccessible::characterCount() const {
  return static_cast<int>(Spoken().size());
}

void TCellAccessible::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

QRect TCellAccessible::characterRect(int) const {
  return rect();
}

// The text has no per-character geometry: any point inside counts as offset 0.
int TCellAccessible::offsetAtPoint(const QPoint& point) const {
  return rect().contains(point) ? 0 : -1;
}

QString TCellAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = offset;
  *endOffset = offset;
  return {};
}
