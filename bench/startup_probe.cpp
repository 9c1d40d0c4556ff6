// Linked into a program to report, on stderr with monotonic timestamps, when it was
// loaded, when its application object started, when its event loop began, and when its
// main window had finished its first paint; then the program ends.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void Stamp(const char* what) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "probe %s %lld\n", what,
               static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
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
