// The window's client area: a type of its own, so that assistive tools see its shown controls
// with the board's cells in the board's table and their backgrounds left out.
#pragma once

#include <QWidget>

class TClientArea : public QWidget {
  Q_OBJECT
public:
  using QWidget::QWidget;
};
