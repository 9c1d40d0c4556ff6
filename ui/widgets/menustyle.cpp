// A menu's style that draws each entry's text in the menu's own direction, not the
// application's, so that a left-to-right menu reads left to right under -reverse too.
#include "menustyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

TMenuStyle::TMenuStyle(QObject* owner)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
  setParent(owner);
}

void TMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  if (element != CE_MenuItem) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  painter->save();
  painter->setLayoutDirection(option->direction);
  QProxyStyle::drawControl(element, option, painter, widget);
  painter->restore();
}
