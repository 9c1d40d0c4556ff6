// The two things the window asks of the desktop: a modal information box and opening
// a web address. Tests put recorders in their place, so no box ever blocks them.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// Left as they are, both do nothing: a window made for a benchmark or a test of something
// else may be played through whole.
struct TDesktopServices {
  std::function<void(QWidget* parent, const QString& caption, const QString& text)>
      ShowInformation = [](QWidget*, const QString&, const QString&) {};
  std::function<void(const QUrl& url)> OpenUrl = [](const QUrl&) {};

  // Real modal boxes and the desktop's URL handler.
  static TDesktopServices System();
};
