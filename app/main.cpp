// The program's entry: the application object, the one window and the event loop.
#include "openapplication.h"
#include "ordalune_u1.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[]) {
  const auto app = OpenApplication(argc, argv); // one clear line when there is no display
  QApplication::setApplicationName(QStringLiteral("Ordalune"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  QApplication::setDesktopFileName(QStringLiteral("ordalune"));
  QIcon icon; // every size the resources hold
  for (const QString& file : QDir(QStringLiteral(":/icons")).entryList())
    icon.addFile(QStringLiteral(":/icons/") + file);
  QApplication::setWindowIcon(icon);

  TfOrdalune fOrdalune;
  fOrdalune.show();
  return QApplication::exec();
}
