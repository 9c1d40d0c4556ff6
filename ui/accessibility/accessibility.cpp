// The accessible interfaces of the window's own widgets, made known to Qt's accessibility.
#include "accessibility.h"

#include "announcer.h"
#include "board.h"
#include "boardaccessible.h"
#include "cellaccessible.h"
#include "clientaccessible.h"
#include "clientarea.h"
#include "decorationaccessible.h"
#include "memoframe.h"
#include "statictext.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace accessibility {

namespace {

// By the object's type; every other widget is left to the toolkit.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* text = qobject_cast<TStaticText*>(object))
    return new TCellAccessible(text);
  if (auto* board = qobject_cast<TBoard*>(object))
    return new TBoardAccessible(board);
  if (auto* area = qobject_cast<TClientArea*>(object))
    return new TClientAccessible(area);
  if (auto* frame = qobject_cast<TMemoFrame*>(object))
    return new TDecorationAccessible(frame);
  if (auto* announcer = qobject_cast<TAnnouncer*>(object))
    return new QAccessibleWidget(announcer, QAccessible::Notification);
  return nullptr;
}

} // namespace

void Install() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

} // namespace accessibility
