// The program's entry: the application object, the one window and the event loop.
#include "ordalune_u1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ordalune"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  TfOrdalune fOrdalune;
  fOrdalune.show();
  return QApplication::exec();
}
