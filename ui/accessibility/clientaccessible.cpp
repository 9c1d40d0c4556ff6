// The client area for assistive tools: the controls that are shown, with the board's cells
// in the board's table and their backgrounds left out as decoration.
#include "clientaccessible.h"

#include "clientarea.h"
#include "shape.h"
#include "statictext.h"

TClientAccessible::TClientAccessible(TClientArea* area) : QAccessibleWidget(area) {}

// In the order of creation. A hidden control (the style template, an unused clue mark) is
// not there for the player, and so not in the tree.
QWidgetList TClientAccessible::Children() const {
  QWidgetList children;
  for (QObject* object : widget()->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (!child || child->isWindow() || child->isHidden() || qobject_cast<TShape*>(child))
      continue;
    if (const auto* text = qobject_cast<TStaticText*>(child); text && text->IsCell())
      continue;
    children.push_back(child);
  }
  return children;
}

int TClientAccessible::childCount() const {
  return static_cast<int>(Children().size());
}

QAccessibleInterface* TClientAccessible::child(int index) const {
  const QWidgetList children = Children();
  if (index < 0 || index >= children.size())
    return nullptr;
  return QAccessible::queryAccessibleInterface(children[index]);
}

int TClientAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child)
    return -1;
  return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
}
