// A push button whose shortcut clicks it at once, as a click with the mouse does; Qt's own
// buttons show a press for a tenth of a second first and click after it.
#include "pushbutton.h"

#include <QShortcutEvent>

bool TPushButton::event(QEvent* event) {
  if (event->type() != QEvent::Shortcut)
    return QPushButton::event(event);
  const auto* shortcut = static_cast<QShortcutEvent*>(event);
  if (shortcut->key() != this->shortcut())
    return QPushButton::event(event);
  if (isEnabled() && !shortcut->isAmbiguous())
    click();
  return true;
}

void TPushButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() == QEvent::EnabledChange)
    Q_EMIT enabledChanged(isEnabled());
}
