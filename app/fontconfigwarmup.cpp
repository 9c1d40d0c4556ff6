// The platform's font configuration read on a worker while the toolkit connects to the display.
#include "fontconfigwarmup.h"

#include "workerplacement.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

TFontConfigWarmUp::TFontConfigWarmUp() {
  try {
    Worker = std::thread([placement = TWorkerPlacement()] {
      placement.LeaveStarterCpu();
      FcInit();
    });
  } catch (const std::system_error&) {
  }
}

void TFontConfigWarmUp::Join() {
  if (Worker.joinable())
    Worker.join();
}
