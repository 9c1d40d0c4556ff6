// The program's entry: the application object, the one window and the event loop.
#include "fontconfigwarmup.h"
#include "openapplication.h"
#include "ordalune_config.h"
#include "ordalune_u1.h"
#include "ticks.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <future>
#include <vector>

int main(int argc, char* argv[]) {
  // The first 6 x 6 is made on a worker while the toolkit and the window are built.
  TPuzzleSupply puzzles = SeededPuzzleSupply(MillisecondTicks());
  TFontConfigWarmUp fontConfig;
  const auto app = OpenApplication(argc, argv); // one clear line when there is no display
  fontConfig.Join();
  QApplication::setApplicationName(QStringLiteral("Ordalune"));
  QApplication::setApplicationVersion(QStringLiteral(ORDALUNE_VERSION));
  QApplication::setDesktopFileName(QStringLiteral(ORDALUNE_APP_ID));
  // Every size the resources hold, decoded on a worker while the window is built.
  auto iconImages = std::async(std::launch::async, [] {
    std::vector<QImage> images;
    for (const QString& file : QDir(QStringLiteral(":/icons")).entryList())
      images.emplace_back(QStringLiteral(":/icons/") + file);
    return images;
  });

  TfOrdalune fOrdalune(TDesktopServices::System(), std::move(puzzles));
  QIcon icon;
  for (const QImage& image : iconImages.get())
    icon.addPixmap(QPixmap::fromImage(image));
  QApplication::setWindowIcon(icon);
  fOrdalune.show();
  return QApplication::exec();
}
