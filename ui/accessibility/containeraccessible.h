// A plain container for assistive tools: its cell backgrounds are decoration and left out.
#pragma once

#include <QAccessibleWidget>
#include <QWidgetList>

class TContainerAccessible : public QAccessibleWidget {
public:
  explicit TContainerAccessible(QWidget* container);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

private:
  QWidgetList Children() const;
};
