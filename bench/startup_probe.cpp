// Linked into a program to report, on stderr with monotonic timestamps and the main
// thread's CPU time, when it was loaded, when its application object started, when its
// event loop began, and when its main window had finished its first paint; then the
// program ends.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long Nanoseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The time, and the CPU time the main thread has had: the gap between the two is time the
// main thread waited or was kept off its CPU.
void Stamp(const char* what) {
  std::fprintf(stderr, "probe %s %lld %lld\n", what, Nanoseconds(CLOCK_MONOTONIC),
               Nanoseconds(CLOCK_THREAD_CPUTIME_ID));
  std::fflush(stderr);
}

class TFirstPaint : public QObject {
public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!Seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
        qobject_cast<QMainWindow*>(static_cast<QWidget*>(watched)->window())) {
      Seen = true;
      // The repaint and its flush to the screen finish before the loop runs again.
      QTimer::singleShot(0, [] {
        Stamp("paint");
        std::_Exit(0);
      });
    }
    return false;
  }

private:
  bool Seen = false;
};

void InstallProbe() {
  Stamp("app");
  qApp->installEventFilter(new TFirstPaint);
  QTimer::singleShot(0, [] { Stamp("loop"); });
}

const bool Loaded = (Stamp("loaded"), true);

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
