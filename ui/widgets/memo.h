// A multi-line text box whose frame stays whole at any scale: it is drawn above the text area.
#pragma once

#include <QPlainTextEdit>

class TMemoFrame;

class TMemo : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit TMemo(const QString& text, QWidget* parent = nullptr);

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  TMemoFrame* Frame = nullptr;
};
