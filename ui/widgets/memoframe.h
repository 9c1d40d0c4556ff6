// The see-through layer on which a memo draws its frame; decoration, no control.
#pragma once

#include <QWidget>

class TMemoFrame : public QWidget {
  Q_OBJECT
public:
  explicit TMemoFrame(QWidget* memo);
};
