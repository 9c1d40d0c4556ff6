// The start's guard: whatever ends a start before its window, it ends with one line.
#include "startupguard.h"

#include "startupline.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <pthread.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace startup {
namespace {

bool GuardOn() {
  const char* value = std::getenv("ORDALUNE_STARTUP_GUARD");
  return value == nullptr || std::strcmp(value, "0") != 0;
}

// The tests' hook: ORDALUNE_TEST_WATCHDOG_SECONDS=N shortens every watchdog to N seconds.
unsigned Shortened(unsigned seconds) {
  const char* value = std::getenv("ORDALUNE_TEST_WATCHDOG_SECONDS");
  const long shorter = value != nullptr ? std::atol(value) : 0;
  return shorter > 0 ? std::min(seconds, static_cast<unsigned>(shorter)) : seconds;
}

// A debugger is attached. Read without allocating: the watchdog reads it when it fires.
bool Traced() {
  char text[4096] = {};
  const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    [[maybe_unused]] const ssize_t n = read(fd, text, sizeof text - 1); // none: no tracer
    close(fd);
  }
  const char* tracer = std::strstr(text, "TracerPid:\t");
  return tracer != nullptr && tracer[std::strlen("TracerPid:\t")] != '0';
}

std::atomic<bool> Armed{false};

// During the start, standard error is a memory file that holds what the libraries write
// there themselves (libpng's and fontconfig's complaints when memory fails, Xlib's last
// words), and the line goes to the standard error that the program was given.
int LineFd = STDERR_FILENO;
bool Holding = false;

void WriteHeld() {
  char chunk[4096];
  ssize_t n = 0;
  for (off_t at = 0; Holding && (n = pread(STDERR_FILENO, chunk, sizeof chunk, at)) > 0; at += n)
    WriteWhole(LineFd, chunk, static_cast<size_t>(n));
}

std::atomic<pid_t> Ending{0}; // the thread whose end writes the line

// The first end writes what was held, then its line; false for an end that comes while one
// is under way (on another thread, or in a signal's handler on the same one).
bool WriteFirst(const TStartupLine& line) {
  pid_t none = 0;
  if (!Ending.compare_exchange_strong(none, gettid()))
    return false;
  WriteHeld();
  line.Write(LineFd);
  return true;
}

[[noreturn]] void WaitForTheEnd() {
  for (;;)
    pause();
}

// Status 1 without exit handlers: half made, the toolkit's objects must not be destroyed.
[[noreturn]] void End(const TStartupLine& line) {
  if (!WriteFirst(line))
    WaitForTheEnd();
  _exit(1);
}

struct TCrash {
  int Signal;
  const char* Name;
};
constexpr TCrash Crashes[] = {
    {SIGSEGV, "SIGSEGV (segmentation fault)"},
    {SIGBUS, "SIGBUS (bus error)"},
    {SIGABRT, "SIGABRT (aborted)"},
    {SIGFPE, "SIGFPE (arithmetic exception)"},
    {SIGILL, "SIGILL (illegal instruction)"},
    {SIGTRAP, "SIGTRAP (trace/breakpoint trap)"}, // GLib's fatal errors
};
struct sigaction PreviousCrash[std::size(Crashes)];
// A stack overflow leaves no stack for the handler; this one is the main thread's.
alignas(16) char CrashStack[64 * 1024];

void OnCrash(int signal) {
  TStartupLine line;
  line.Append("ordalune: the start-up crashed: signal ");
  for (const TCrash& crash : Crashes)
    if (crash.Signal == signal)
      line.Append(crash.Name);
  if (!WriteFirst(line) && Ending != gettid())
    WaitForTheEnd(); // another thread's end is under way: its status is the end's
  raise(signal);     // the default action, put back by SA_RESETHAND, once the handler returns
}

// One watchdog at a time: the start's, then the exit's.
const char* WatchdogSays = "";
unsigned WatchdogSeconds = 0;
struct sigaction PreviousAlarm;

void OnAlarm(int) {
  const int saved = errno;
  if (Traced()) // a debugger may have attached since
    alarm(WatchdogSeconds);
  else if (Ending != gettid()) // not in the midst of this thread's own end
    End(TStartupLine().Append(WatchdogSays).AppendNumber(WatchdogSeconds).Append(" seconds"));
  errno = saved;
}

void ArmWatchdog(unsigned seconds, const char* says) {
  WatchdogSeconds = Shortened(seconds);
  WatchdogSays = says;
  struct sigaction action {};
  action.sa_handler = OnAlarm;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, &PreviousAlarm);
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
  char tail[1024];
  struct stat held {};
  ssize_t n = 0;
  if (Holding && fstat(STDERR_FILENO, &held) == 0)
    n = pread(STDERR_FILENO, tail, sizeof tail,
              std::max<off_t>(0, held.st_size - off_t{sizeof tail}));
  std::string_view words(tail, static_cast<size_t>(std::max<ssize_t>(0, n)));
  while (!words.empty() && (words.back() == '\n' || words.back() == ' '))
    words.remove_suffix(1);
  // The last message starts after the last line break that a non-blank follows.
  size_t from = words.empty() ? 0 : words.size() - 1;
  while (from > 0 && !(words[from - 1] == '\n' && words[from] != ' ' && words[from] != '\t'))
    --from;
  words.remove_prefix(from);
  TStartupLine line;
  line.Append("ordalune: could not start: the toolkit ended the start");
  End(words.empty() ? line : line.Append(": ").AppendOneLine(words));
}

std::terminate_handler PreviousTerminate = nullptr;

// No allocation: the exception is thrown again where it stands and caught by its type.
[[noreturn]] void OnUncaught() {
  TStartupLine line;
  line.Append("ordalune: could not start: ");
  try {
    if (std::current_exception())
      throw;
  } catch (const std::bad_alloc&) {
    End(line.Append("not enough memory"));
  } catch (const std::exception& e) {
    End(line.Append(e.what()));
  } catch (...) {
  }
  End(line.Append("an unknown exception"));
}

struct THeldMessage {
  QtMsgType Type;
  std::string File, Function, Category;
  int Line;
  QString Text;
};

std::mutex HeldLock; // over Held, and over Armed for the messages
std::vector<THeldMessage> Held;
QtMessageHandler Previous = nullptr;

std::u16string_view Utf16(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.constData()), static_cast<size_t>(text.size())};
}

// Why the toolkit gave up: a display that could not be opened; or what its platform layer
// said before the fatal message (which plugin was missing or failed) and any error on the
// way, then the fatal message with its list of plugins.
[[noreturn]] void ReportFatal(const QString& fatal) {
  TStartupLine line;
  for (const THeldMessage& m : Held) {
    if (m.Category.rfind("qt.qpa", 0) == 0 &&
        m.Text.startsWith(QLatin1String("could not connect to display"))) {
      const char* display = std::getenv("DISPLAY");
      line.Append("ordalune: no display could be opened (DISPLAY");
      End(display != nullptr && *display != '\0' ? line.Append("=").Append(display).Append(")")
                                                 : line.Append(" is not set)"));
    }
  }
  line.Append("ordalune: could not start: ");
  for (const THeldMessage& m : Held)
    if (m.Category.rfind("qt.qpa", 0) == 0 || m.Type == QtCriticalMsg)
      line.AppendOneLine(Utf16(m.Text)).Append("; ");
  End(line.AppendOneLine(Utf16(fatal)));
}

// Every message of the toolkit passes here. A broken display connection ends the program
// with a line of its own: the X plugin would warn and call exit() from inside its event
// processing, under the window's feet. During the start the messages are held back, to give
// way to one line of ours if the start fails; so does a thread the toolkit cannot start: its
// event reader or its bus connection would wait for that thread for ever.
void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  TStartupLine line;
  if (text.startsWith(QLatin1String("The X11 connection broke")))
    End(line.Append("ordalune: the display connection was lost: ").AppendOneLine(Utf16(text)));
  std::unique_lock lock(HeldLock);
  if (!Armed) {
    lock.unlock();
    Previous(type, context, text);
    return;
  }
  if (type == QtFatalMsg)
    ReportFatal(text);
  if (text.startsWith(QLatin1String("QThread::start: Thread creation error")))
    End(line.Append("ordalune: could not start: the toolkit could not start a thread: ")
            .AppendOneLine(Utf16(text)));
  const auto copy = [](const char* s) { return std::string(s != nullptr ? s : ""); };
  try {
    Held.push_back({type, copy(context.file), copy(context.function), copy(context.category),
                    context.line, text});
  } catch (const std::bad_alloc&) {
    // A message lost is better than a start ended by its keeping.
  }
}

bool BusAddressSet = false;

} // namespace

void Arm(unsigned seconds) {
  if (Previous == nullptr)
    Previous = qInstallMessageHandler(OnMessage);
  if (!GuardOn())
    return;
  const int held = memfd_create("ordalune-start", MFD_CLOEXEC);
  const int given = held < 0 ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  Holding = given >= 0 && dup2(held, STDERR_FILENO) >= 0;
  if (Holding)
    LineFd = given;
  else if (given >= 0)
    close(given);
  if (held >= 0)
    close(held);
  [[maybe_unused]] static const int exitWatched = std::atexit(OnExit);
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
  ArmWatchdog(seconds, "ordalune: could not start: no window after ");
  const std::lock_guard lock(HeldLock);
  Armed = true;
}

void PutOffWatchdog() {
  if (Armed && !Traced())
    alarm(WatchdogSeconds);
}

void Disarm() {
  const std::lock_guard lock(HeldLock);
  if (Armed.exchange(false)) {
    DisarmWatchdog();
    for (size_t i = 0; i < std::size(Crashes); ++i)
      sigaction(Crashes[i].Signal, &PreviousCrash[i], nullptr);
    std::set_terminate(PreviousTerminate);
    if (Holding) {
      WriteHeld();
      dup2(LineFd, STDERR_FILENO);
      close(LineFd);
      LineFd = STDERR_FILENO;
      Holding = false;
    }
    for (const THeldMessage& m : Held)
      Previous(m.Type, {m.File.c_str(), m.Line, m.Function.c_str(), m.Category.c_str()}, m.Text);
    Held.clear();
  }
  // The programs the game starts (the browser) get the environment the game was given.
  if (BusAddressSet)
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  BusAddressSet = false;
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv) {
  // With no session bus to be found (no address, and no socket of this user's at the D-Bus
  // library's own place for it), that library launches one of its own when the accessibility
  // bridge first asks: seconds of waiting, files written into HOME and a bus left running
  // after the game. The toolkit is given an address that refuses at once instead.
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat bus {};
  BusAddressSet = (address == nullptr || *address == '\0') &&
                  (runtime == nullptr || *runtime == '\0' ||
                   stat((std::string(runtime) + "/bus").c_str(), &bus) != 0 ||
                   !S_ISSOCK(bus.st_mode) || bus.st_uid != getuid());
  if (BusAddressSet)
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/no-session-bus", 1);
  return std::make_unique<QApplication>(argc, argv);
}

void TExitWatchdog::Arm(unsigned seconds) {
  Armed = GuardOn();
  if (Armed)
    ArmWatchdog(seconds, "ordalune: the exit did not end within ");
}

TExitWatchdog::~TExitWatchdog() {
  if (Armed)
    DisarmWatchdog();
}

} // namespace startup

// Every thread made while the guard is armed gets a signal stack of its own, as the main
// thread has one: a library that recurses without end when memory fails (GLib's logging
// does) overflows its thread's stack, and the crash handler needs a stack to say so. The
// program's own definition comes before the C library's for every library it loads. Under
// AddressSanitizer or ThreadSanitizer, whose runtime gives each thread a signal stack of
// its own and takes it back itself, the threads are left as they are.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
namespace {

struct TThreadStart {
  void* (*Start)(void*);
  void* Argument;
};

struct TSignalStack {
  static constexpr size_t Size = 64 * 1024;
  void* Memory = mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  TSignalStack() {
    if (Memory == MAP_FAILED)
      return; // memory short: the thread goes on as it would have without
    stack_t stack{};
    stack.ss_sp = Memory;
    stack.ss_size = Size;
    sigaltstack(&stack, nullptr);
  }
  ~TSignalStack() {
    if (Memory == MAP_FAILED)
      return;
    stack_t off{};
    off.ss_flags = SS_DISABLE;
    sigaltstack(&off, nullptr);
    munmap(Memory, Size);
  }
};

void* WithSignalStack(void* start) {
  const TThreadStart given = *static_cast<TThreadStart*>(start);
  delete static_cast<TThreadStart*>(start);
  thread_local const TSignalStack stack; // given back however the thread ends
  return given.Start(given.Argument);
}

} // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*start)(void*), void* argument) {
  using TCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  static const auto create = reinterpret_cast<TCreate>(dlsym(RTLD_NEXT, "pthread_create"));
  auto* const given = startup::Armed ? new (std::nothrow) TThreadStart{start, argument} : nullptr;
  if (given == nullptr)
    return create(thread, attributes, start, argument);
  const int made = create(thread, attributes, WithSignalStack, given);
  if (made != 0)
    delete given;
  return made;
}
#endif
