// The program's entry: the application object, the one window and the event loop.
#include "firstpaint.h"
#include "fontconfigwarmup.h"
#include "ordalune_config.h"
#include "ordalune_u1.h"
#include "playerlanguage.h"
#include "startupguard.h"
#include "ticks.h"
#include "workerplacement.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdlib>
#include <future>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Every size of the program's icon that the resources hold.
std::vector<QImage> DecodeIcons() {
  std::vector<QImage> images;
  for (const QString& file : QDir(QStringLiteral(":/icons")).entryList())
    images.emplace_back(QStringLiteral(":/icons/") + file);
  return images;
}

} // namespace

int main(int argc, char* argv[]) {
  // Made first, gone last: every other object of main is destroyed under its watch, and it
  // is disarmed before the static destructors and the leak checker's exit check run.
  startup::TExitWatchdog exitWatchdog;
  // From here until the window's first paint, a start that cannot end in the window ends in
  // one line: a toolkit that waits for ever (a display that never answers) too.
  startup::Arm(startup::StartSeconds);
  // The menu bar stays in the window: the desktop's menu service is looked up over the
  // session bus, a wait that can hang the start when the bus or a thread cannot be had.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // The first 6 x 6 is made on a worker while the toolkit and the window are built.
  TPuzzleSupply puzzles = SeededPuzzleSupply(MillisecondTicks());
  TFontConfigWarmUp fontConfig;
  const auto app = startup::OpenApplication(argc, argv); // a line naming the cause when it fails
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
  const TFirstPaintWatch firstPaint(&fOrdalune, startup::StartSeconds);
  const int status = QApplication::exec();
  startup::Disarm(); // a loop that returns before the first paint ends the start too
  // An exit that hangs (the toolkit's X thread gone while the window's buffers wait for it)
  // ends in a line.
  exitWatchdog.Arm(startup::ExitSeconds);
  if (std::getenv("ORDALUNE_TEST_EXIT_HANGS") != nullptr) // the tests' hook
    for (;;)
      pause();
  return status;
}
