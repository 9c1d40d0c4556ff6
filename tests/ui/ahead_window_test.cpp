// The window with its puzzles made ahead: the puzzles of a plain loop, and Exit at once.
#include "generator.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <random>
#include <thread>

namespace {

// The threads of this process.
int Threads() {
  return static_cast<int>(
      QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// The 6 x 6 that follows the first 6 x 6 of a seed: its grid attempts, and the seconds it
// took to make here.
struct TSecondSixBySix {
  int64_t Attempts = 0;
  double Seconds = 0;
};

TSecondSixBySix SecondSixBySix(uint32_t seed) {
  TGameRandom random;
  random.SeedRandom(seed);
  TPuzzle puzzle;
  puzzle.PuzzleSize = 6;
  GeneratePuzzle(puzzle, random);
  TSecondSixBySix made;
  QElapsedTimer timer;
  timer.start();
  GeneratePuzzleUnlessStopped(puzzle, random, [&] { return ++made.Attempts < 0; });
  made.Seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  return made;
}

} // namespace

class TAheadWindowTest : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void newGivesThePuzzlesOfAPlainLoop_data();
  void newGivesThePuzzlesOfAPlainLoop();
  void exitDuringASixBySixClosesAtOnce();
};

void TAheadWindowTest::newGivesThePuzzlesOfAPlainLoop_data() {
  QTest::addColumn<uint32_t>("seed");
  for (const uint32_t seed : {2021u, 5u, 0xC0FFEEu})
    QTest::addRow("seed %u", seed) << seed;
}

// Sizes chosen and News given through the menus, at random, sometimes before the work
// ahead is done and sometimes after; the sizes are sometimes changed more than once.
void TAheadWindowTest::newGivesThePuzzlesOfAPlainLoop() {
  QFETCH(uint32_t, seed);
  TGameWindow g(seed);
  TGameRandom random;
  random.SeedRandom(seed);
  TPuzzle expected;
  expected.PuzzleSize = 6;
  GeneratePuzzle(expected, random);
  QCOMPARE(g.Puzzle().Solution, expected.Solution);
  QVERIFY(g.Puzzle().Operators == expected.Operators);

  std::mt19937 script(seed);
  for (int step = 0; step < 40; ++step) {
    int32_t size = 0;
    for (uint32_t choices = 1 + script() % 2; choices > 0; --choices) {
      size = 4 + static_cast<int32_t>(script() % 3);
      g.Choose(QStringLiteral("mOptionsSize%1").arg(size));
    }
    switch (script() % 4) {
    case 0: // at once
      break;
    case 1:
      QCoreApplication::processEvents();
      break;
    case 2:
      g.W().PuzzlesAhead().Wait();
      break;
    default:
      std::this_thread::sleep_for(std::chrono::microseconds(script() % 5000));
      QCoreApplication::processEvents();
    }
    g.Choose(QStringLiteral("mPuzzleNew"));

    expected.PuzzleSize = size;
    GeneratePuzzle(expected, random);
    QCOMPARE(g.N(), size);
    QCOMPARE(g.Puzzle().Solution, expected.Solution); // all 36 cells
    QVERIFY2(g.Puzzle().Operators == expected.Operators, qPrintable(QString::number(step)));
  }
}

// A seed whose second 6 x 6 takes several times the usual work, so that it is still being
// made when Exit comes right after the start; only a stop lets the window go so soon.
void TAheadWindowTest::exitDuringASixBySixClosesAtOnce() {
  uint32_t seed = 1;
  while (SecondSixBySix(seed).Attempts < 800'000) // a 6 x 6 takes about 240,000 on average
    ++seed;
  // What the worker would go on computing if Exit did not stop it, timed in this very build
  // and on this machine (the quicker of two runs, so that a slow run cannot widen the bound).
  const double wholeSixBySix = std::min(SecondSixBySix(seed).Seconds, SecondSixBySix(seed).Seconds);
  const int threadsBefore = Threads();
  auto* window = new TfOrdalune(TDesktopServices{}, SeededPuzzleSupply(seed));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  QVERIFY(!window->PuzzlesAhead().Ready(6));
  QVERIFY(Threads() > threadsBefore);

  QPointer<TfOrdalune> alive(window);
  QElapsedTimer exitTimer;
  exitTimer.start();
  window->findChild<QAction*>(QStringLiteral("mPuzzleExit"))->trigger();
  QVERIFY(!window->isVisible());
  QVERIFY(!window->PuzzlesAhead().Ready(6));

  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(alive.isNull());
  // The window is gone and its workers joined. A stop that works ends the 6 x 6 within one
  // grid attempt; one that does not waits for the rest of it, close to the whole.
  const double exitSeconds = static_cast<double>(exitTimer.nsecsElapsed()) / 1e9;
  QVERIFY2(exitSeconds < wholeSixBySix / 2,
           qPrintable(QStringLiteral("Exit took %1 s, the 6 x 6 under way takes %2 s in all")
                          .arg(exitSeconds)
                          .arg(wholeSixBySix)));
  // The workers are joined; their tasks leave /proc as the kernel reaps them.
  QElapsedTimer hangGuard;
  hangGuard.start();
  while (Threads() > threadsBefore && hangGuard.elapsed() < 10'000)
    std::this_thread::yield();
  QCOMPARE(Threads(), threadsBefore);
}

QTEST_MAIN(TAheadWindowTest)
#include "ahead_window_test.moc"
