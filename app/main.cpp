// The program's entry: the application object, the one window and the event loop.
#include "ordalune_u1.h"
#include "ticks.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[]) {
  // The first 6 x 6 is made on a worker while the toolkit and the window are built.
  TPuzzleAhead firstPuzzle = TfOrdalune::StartFirstPuzzle(MillisecondTicks());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ordalune"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  QApplication::setDesktopFileName(QStringLiteral("ordalune"));
  QIcon icon; // every size the resources hold
  for (const QString& file : QDir(QStringLiteral(":/icons")).entryList())
    icon.addFile(QStringLiteral(":/icons/") + file);
  QApplication::setWindowIcon(icon);

  TfOrdalune fOrdalune(TDesktopServices::System(), std::move(firstPuzzle));
  fOrdalune.show();
  return QApplication::exec();
}
