// A widget that only draws, for assistive tools: reported as not there, so it is never
// read out as a nameless part.
#include "decorationaccessible.h"

TDecorationAccessible::TDecorationAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Graphic) {}

QAccessible::State TDecorationAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.invisible = true;
  return state;
}
