// The program's entry: the application object, the one window and the event loop.
#include "fontconfigwarmup.h"
#include "openapplication.h"
#include "ordalune_config.h"
#include "ordalune_u1.h"
#include "playerlanguage.h"
#include "startupend.h"
#include "startupguard.h"
#include "ticks.h"
#include "workerplacement.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <future>
#include <system_error>
#include <vector>

namespace {

// How long a start may go without a sign of life before it ends in a line: many times what
// a start takes on a busy machine.
constexpr unsigned StartupSeconds = 20;

// Every size of the program's icon that the resources hold.
std::vector<QImage> DecodeIcons() {
  std::vector<QImage> images;
  for (const QString& file : QDir(QStringLiteral(":/icons")).entryList())
    images.emplace_back(QStringLiteral(":/icons/") + file);
  return images;
}

} // namespace

int main(int argc, char* argv[]) {
  // From here until the window's first paint, a start that cannot end in the window ends in
  // one line: a toolkit that waits for ever (a display that never answers) too.
  ArmStartupGuard(StartupSeconds);
  // The menu bar stays in the window: the desktop's menu service is looked up over the
  // session bus, a wait that can hang the start when the bus or a thread cannot be had.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // The first 6 x 6 is made on a worker while the toolkit and the window are built.
  TPuzzleSupply puzzles = SeededPuzzleSupply(MillisecondTicks());
  TFontConfigWarmUp fontConfig;
  const auto app = OpenApplication(argc, argv); // one line naming the cause when it fails
  fontConfig.Join();
  QApplication::setApplicationName(QStringLiteral("Ordalune"));
  QApplication::setApplicationVersion(QStringLiteral(ORDALUNE_VERSION));
  QApplication::setDesktopFileName(QStringLiteral(ORDALUNE_APP_ID));
  playerlanguage::Install(); // before the window, whose texts are set as it is built
  // The icons are decoded on a worker while the window is built, or here when no thread
  // can be had.
  std::future<std::vector<QImage>> iconImages;
  try {
    iconImages = std::async(std::launch::async, [placement = TWorkerPlacement()] {
      placement.LeaveStarterCpu();
      return DecodeIcons();
    });
  } catch (const std::system_error&) {
  }

  TfOrdalune fOrdalune(TDesktopServices::System(), std::move(puzzles));
  QIcon icon;
  for (const QImage& image : iconImages.valid() ? iconImages.get() : DecodeIcons())
    icon.addPixmap(QPixmap::fromImage(image));
  // The icon goes to the window once it is made: given before, the toolkit converts it and
  // sends it to the display twice while it makes the window.
  static_cast<void>(fOrdalune.winId()); // makes the native window
  QApplication::setWindowIcon(icon);
  fOrdalune.show();
  const TStartupEnd end(&fOrdalune, StartupSeconds);
  return QApplication::exec();
}
