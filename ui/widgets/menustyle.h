// A menu's style that draws each entry's text in the menu's own direction, not the
// application's, so that a left-to-right menu reads left to right under -reverse too.
#pragma once

#include <QProxyStyle>

class TMenuStyle : public QProxyStyle {
  Q_OBJECT
public:
  // Draws as the application's style does; owned by `owner`.
  explicit TMenuStyle(QObject* owner);

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};
