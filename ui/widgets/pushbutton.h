// A push button whose shortcut clicks it at once, as a click with the mouse does; Qt's own
// buttons show a press for a tenth of a second first and click after it. It tells when it
// is enabled or disabled.
#pragma once

#include <QPushButton>

class TPushButton : public QPushButton {
  Q_OBJECT
public:
  using QPushButton::QPushButton;

Q_SIGNALS:
  void enabledChanged(bool enabled);

protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
};
