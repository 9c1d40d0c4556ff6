// A push button whose shortcut clicks it at once, as a click with the mouse does; Qt's own
// buttons show a press for a tenth of a second first and click after it.
#pragma once

#include <QPushButton>

class TPushButton : public QPushButton {
  Q_OBJECT
public:
  using QPushButton::QPushButton;

protected:
  bool event(QEvent* event) override;
};
