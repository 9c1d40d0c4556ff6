// The start-up's guards: whatever ends a start before its window, it ends with one line.
#include "startupguard.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <new>
#include <unistd.h>

namespace {

std::atomic_flag LineTaken = ATOMIC_FLAG_INIT;
TStartupLine WatchdogLine; // made when armed: the handler only writes it
std::terminate_handler PreviousTerminate = nullptr;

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

// True for the first of the ends that race; the others wait to be ended with the process.
bool TakeTheLine() {
  return !LineTaken.test_and_set();
}

[[noreturn]] void WaitForTheEnd() {
  for (;;)
    pause();
}

void OnCrash(int signal) {
  if (TakeTheLine()) {
    for (const TCrash& crash : Crashes)
      if (crash.Signal == signal)
        TStartupLine().Append(crash.Line).Write(STDERR_FILENO);
  }
  // SA_RESETHAND put back the default action: the signal, blocked until the handler
  // returns, then ends the process as it would have without us.
  raise(signal);
}

void OnAlarm(int) {
  if (!TakeTheLine())
    WaitForTheEnd();
  WatchdogLine.Write(STDERR_FILENO);
  _Exit(1);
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

void DisarmStartupGuard() {
  ::alarm(0);
  sigaction(SIGALRM, &PreviousAlarm, nullptr);
  for (size_t i = 0; i < std::size(Crashes); ++i)
    sigaction(Crashes[i].Signal, &PreviousCrash[i], nullptr);
  std::set_terminate(PreviousTerminate);
}

void EndStart(const TStartupLine& line) {
  if (!TakeTheLine())
    WaitForTheEnd();
  line.Write(STDERR_FILENO);
  std::_Exit(1);
}
