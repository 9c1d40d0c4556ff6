// A widget that only draws, for assistive tools: reported as not there, so it is never
// read out as a nameless part.
#pragma once

#include <QAccessibleWidget>

class TDecorationAccessible : public QAccessibleWidget {
public:
  explicit TDecorationAccessible(QWidget* widget);

  QAccessible::State state() const override;
};
