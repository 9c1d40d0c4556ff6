// The end of the start: the window's first paint disarms the guard and lets the held
// messages go; a window that never paints ends the start after its time, not by the watchdog.
#include "firstpaint.h"
#include "startupguard.h"

#include <QTest>
#include <QWidget>
#include <sys/time.h>

class TFirstPaintWatchTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void theFirstPaintEndsTheStart();
  void aWindowThatNeverPaintsEndsItAfterItsTime();

private:
  std::unique_ptr<QApplication> App;
};

namespace {

// The watchdog's alarm, read without touching it.
bool WatchdogArmed() {
  itimerval left{};
  getitimer(ITIMER_REAL, &left);
  return left.it_value.tv_sec != 0 || left.it_value.tv_usec != 0;
}

} // namespace

// The application object as the game makes it.
void TFirstPaintWatchTest::initTestCase() {
  static int argc = 1;
  static char name[] = "firstpaint_tests";
  static char* argv[] = {name, nullptr};
  App = startup::OpenApplication(argc, argv);
}

void TFirstPaintWatchTest::theFirstPaintEndsTheStart() {
  startup::Arm(60);
  QWidget window;
  window.resize(200, 100);
  window.show();
  const TFirstPaintWatch watch(&window, 60);
  // Held until the start ends, then handed on to the handler before ours (QtTest's).
  QTest::ignoreMessage(QtWarningMsg, "a warning during the start");
  qWarning("a warning during the start");
  QVERIFY(WatchdogArmed());
  // Sixty seconds of heartbeats would end it too, but not within this wait.
  QTRY_VERIFY_WITH_TIMEOUT(!WatchdogArmed(), 30000);
}

void TFirstPaintWatchTest::aWindowThatNeverPaintsEndsItAfterItsTime() {
  // The heartbeat puts the watchdog off while the event loop runs: without it, the alarm
  // would end this program after 3 s, before the start ends at 5.
  startup::Arm(3);
  QWidget window; // never shown, as a window that the desktop keeps hidden
  const TFirstPaintWatch watch(&window, 5);
  QTRY_VERIFY_WITH_TIMEOUT(!WatchdogArmed(), 30000);
}

QTEST_APPLESS_MAIN(TFirstPaintWatchTest)
#include "firstpaint_test.moc"
