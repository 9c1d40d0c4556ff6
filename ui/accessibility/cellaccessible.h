// A clickable static text for assistive tools; as a board cell it tells its place,
// number and selection. Press clicks it.
#pragma once

#include <QAccessibleWidget>

class TStaticText;

class TCellAccessible : public QAccessibleWidget {
public:
  explicit TCellAccessible(TStaticText* text);

  QString text(QAccessible::Text t) const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

private:
  TStaticText* Text() const;
};
