// The window's client area: the parent of every control of the layout.
#pragma once

#include <QWidget>

class TClientArea : public QWidget {
  Q_OBJECT
public:
  using QWidget::QWidget;
};
