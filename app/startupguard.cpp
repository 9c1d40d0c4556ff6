// The start-up's guards: whatever ends a start before its window, it ends with one line.
#include "startupguard.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <new>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic_flag LineTaken = ATOMIC_FLAG_INIT;
std::atomic<bool> Armed{false};
TStartupLine WatchdogLine; // made when armed: the handler only writes it
std::terminate_handler PreviousTerminate = nullptr;
// During the start, what the libraries write to standard error themselves (libpng's and
// fontconfig's complaints when memory fails, Xlib's last words) is kept in a memory file:
// it goes out when the window is shown, and gives way to our one line when the start fails.
int LineFd = STDERR_FILENO;
int KeptFd = -1;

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
};
struct sigaction PreviousCrash[std::size(Crashes)];
struct sigaction PreviousAlarm;
// A stack overflow leaves no stack for the handler; this one is the main thread's.
alignas(16) char CrashStack[64 * 1024];

// The thread that took the line, 0 until its id is noted.
std::atomic<pid_t> LineTaker{0};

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

void OnCrash(int signal) {
  if (TakeTheLine()) {
    for (const TCrash& crash : Crashes)
      if (crash.Signal == signal)
        TStartupLine().Append(crash.Line).Write(LineFd);
  } else if (LineTaker != gettid()) {
    // Another thread is ending the start with its line (a library that fails on one thread
    // while the memory's end is told on another): its status is the end's.
    WaitForTheEnd();
  }
  // SA_RESETHAND put back the default action: the signal, blocked until the handler
  // returns, then ends the process as it would have without us.
  raise(signal);
}

void OnAlarm(int) {
  if (!TakeTheLine())
    WaitForTheEnd();
  WatchdogLine.Write(LineFd);
  _Exit(1);
}

// A library that ends the start with exit() (Xlib when its connection fails) has written
// why into the kept text: its last message, continuation lines and all, is the line.
void OnExit() {
  if (!Armed)
    return;
  TStartupLine line;
  line.Append("ordalune: could not start: the toolkit ended the start");
  struct stat kept {};
  char tail[1024];
  ssize_t n = 0;
  if (KeptFd >= 0 && fstat(KeptFd, &kept) == 0) {
    const off_t from = std::max<off_t>(0, kept.st_size - static_cast<off_t>(sizeof tail));
    n = std::max<ssize_t>(0, pread(KeptFd, tail, sizeof tail, from));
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
  EndStart(line);
}

void KeepStderr() {
  const int kept = memfd_create("ordalune-start", MFD_CLOEXEC);
  if (kept < 0)
    return;
  const int line = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (line < 0 || dup2(kept, STDERR_FILENO) < 0) {
    close(kept);
    if (line >= 0)
      close(line);
    return;
  }
  LineFd = line;
  KeptFd = kept;
}

// The kept text goes out, and standard error is itself again.
void ReleaseStderr() {
  if (KeptFd < 0)
    return;
  char chunk[4096];
  off_t at = 0;
  for (ssize_t n; (n = pread(KeptFd, chunk, sizeof chunk, at)) > 0; at += n) {
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = write(LineFd, chunk + done, static_cast<size_t>(n - done));
      if (w <= 0)
        break;
      done += w;
    }
  }
  dup2(LineFd, STDERR_FILENO);
  close(LineFd);
  close(KeptFd);
  LineFd = STDERR_FILENO;
  KeptFd = -1;
}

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
  EndStart(line);
}

} // namespace

void ArmStartupGuard(unsigned seconds) {
  KeepStderr();
  static const bool exitWatched = std::atexit(OnExit) == 0;
  static_cast<void>(exitWatched);
  Armed = true;
  WatchdogLine = TStartupLine();
  WatchdogLine.Append("ordalune: could not start: no window after ")
      .AppendNumber(seconds)
      .Append(" seconds");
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

  struct sigaction alarm {};
  alarm.sa_handler = OnAlarm;
  sigemptyset(&alarm.sa_mask);
  sigaction(SIGALRM, &alarm, &PreviousAlarm);
  ::alarm(seconds);
}

void ExtendStartupGuard(unsigned seconds) {
  if (Armed)
    ::alarm(seconds);
}

void DisarmStartupGuard() {
  ::alarm(0);
  Armed = false;
  sigaction(SIGALRM, &PreviousAlarm, nullptr);
  for (size_t i = 0; i < std::size(Crashes); ++i)
    sigaction(Crashes[i].Signal, &PreviousCrash[i], nullptr);
  std::set_terminate(PreviousTerminate);
  ReleaseStderr();
}

void EndStart(const TStartupLine& line) {
  if (!TakeTheLine())
    WaitForTheEnd();
  line.Write(LineFd);
  std::_Exit(1);
}
