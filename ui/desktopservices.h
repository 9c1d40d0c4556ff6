// The two things the window asks of the desktop: a modal information box and opening
// a web address. Tests put recorders in their place, so no box ever blocks them.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

struct TDesktopServices {
  std::function<void(QWidget* parent, const QString& caption, const QString& text)> ShowInformation;
  std::function<void(const QUrl& url)> OpenUrl;

  // Real modal boxes and the desktop's URL handler.
  static TDesktopServices System();
};
