// A plain container for assistive tools: its cell backgrounds are decoration and left out.
#include "containeraccessible.h"

#include "shape.h"

#include <QFocusFrame>
#include <QMenu>

TContainerAccessible::TContainerAccessible(QWidget* container) : QAccessibleWidget(container) {}

// The child widgets Qt would list, in the same order, without the shapes: a cell's text
// speaks for the cell.
QWidgetList TContainerAccessible::Children() const {
  QWidgetList children;
  for (QObject* object : widget()->children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (child && !child->isWindow() && !qobject_cast<QMenu*>(child) &&
        !qobject_cast<QFocusFrame*>(child) && !qobject_cast<TShape*>(child))
      children.push_back(child);
  }
  return children;
}

int TContainerAccessible::childCount() const {
  return static_cast<int>(Children().size());
}

QAccessibleInterface* TContainerAccessible::child(int index) const {
  const QWidgetList children = Children();
  if (index < 0 || index >= children.size())
    return nullptr;
  return QAccessible::queryAccessibleInterface(children[index]);
}

int TContainerAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child)
    return -1;
  return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
}
