// The client area for assistive tools: the controls that are shown, with the board's cells
// in the board's table and their backgrounds left out as decoration.
#pragma once

#include <QAccessibleWidget>
#include <QWidgetList>

class TClientArea;

class TClientAccessible : public QAccessibleWidget {
public:
  explicit TClientAccessible(TClientArea* area);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

private:
  QWidgetList Children() const;
};
