// What the real-window drivers share: counted checks, xdotool and xprop, polling, and starting
// the game and finding its window and its frame on the X server that DISPLAY names.
#pragma once

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace xdriver {

inline int Failures = 0;

inline void Expect(bool ok, const QString& what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", qPrintable(what));
  std::fflush(stdout); // a driver ended by its test's time still shows how far it came
  if (!ok)
    ++Failures;
}

// Prints the count of failed checks; the driver's exit code.
inline int Finish() {
  std::printf("%d checks failed\n", Failures);
  return Failures == 0 ? 0 : 1;
}

inline QString Xdotool(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral("xdotool"), args);
  p.waitForFinished(10000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A property of the X window `id` ("-root" for the root window) as xprop prints it.
inline QString Xprop(const QString& id, const char* property) {
  QProcess p;
  const QStringList window =
      id == QLatin1String("-root") ? QStringList{id} : QStringList{QStringLiteral("-id"), id};
  p.start(QStringLiteral("xprop"), window + QStringList{QLatin1String(property)});
  p.waitForFinished(10000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The first `N` numbers of a property of the X window `id`, zeros where there are fewer.
template <size_t N> std::array<int, N> XpropNumbers(const QString& id, const char* property) {
  std::array<int, N> v{};
  auto numbers =
      QRegularExpression(QStringLiteral("(\\d+)")).globalMatch(Xprop(id, property).section('=', 1));
  for (int& n : v)
    n = numbers.hasNext() ? numbers.next().captured(1).toInt() : 0;
  return v;
}

// The frame's widths left, right, top and bottom, as the window manager gives them.
inline std::array<int, 4> FrameExtents(const QString& id) {
  return XpropNumbers<4>(id, "_NET_FRAME_EXTENTS");
}

// Moves the pointer and waits until it is there (xdotool's --sync waits for ever when the
// pointer is there already).
inline void MoveTo(QPoint p) {
  static QPoint last(-1, -1);
  const QString x = QString::number(p.x()), y = QString::number(p.y());
  Xdotool(p == last ? QStringList{"mousemove", x, y} : QStringList{"mousemove", "--sync", x, y});
  last = p;
}

inline void Click(QPoint p) {
  MoveTo(p);
  Xdotool({"click", "1"});
}

// Presses the button at `from`, moves in steps to `to` and lets go: a drag by hand.
inline void Drag(QPoint from, QPoint to) {
  MoveTo(from);
  Xdotool({"mousedown", "1"});
  for (int step = 1; step <= 10; ++step) {
    MoveTo(from + (to - from) * step / 10);
    QThread::msleep(20);
  }
  Xdotool({"mouseup", "1"});
}

inline QImage Grab() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Polls `done` until it holds or the time runs out.
inline bool Until(const std::function<bool()>& done, int ms = 10000) {
  QElapsedTimer timer;
  timer.start();
  do {
    if (done())
      return true;
    QThread::msleep(20);
  } while (timer.elapsed() < ms);
  return false;
}

// Where the X window `id` is on the screen and how big, in device pixels. From xwininfo:
// xdotool counts a framed window's offset in its frame twice.
inline QRect WindowGeometry(const QString& id) {
  QProcess p;
  p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
  p.waitForFinished(10000);
  std::map<QString, int> g;
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (const auto kv = line.split(':'); kv.size() == 2)
      g[kv[0].trimmed()] = kv[1].trimmed().toInt();
  return {g["Absolute upper-left X"], g["Absolute upper-left Y"], g["Width"], g["Height"]};
}

// The X window id of the game's visible window, or empty when there is none yet.
inline QString VisibleWindowId() {
  return Xdotool({"search", "--onlyvisible", "--name", "^Ordalune$"}).split('\n').value(0);
}

// The game's window on the screen, in device pixels, with its menu bar.
inline std::optional<QRect> FindWindow() {
  QString id;
  const auto found = [&] {
    id = VisibleWindowId();
    return !id.isEmpty();
  };
  if (!Until(found, 60000)) // a hang guard: a loaded machine and a sanitizer build start slowly
    return std::nullopt;
  return WindowGeometry(id);
}

// Starts the game as `game` is set up and finds its window; says why and ends the game
// when either fails.
inline std::optional<QRect> StartGame(QProcess& game, const char* program) {
  game.start(QString::fromLocal8Bit(program), {});
  if (!game.waitForStarted(10000)) {
    std::printf("FAILED: the game did not start\n");
    return std::nullopt;
  }
  const auto window = FindWindow();
  if (!window) {
    std::printf("FAILED: no window named Ordalune appeared\n");
    game.kill();
  }
  return window;
}

// Starts the game at a scale factor (QT_SCALE_FACTOR's text) and finds its window.
inline std::optional<QRect> StartGameAtScale(QProcess& game, const char* program,
                                             const char* scale) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLocal8Bit(scale));
  game.setProcessEnvironment(env);
  return StartGame(game, program);
}

} // namespace xdriver
