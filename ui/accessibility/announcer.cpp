// The window's one voice for assistive tools: every event they hear of the game is sent
// from here. It is also the notification that short announcements are spoken by.
#include "announcer.h"

#include "spoken.h"
#include "statictext.h"

#include <QAccessible>

namespace {

void Send(QWidget* widget, QAccessible::Event type) {
  QAccessibleEvent event(widget, type);
  QAccessible::updateAccessibility(&event);
}

// Made anew, the object's path on the bus is new: a focus event on it is news to a screen
// reader, which ignores one for the object it already has as the focus.
void Renew(QWidget* widget) {
  QAccessible::deleteAccessibleInterface(
      QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
}

} // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Announcer"));
  hide();
}

// The name changes first, so that a tool that remembers the last name forgets it.
void TAnnouncer::Say(const QString& words) {
  setAccessibleName(words);
  if (QAccessible::isActive())
    Send(this, QAccessible::ObjectShow);
}

void TAnnouncer::SayName(QWidget* widget) {
  Say(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name));
}

void TAnnouncer::CellSelected(TStaticText* cell) {
  if (!QAccessible::isActive())
    return;
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent state(cell, changed);
  QAccessible::updateAccessibility(&state);
  // The platform's bridge passes the selected state on for these, not for the state change.
  Send(cell, cell->IsSelected() ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
  Send(cell, QAccessible::NameChanged); // the name speaks the selection too
}

void TAnnouncer::CellWritten(TStaticText* cell, const QString& before, const QString& after,
                             bool speak) {
  if (!QAccessible::isActive())
    return;
  // A number cleared from the focused cell is the focus arriving afresh alone: a removal of
  // text besides would have a screen reader echo the removed digit for BackSpace (Orca).
  const bool cleared = speak && cell->hasFocus() && after.isEmpty();
  if (before != after && (speak || cell->hasFocus()) && !cleared) {
    // The text is the cell's name, in which the number follows the place.
    const auto at =
        static_cast<int>(spoken::PlaceName(cell->CellRow(), cell->CellCol()).size()) + 2;
    QAccessibleTextUpdateEvent event(cell, at, spoken::CellValue(before), spoken::CellValue(after));
    QAccessible::updateAccessibility(&event);
  }
  if (!speak)
    return;
  if (cell->hasFocus())
    FocusAfresh(cell);
  else
    SayName(cell);
}

void TAnnouncer::CellFocusChanged(TStaticText* cell) {
  NameChanged(cell);
}

void TAnnouncer::FocusAfresh(QWidget* widget) {
  if (!widget->hasFocus() || !QAccessible::isActive())
    return;
  Renew(widget);
  Send(widget, QAccessible::Focus);
}

void TAnnouncer::ChildrenChanged(QWidget* container) {
  if (QAccessible::isActive())
    Send(container, QAccessible::ObjectReorder);
}

void TAnnouncer::SetName(QWidget* widget, const QString& name) {
  if (widget->accessibleName() != name)
    widget->setAccessibleName(name);
}

void TAnnouncer::SetDescription(QWidget* widget, const QString& description) {
  if (widget->accessibleDescription() != description)
    widget->setAccessibleDescription(description);
}

void TAnnouncer::NameChanged(QWidget* widget) {
  if (QAccessible::isActive())
    Send(widget, QAccessible::NameChanged);
}

void TAnnouncer::DescriptionChanged(QWidget* widget) {
  if (QAccessible::isActive())
    Send(widget, QAccessible::DescriptionChanged);
}
