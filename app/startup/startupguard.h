// The start's guard: whatever ends a start before its window, it ends with one line.
#pragma once

#include "startupline.h"

#include <QApplication>
#include <memory>

namespace startup {

// How long a start may go without a sign of life before it ends in a line: many times what
// a start takes on a busy machine.
constexpr unsigned StartSeconds = 20;
// How long the program may take to end once its event loop has returned.
constexpr unsigned ExitSeconds = 5;

// From here until Disarm, a start ends in one line on standard error, after what the
// libraries wrote there (held back until then, so that a start that goes well shows it in
// one piece):
// - an exception that nobody catches (memory that cannot be had) gives "could not start:"
//   and its cause, and status 1; so does the toolkit's fatal message, or its exit();
// - a start with no sign of life for `seconds` gives "could not start: no window after N
//   seconds", and status 1;
// - a crash (SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, SIGTRAP) gives "the start-up crashed"
//   and its signal, then ends by that signal, so that a core dump is kept where the system
//   keeps one.
// Once armed, none of them allocates. ORDALUNE_STARTUP_GUARD=0 leaves all of it out, for a
// developer who debugs a start; a start under a debugger has no watchdog.
void Arm(unsigned seconds);

// The start goes on as it should (its event loop runs): the watchdog's limit starts afresh.
void PutOffWatchdog();

// The window has painted, or the event loop has returned: every end is left to its usual
// course, and the held standard error and toolkit messages go out.
void Disarm();

// Writes the held standard error, then the line, and ends the program with status 1,
// without exit handlers (half made, the toolkit's objects must not be destroyed). Of several
// ends at once (threads, signals) only the first writes its line.
[[noreturn]] void End(const TStartupLine& line);

// The application object, made with the session bus's address set where none can be found:
// the D-Bus library would otherwise launch a bus of its own at the first lookup. argc must
// outlive the object.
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
