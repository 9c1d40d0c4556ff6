// The window's one voice for assistive tools: every event they hear of the game is sent
// from here. It is also the notification that short announcements are spoken by.
#pragma once

#include <QWidget>

class TStaticText;

class TAnnouncer : public QWidget {
  Q_OBJECT
public:
  // Never shown; screen readers speak a notification when it reports itself showing.
  explicit TAnnouncer(QWidget* parent);

  // Spoken once, whatever has the focus.
  void Say(const QString& words);
  // The widget's accessible name, said as Say does.
  void SayName(QWidget* widget);

  // A cell was selected or deselected: its state, its selection and its name.
  void CellSelected(TStaticText* cell);
  // A cell's number was written, from `before` to `after` (the same when a number is
  // written again). Spoken when `speak`: as the focus arriving afresh on the cell that has
  // the focus, else as a notification of its name. Unspoken, as one of many cells written
  // at once, only the focused cell tells its change of text.
  void CellWritten(TStaticText* cell, const QString& before, const QString& after, bool speak);
  // The keyboard focus came to or left a cell: its name tells the focus.
  void CellFocusChanged(TStaticText* cell);
  // The focused widget, changed, is spoken anew: screen readers present a change of the
  // focused widget's name or text only as the focus arriving. The keyboard focus stays;
  // the widget's accessible object is made anew, so that it is news.
  void FocusAfresh(QWidget* widget);
  // A container shows a new set of children.
  void ChildrenChanged(QWidget* container);
  // A widget's fixed name or description, set only when it changes: each change is an event,
  // and a screen reader drops the events that are not the focus's in a flood of them.
  void SetName(QWidget* widget, const QString& name);
  void SetDescription(QWidget* widget, const QString& description);
  // A widget's name or description, computed, has changed.
  void NameChanged(QWidget* widget);
  void DescriptionChanged(QWidget* widget);
};
