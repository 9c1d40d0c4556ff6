// The start's guard: whatever ends a start before its window, it ends with one line.
#include "startupguard.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace startup {
namespace {

// ORDALUNE_STARTUP_GUARD=0 is off; anything else, or nothing, is on.
bool GuardOn() {
  const char* value = std::getenv("ORDALUNE_STARTUP_GUARD");
  return value == nullptr || std::string_view(value) != "0";
}

// The tests' hook: ORDALUNE_TEST_WATCHDOG_SECONDS=N shortens every watchdog to N seconds.
unsigned Shortened(unsigned seconds) {
  const char* value = std::getenv("ORDALUNE_TEST_WATCHDOG_SECONDS");
  const long shorter = value != nullptr ? std::atol(value) : 0;
  return shorter > 0 ? std::min(seconds, static_cast<unsigned>(shorter)) : seconds;
}

// A debugger is attached: its TracerPid in /proc/self/status is not 0. Read without
// allocating, as the watchdog reads it again when it fires.
bool Traced() {
  const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  char text[4096];
  const ssize_t n = read(fd, text, sizeof text - 1);
  close(fd);
  if (n <= 0)
    return false;
  text[n] = '\0';
  const char* tracer = std::strstr(text, "TracerPid:\t");
  return tracer != nullptr && tracer[std::strlen("TracerPid:\t")] != '0';
}

std::atomic<bool> Armed{false};
std::atomic_flag LineTaken = ATOMIC_FLAG_INIT;
std::atomic<pid_t> LineTaker{0}; // the thread that took the line, 0 until its id is noted

// True for the first of the ends that race; the others wait to be ended with the process.
bool TakeTheLine() {
  if (LineTaken.test_and_set())
    return false;
  LineTaker = gettid();
  return true;
}

[[noreturn]] void WaitForTheEnd() {
  for (;;)
    pause();
}

// During the start, what the libraries write to standard error themselves (libpng's and
// fontconfig's complaints when memory fails, Xlib's last words) is held in a memory file;
// the lines go to the standard error that the program was given.
int LineFd = STDERR_FILENO;
int HeldFd = -1;

void HoldStderr() {
  const int held = memfd_create("ordalune-start", MFD_CLOEXEC);
  if (held < 0)
    return;
  const int line = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (line < 0 || dup2(held, STDERR_FILENO) < 0) {
    close(held);
    if (line >= 0)
      close(line);
    return;
  }
  LineFd = line;
  HeldFd = held;
}

void WriteHeld() {
  if (HeldFd < 0)
    return;
  char chunk[4096];
  off_t at = 0;
  for (ssize_t n; (n = pread(HeldFd, chunk, sizeof chunk, at)) > 0; at += n)
    WriteWhole(LineFd, chunk, static_cast<size_t>(n));
}

// The held text goes out, and standard error is itself again.
void ReleaseStderr() {
  if (HeldFd < 0)
    return;
  WriteHeld();
  dup2(LineFd, STDERR_FILENO);
  close(LineFd);
  close(HeldFd);
  LineFd = STDERR_FILENO;
  HeldFd = -1;
}

// The end of every end: what was held, then the line.
void Finish(const TStartupLine& line) {
  WriteHeld();
  line.Write(LineFd);
}

struct TCrash {
  int Signal;
  const char* Line;
};
constexpr TCrash Crashes[] = {
    {SIGSEGV, "ordalune: the start-up crashed: signal SIGSEGV (segmentation fault)"},
    {SIGBUS, "ordalune: the start-up crashed: signal SIGBUS (bus error)"},
    {SIGABRT, "ordalune: the start-up crashed: signal SIGABRT (aborted)"},
    {SIGFPE, "ordalune: the start-up crashed: signal SIGFPE (arithmetic exception)"},
    {SIGILL, "ordalune: the start-up crashed: signal SIGILL (illegal instruction)"},
    // GLib's fatal errors end the process by this one.
    {SIGTRAP, "ordalune: the start-up crashed: signal SIGTRAP (trace/breakpoint trap)"},
};
struct sigaction PreviousCrash[std::size(Crashes)];
// A stack overflow leaves no stack for the handler; this one is the main thread's.
alignas(16) char CrashStack[64 * 1024];

void OnCrash(int signal) {
  if (TakeTheLine()) {
    for (const TCrash& crash : Crashes)
      if (crash.Signal == signal)
        Finish(TStartupLine().Append(crash.Line));
  } else if (LineTaker != gettid()) {
    // Another thread is ending the start with its line (a library that fails on one thread
    // while the memory's end is told on another): its status is the end's.
    WaitForTheEnd();
  }
  // SA_RESETHAND put back the default action: the signal, blocked until the handler
  // returns, then ends the process as it would have without us.
  raise(signal);
}

// One watchdog at a time: the start's, then the exit's.
TStartupLine WatchdogLine; // made when armed: the handler only writes it
unsigned WatchdogSeconds = 0;
struct sigaction PreviousAlarm;

void OnAlarm(int) {
  // A debugger may have attached since, and a program stopped in it has no time limit.
  const int saved = errno;
  if (Traced()) {
    alarm(WatchdogSeconds);
    errno = saved;
    return;
  }
  if (!TakeTheLine())
    WaitForTheEnd();
  Finish(WatchdogLine);
  _exit(1);
}

void ArmWatchdog(unsigned seconds, const TStartupLine& line) {
  WatchdogSeconds = Shortened(seconds);
  WatchdogLine = line;
  struct sigaction alarmAction {};
  alarmAction.sa_handler = OnAlarm;
  sigemptyset(&alarmAction.sa_mask);
  sigaction(SIGALRM, &alarmAction, &PreviousAlarm);
  if (!Traced())
    alarm(WatchdogSeconds);
}

void DisarmWatchdog() {
  alarm(0);
  sigaction(SIGALRM, &PreviousAlarm, nullptr);
}

// A library that ends the start with exit() (Xlib when its connection fails) has written
// why into the held text: its last message, continuation lines and all, is the line.
void OnExit() {
  if (!Armed)
    return;
  TStartupLine line;
  line.Append("ordalune: could not start: the toolkit ended the start");
  struct stat held {};
  char tail[1024];
  ssize_t n = 0;
  if (HeldFd >= 0 && fstat(HeldFd, &held) == 0) {
    const off_t from = std::max<off_t>(0, held.st_size - static_cast<off_t>(sizeof tail));
    n = std::max<ssize_t>(0, pread(HeldFd, tail, sizeof tail, from));
  }
  std::string_view words(tail, static_cast<size_t>(n));
  while (!words.empty() && (words.back() == '\n' || words.back() == ' '))
    words.remove_suffix(1);
  // Where the last message starts: after the last line break that a non-blank follows.
  for (size_t at = words.size(); at-- > 0;) {
    if (words[at] == '\n' && at + 1 < words.size() && words[at + 1] != ' ' &&
        words[at + 1] != '\t') {
      words.remove_prefix(at + 1);
      break;
    }
  }
  if (!words.empty())
    line.Append(": ").AppendOneLine(words);
  End(line);
}

std::terminate_handler PreviousTerminate = nullptr;

// No allocation: the exception is thrown again where it stands and caught by its type.
[[noreturn]] void OnUncaught() {
  TStartupLine line;
  line.Append("ordalune: could not start: ");
  if (!std::current_exception()) {
    line.Append("an unknown exception");
  } else {
    try {
      throw;
    } catch (const std::bad_alloc&) {
      line.Append("not enough memory");
    } catch (const std::exception& e) {
      line.Append(e.what());
    } catch (...) {
      line.Append("an unknown exception");
    }
  }
  End(line);
}

// A message the toolkit gave during the start.
struct THeldMessage {
  QtMsgType Type;
  std::string File, Function, Category;
  int Line;
  QString Text;
};

std::mutex HeldLock;
std::vector<THeldMessage> Held;
bool HoldingMessages = false;
QtMessageHandler Previous = nullptr;

std::u16string_view Utf16(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.constData()), static_cast<size_t>(text.size())};
}

// Why the toolkit gave up: what its platform layer said before the fatal message (which
// plugin was missing or failed) and any error it reported on the way (a display server that
// could not be reached), then the fatal message itself with its list of plugins. A display
// that could not be opened is named as such. Made without allocating: memory may be out.
[[noreturn]] void ReportFatal(const QString& fatal) {
  TStartupLine line;
  bool noDisplay = false;
  for (const THeldMessage& m : Held)
    noDisplay = noDisplay || (m.Category.rfind("qt.qpa", 0) == 0 &&
                              m.Text.startsWith(QLatin1String("could not connect to display")));
  if (noDisplay) {
    const char* display = std::getenv("DISPLAY");
    line.Append("ordalune: no display could be opened (DISPLAY");
    if (display != nullptr && *display != '\0')
      line.Append("=").Append(display).Append(")");
    else
      line.Append(" is not set)");
    End(line);
  }
  line.Append("ordalune: could not start: ");
  for (const THeldMessage& m : Held) {
    if (m.Category.rfind("qt.qpa", 0) == 0 || m.Type == QtCriticalMsg)
      line.AppendOneLine(Utf16(m.Text)).Append("; ");
  }
  line.AppendOneLine(Utf16(fatal));
  End(line);
}

// Every message of the toolkit passes here. A display connection that breaks ends the
// program with a line of its own: the toolkit's X plugin would warn and call exit() from
// inside its event processing, under the window's feet. Until the window's first paint, the
// messages are held back: if the start fails, its warnings and its fatal message give way to
// one line of ours. A thread the toolkit cannot start ends the start the same way: its event
// reader or its bus connection would wait for that thread for ever.
void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("The X11 connection broke"))) {
    TStartupLine line;
    End(line.Append("ordalune: the display connection was lost: ").AppendOneLine(Utf16(text)));
  }
  std::unique_lock lock(HeldLock);
  if (!HoldingMessages) {
    lock.unlock();
    Previous(type, context, text);
    return;
  }
  if (type == QtFatalMsg)
    ReportFatal(text);
  if (text.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
    TStartupLine line;
    End(line.Append("ordalune: could not start: the toolkit could not start a thread: ")
            .AppendOneLine(Utf16(text)));
  }
  const auto text_of = [](const char* s) { return std::string(s != nullptr ? s : ""); };
  try {
    Held.push_back({type, text_of(context.file), text_of(context.function),
                    text_of(context.category), context.line, text});
  } catch (const std::bad_alloc&) {
    // A message lost is better than a start ended by its keeping.
  }
}

// The start went through: the held messages go out as they would have.
void ReleaseMessages() {
  const std::lock_guard lock(HeldLock);
  for (const THeldMessage& m : Held) {
    const QMessageLogContext context(m.File.c_str(), m.Line, m.Function.c_str(),
                                     m.Category.c_str());
    Previous(m.Type, context, m.Text);
  }
  Held.clear();
  HoldingMessages = false;
}

bool BusAddressSet = false;

// A session bus is known when its address is set or the D-Bus library's own place for it,
// $XDG_RUNTIME_DIR/bus, is a socket of this user.
bool SessionBusKnown() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && *address != '\0')
    return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0')
    return false;
  struct stat bus {};
  return stat((std::string(runtime) + "/bus").c_str(), &bus) == 0 && S_ISSOCK(bus.st_mode) &&
         bus.st_uid == getuid();
}

} // namespace

void Arm(unsigned seconds) {
  if (Previous == nullptr)
    Previous = qInstallMessageHandler(OnMessage);
  if (!GuardOn())
    return;
  HoldStderr();
  HoldingMessages = true;
  static const bool exitWatched = std::atexit(OnExit) == 0;
  static_cast<void>(exitWatched);
  Armed = true;
  PreviousTerminate = std::set_terminate(OnUncaught);

  stack_t stack{};
  stack.ss_sp = CrashStack;
  stack.ss_size = sizeof CrashStack;
  sigaltstack(&stack, nullptr);
  struct sigaction crash {};
  crash.sa_handler = OnCrash;
  crash.sa_flags = SA_RESETHAND | SA_ONSTACK;
  sigemptyset(&crash.sa_mask);
  for (size_t i = 0; i < std::size(Crashes); ++i)
    sigaction(Crashes[i].Signal, &crash, &PreviousCrash[i]);

  TStartupLine line;
  line.Append("ordalune: could not start: no window after ")
      .AppendNumber(Shortened(seconds))
      .Append(" seconds");
  ArmWatchdog(seconds, line);
}

void PutOffWatchdog() {
  if (Armed && !Traced())
    alarm(WatchdogSeconds);
}

void Disarm() {
  if (Armed.exchange(false)) {
    DisarmWatchdog();
    for (size_t i = 0; i < std::size(Crashes); ++i)
      sigaction(Crashes[i].Signal, &PreviousCrash[i], nullptr);
    std::set_terminate(PreviousTerminate);
    ReleaseStderr();
    ReleaseMessages();
  }
  // The programs the game starts (the browser) get the environment the game was given.
  if (BusAddressSet)
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  BusAddressSet = false;
}

void End(const TStartupLine& line) {
  if (!TakeTheLine())
    WaitForTheEnd();
  Finish(line);
  _exit(1);
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
  // With no session bus to be found, the D-Bus library launches one of its own when the
  // toolkit's accessibility bridge first asks for it: seconds of waiting, files written
  // into HOME and a bus left running after the game. During the start the toolkit is given
  // an address that refuses at once instead.
  if (!SessionBusKnown()) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/no-session-bus", 1);
    BusAddressSet = true;
  }
  return std::make_unique<QApplication>(argc, argv);
}

void TExitWatchdog::Arm(unsigned seconds) {
  if (!GuardOn())
    return;
  TStartupLine line;
  line.Append("ordalune: the exit did not end within ")
      .AppendNumber(Shortened(seconds))
      .Append(" seconds");
  ArmWatchdog(seconds, line);
  Armed = true;
}

TExitWatchdog::~TExitWatchdog() {
  if (Armed)
    DisarmWatchdog();
}

} // namespace startup
