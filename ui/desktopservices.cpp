// Real modal boxes and the desktop's URL handler.
#include "desktopservices.h"

#include <QDesktopServices>
#include <QMessageBox>

TDesktopServices TDesktopServices::System() {
  TDesktopServices services;
  services.ShowInformation = [](QWidget* parent, const QString& caption, const QString& text) {
    // The texts break lines with CR LF; the box shows a line feed as one break.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(QMessageBox::Information, caption, shown, QMessageBox::Ok, parent);
    box.exec();
  };
  services.OpenUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  return services;
}
