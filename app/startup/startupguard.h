// The start's guard: whatever ends a start before its window, it ends with one line.
#pragma once

#include <QApplication>
#include <memory>

namespace startup {

// A start with no sign of life for this long ends (many times what a start takes on a busy
// machine); so does an exit that takes this long once the event loop has returned.
constexpr unsigned StartSeconds = 20;
constexpr unsigned ExitSeconds = 5;

// From here until Disarm, standard error is held back, and a start that ends writes it out,
// then one line (none of it allocates): "could not start:" and the cause, with status 1, for
// an uncaught exception, the toolkit's fatal message or exit(), or `seconds` without a sign
// of life; "the start-up crashed" and the signal for a crash, which then ends the program as
// it would have (a core dump where the system keeps one). ORDALUNE_STARTUP_GUARD=0 leaves it
// all out, for a developer who debugs a start; a start under a debugger has no watchdog.
void Arm(unsigned seconds);

// The event loop runs: the watchdog's time starts afresh.
void PutOffWatchdog();

// The window has painted, or the event loop has returned: every end takes its usual course,
// and the held standard error and toolkit messages go out.
void Disarm();

// The application object, with the session bus's address set where none can be found: the
// D-Bus library would launch a bus of its own at the first lookup. argc must outlive it.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);

// From Arm until the object goes (last in main, before the static destructors), an exit
// that hangs ends after `seconds` with one line and status 1.
class TExitWatchdog {
public:
  TExitWatchdog() = default;
  TExitWatchdog(const TExitWatchdog&) = delete;
  TExitWatchdog& operator=(const TExitWatchdog&) = delete;
  ~TExitWatchdog();

  void Arm(unsigned seconds);

private:
  bool Armed = false;
};

} // namespace startup
