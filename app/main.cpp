// The program's entry: the application object, the one window and the event loop.
#include "ordalune_u1.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ordalune"));
  QApplication::setApplicationVersion(QStringLiteral(ORDALUNE_VERSION));
  QApplication::setDesktopFileName(QStringLiteral(ORDALUNE_APP_ID));
  QIcon icon; // every size the resources hold
  for (const QString& file : QDir(QStringLiteral(":/icons")).entryList())
    icon.addFile(QStringLiteral(":/icons/") + file);
  QApplication::setWindowIcon(icon);

  TfOrdalune fOrdalune;
  fOrdalune.show();
  return QApplication::exec();
}
