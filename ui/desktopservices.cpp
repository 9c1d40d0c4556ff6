// Real modal boxes and the desktop's URL handler.
#include "desktopservices.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

// A web address stays on one line of a box: the toolkit would break it after "//", or
// after a "/" or "-" within it, so a word joiner follows each of those where more of the
// address comes. In the addresses of the texts that is in the host name, where a browser
// ignores it when the address is copied.
QString WithAddressesWhole(QString text) {
  static const QRegularExpression address(QStringLiteral("https?://\\S+"));
  const QChar joiner(0x2060);
  qsizetype from = 0;
  for (QRegularExpressionMatch match = address.match(text, from); match.hasMatch();
       match = address.match(text, from)) {
    qsizetype end = match.capturedEnd();
    for (qsizetype i = match.capturedStart(); i + 1 < end; ++i) {
      if ((text[i] == QLatin1Char('/') || text[i] == QLatin1Char('-')) &&
          text[i + 1].isLetterOrNumber()) {
        text.insert(i + 1, joiner);
        ++end;
      }
    }
    from = end;
  }
  return text;
}

} // namespace

TDesktopServices TDesktopServices::System() {
  TDesktopServices services;
  services.ShowInformation = [](QWidget* parent, const QString& caption, const QString& text) {
    // The texts break lines with CR LF; the box shows a line feed as one break.
    QString shown = WithAddressesWhole(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(QMessageBox::Information, caption, shown, QMessageBox::Ok, parent);
    box.exec();
  };
  services.OpenUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  return services;
}
