// A board cell's background: a filled rectangle with a black outline, 1 pixel at scale 1.
#pragma once

#include <QColor>
#include <QWidget>

class TShape : public QWidget {
  Q_OBJECT
public:
  explicit TShape(QWidget* parent = nullptr);

  QColor BrushColor() const { return Brush; }
  void SetBrushColor(const QColor& color);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QColor Brush = Qt::white;
};
