// A clickable static text for assistive tools; as a board cell it tells its place,
// number and selection. Press clicks it.
#include "cellaccessible.h"

#include "accessibility.h"
#include "statictext.h"

TCellAccessible::TCellAccessible(TStaticText* text) : QAccessibleWidget(text) {}

TStaticText* TCellAccessible::Text() const {
  return static_cast<TStaticText*>(widget());
}

// Computed on every call, so that it always tells the cell as it is now.
QString TCellAccessible::text(QAccessible::Text t) const {
  const TStaticText* text = Text();
  switch (t) {
  case QAccessible::Name:
    if (!text->accessibleName().isEmpty())
      return text->accessibleName();
    if (!text->IsCell())
      return text->text();
    return accessibility::CellName(text->CellRow(), text->CellCol(), text->text(),
                                   text->IsSelected());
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
  }
  return state;
}

// What cannot be clicked, being hidden or disabled, offers nothing.
QStringList TCellAccessible::actionNames() const {
  if (!Text()->isVisible() || !Text()->isEnabled())
    return {};
  return {pressAction()};
}

// Press is a click: whoever handles the click decides what it does.
void TCellAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction() && actionNames().contains(actionName))
    Q_EMIT Text()->clicked();
}

QStringList TCellAccessible::keyBindingsForAction(const QString&) const {
  return {};
}
