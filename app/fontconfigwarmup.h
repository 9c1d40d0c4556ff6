// The platform's font configuration read on a worker while the toolkit connects to the display.
#pragma once

#include <thread>

// The toolkit's font database starts by reading the font configuration and its caches, a
// few milliseconds on the main thread while the window is built. Read ahead here, the
// toolkit later finds it done. Without a thread to be had, the toolkit reads it as before.
class TFontConfigWarmUp {
public:
  TFontConfigWarmUp();
  ~TFontConfigWarmUp() { Join(); }
  TFontConfigWarmUp(const TFontConfigWarmUp&) = delete;
  TFontConfigWarmUp& operator=(const TFontConfigWarmUp&) = delete;

  // Until the configuration is read; call before the toolkit's first font is needed, so
  // that the two do not read it twice.
  void Join();

private:
  std::thread Worker;
};
