// The program's entry: the application object, the one window and the event loop.
#include "ordalune_u1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ordalune"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  QApplication::setDesktopFileName(QStringLiteral("ordalune"));
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/ordalune-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);

  TfOrdalune fOrdalune;
  fOrdalune.show();
  return QApplication::exec();
}
