// The start-up's last line: made without allocating, and written by each end of a start
// (an uncaught exception, a crash, the watchdog, an exit that hangs) in a process of its
// own, with the guard's switch on and off, and under a debugger.
#include "startupguard.h"
#include "startupline.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <string>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Once set, every operator new in this program fails, as it would with no memory left.
std::atomic<bool> MemoryGone{false};

} // namespace

// None inlined: GCC would take the free() of what malloc() gave new for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (MemoryGone)
    throw std::bad_alloc();
  if (void* p = std::malloc(size != 0 ? size : 1))
    return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

std::string Text(const TStartupLine& line) {
  return std::string(line.Text());
}

TEST(StartupLine, TextsBecomeOneLine) {
  struct TCase {
    std::u16string_view In;
    std::string_view Out;
  };
  const TCase cases[] = {
      {u"plain", "plain"},
      {u"  runs \t of\n\nwhite\r\n space  ", "runs of white space"},
      {u"no\u00A0break\u2028line\u3000ideographic", "no break line ideographic"},
      {u"\u00E9 \u2713 \U0001F600", "\xC3\xA9 \xE2\x9C\x93 \xF0\x9F\x98\x80"},
      {u"half \xD83D pair", "half \xEF\xBF\xBD pair"},
      {u"", ""},
      {u" \n ", ""},
  };
  for (const TCase& c : cases) {
    TStartupLine line;
    EXPECT_EQ(Text(line.AppendOneLine(c.In)), c.Out) << Text(TStartupLine().AppendOneLine(c.In));
  }
}

TEST(StartupLine, ALibrarysWordsBecomeOneLine) {
  struct TCase {
    std::string_view In, Out;
  };
  const TCase cases[] = {
      {"XIO:  fatal IO error 12\n      after 326 requests\n",
       "XIO: fatal IO error 12 after 326 requests"},
      {"\t\xC3\xA0 la \xE2\x80\xA6\r\n",
       "\xC3\xA0 la \xE2\x80\xA6"}, // no byte of "à" or "…" is a space
      {"\n\n", ""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Text(TStartupLine().AppendOneLine(c.In)), c.Out);

  // Cut at the room on a whole character.
  TStartupLine wide;
  wide.Append(std::string(TStartupLine::Room - 2, 'x')).AppendOneLine("\xE2\x9C\x93 y");
  EXPECT_EQ(Text(wide), std::string(TStartupLine::Room - 2, 'x'));
}

TEST(StartupLine, PartsFollowEachOther) {
  TStartupLine line;
  line.Append("after ").AppendNumber(0).Append(", ").AppendNumber(20).Append(", ");
  line.AppendNumber(4294967295UL).Append(" a\nb");
  EXPECT_EQ(Text(line), "after 0, 20, 4294967295 a b");
}

TEST(StartupLine, IsCutAtItsRoomOnAWholeCharacter) {
  TStartupLine ascii;
  ascii.Append(std::string(TStartupLine::Room + 100, 'x')).Append("more");
  EXPECT_EQ(Text(ascii), std::string(TStartupLine::Room, 'x'));

  // One byte short of the room, then a character of three bytes: none of it is kept, nor
  // what follows.
  TStartupLine wide;
  wide.Append(std::string(TStartupLine::Room - 1, 'x')).AppendOneLine(u"\u2713").Append("y");
  EXPECT_EQ(Text(wide), std::string(TStartupLine::Room - 1, 'x'));
}

TEST(StartupLine, WritesTheTextAndANewline) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  TStartupLine line;
  line.Append("ordalune: could not start: not enough memory");
  line.Write(pipe_fds[1]);
  close(pipe_fds[1]);
  char buffer[128] = {};
  const ssize_t n = read(pipe_fds[0], buffer, sizeof buffer - 1);
  close(pipe_fds[0]);
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0),
            "ordalune: could not start: not enough memory\n");
}

class StartupGuard : public testing::Test {
protected:
  // The program has threads of its own (the exceptions are thrown on one): each death test
  // runs in a freshly started copy of it.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// An exception on a thread of its own reaches the terminate handler, as an uncaught one in
// the start does.
template <class T> void ThrowUncaught(T exception) {
  std::thread([exception] { throw exception; }).join();
}

// Sleeps for the whole time, whatever signals come in between.
void SleepThrough(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_until(until);
}

// The switch's two values, as the program reads them.
void SetGuard(bool on) {
  setenv("ORDALUNE_STARTUP_GUARD", on ? "1" : "0", 1);
}

const char* const Words = "libpng error: IDAT: insufficient memory\n";

TEST_F(StartupGuard, AnUncaughtExceptionGivesItsLineAndStatus1) {
  EXPECT_EXIT(
      {
        startup::Arm(60);
        ThrowUncaught(std::bad_alloc());
      },
      testing::ExitedWithCode(1), "^ordalune: could not start: not enough memory\n$");
  EXPECT_EXIT(
      {
        startup::Arm(60);
        ThrowUncaught(std::runtime_error("two\nlines"));
      },
      testing::ExitedWithCode(1), "^ordalune: could not start: two lines\n$");
  EXPECT_EXIT(
      {
        startup::Arm(60);
        ThrowUncaught(42);
      },
      testing::ExitedWithCode(1), "^ordalune: could not start: an unknown exception\n$");
}

TEST_F(StartupGuard, TheLineNeedsNoMemory) {
  EXPECT_EXIT(
      {
        startup::Arm(60);
        std::thread([] {
          MemoryGone = true;
          throw std::bad_alloc();
        }).join();
      },
      testing::ExitedWithCode(1), "^ordalune: could not start: not enough memory\n$");
}

TEST_F(StartupGuard, ACrashGivesItsLineAndEndsByItsSignal) {
  struct TCase {
    int Signal;
    const char* Line;
  };
  const TCase cases[] = {
      {SIGSEGV, "^ordalune: the start-up crashed: signal SIGSEGV \\(segmentation fault\\)\n$"},
      {SIGBUS, "^ordalune: the start-up crashed: signal SIGBUS \\(bus error\\)\n$"},
      {SIGABRT, "^ordalune: the start-up crashed: signal SIGABRT \\(aborted\\)\n$"},
      {SIGFPE, "^ordalune: the start-up crashed: signal SIGFPE \\(arithmetic exception\\)\n$"},
      {SIGILL, "^ordalune: the start-up crashed: signal SIGILL \\(illegal instruction\\)\n$"},
      {SIGTRAP, "^ordalune: the start-up crashed: signal SIGTRAP \\(trace/breakpoint trap\\)\n$"},
  };
  for (const TCase& c : cases) {
    EXPECT_EXIT(
        {
          startup::Arm(60);
          MemoryGone = true;
          raise(c.Signal);
        },
        testing::KilledBySignal(c.Signal), c.Line);
  }
}

// Deeper and deeper, until the stack runs out.
volatile int DepthLimit = 1 << 30;
int Deeper(int depth) {
  volatile char frame[1024];
  frame[0] = static_cast<char>(depth);
  if (depth > DepthLimit)
    return 0;
  return Deeper(depth + 1) + frame[0];
}

TEST_F(StartupGuard, AStackOverflowFindsAStackForItsLine) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer keeps frames of its own and reports an overflow itself";
#endif
  EXPECT_EXIT(
      {
        startup::Arm(60);
        std::_Exit(Deeper(0));
      },
      testing::KilledBySignal(SIGSEGV),
      "^ordalune: the start-up crashed: signal SIGSEGV \\(segmentation fault\\)\n$");
  // On a thread made during the start too, as a library's thread that recurses without end
  // when memory fails: each such thread has a signal stack of its own.
  EXPECT_EXIT(
      {
        startup::Arm(60);
        std::thread([] { std::_Exit(Deeper(0)); }).join();
      },
      testing::KilledBySignal(SIGSEGV),
      "^ordalune: the start-up crashed: signal SIGSEGV \\(segmentation fault\\)\n$");
}

// Each end of a start, armed with the switch on and off: on, what the libraries wrote goes
// out before the end's line; off, nothing of the guard's is there.
TEST_F(StartupGuard, EachEndWithTheSwitchOnAndOff) {
  using TPredicate = std::function<bool(int)>;
  struct TCase {
    const char* Name;
    unsigned Seconds;
    void (*End)();
    TPredicate On;
    const char* OnLine;
    TPredicate Off;
    const char* OffOutput;
  };
  const TCase cases[] = {
      {"an uncaught exception", 60, [] { ThrowUncaught(std::bad_alloc()); },
       testing::ExitedWithCode(1), "ordalune: could not start: not enough memory\n$",
       testing::KilledBySignal(SIGABRT), "terminate called after throwing"},
      {"a crash", 60, [] { raise(SIGTRAP); }, testing::KilledBySignal(SIGTRAP),
       "ordalune: the start-up crashed: signal SIGTRAP \\(trace/breakpoint trap\\)\n$",
       testing::KilledBySignal(SIGTRAP), "$"},
      {"the watchdog", 1,
       [] {
         SleepThrough(2.5);
         std::_Exit(0);
       },
       testing::ExitedWithCode(1), "ordalune: could not start: no window after 1 seconds\n$",
       testing::ExitedWithCode(0), "$"},
      {"the toolkit's exit()", 60, [] { std::exit(1); }, testing::ExitedWithCode(1),
       "ordalune: could not start: the toolkit ended the start: libpng error: IDAT: "
       "insufficient memory\n$",
       testing::ExitedWithCode(1), "$"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const bool on : {true, false}) {
      const std::string output = std::string("^") + Words + (on ? c.OnLine : c.OffOutput);
      EXPECT_EXIT(
          {
            SetGuard(on);
            startup::Arm(c.Seconds);
            std::fputs(Words, stderr);
            c.End();
          },
          (on ? c.On : c.Off), output);
    }
  }
}

// Until disarmed, standard error is held: a line written past it comes first.
TEST_F(StartupGuard, HeldUntilDisarmedThenWrittenOut) {
  for (const bool on : {true, false}) {
    EXPECT_EXIT(
        {
          SetGuard(on);
          const int given = dup(STDERR_FILENO);
          startup::Arm(60);
          std::fputs("a warning during the start\n", stderr);
          const char past[] = "past the guard\n";
          static_cast<void>(write(given, past, sizeof past - 1));
          startup::Disarm();
          std::fputs("and one after it\n", stderr);
          std::exit(0);
        },
        testing::ExitedWithCode(0),
        on ? "^past the guard\na warning during the start\nand one after it\n$"
           : "^a warning during the start\npast the guard\nand one after it\n$");
  }
}

TEST_F(StartupGuard, DisarmedItLeavesEveryEndAsItWas) {
  const int signals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, SIGTRAP, SIGALRM};
  struct sigaction before[std::size(signals)];
  for (size_t i = 0; i < std::size(signals); ++i)
    sigaction(signals[i], nullptr, &before[i]);
  const std::terminate_handler terminateBefore = std::get_terminate();

  startup::Arm(60);
  EXPECT_NE(std::get_terminate(), terminateBefore);
  startup::Disarm();

  EXPECT_EQ(alarm(0), 0u); // no alarm left running
  EXPECT_EQ(std::get_terminate(), terminateBefore);
  for (size_t i = 0; i < std::size(signals); ++i) {
    struct sigaction after {};
    sigaction(signals[i], nullptr, &after);
    EXPECT_EQ(after.sa_handler, before[i].sa_handler) << "signal " << signals[i];
  }
}

// An exit that hangs ends with its line; once the watchdog is gone, nothing ends the
// program; with the switch off there is no watchdog.
TEST_F(StartupGuard, AnExitThatHangsEndsWithItsLine) {
  EXPECT_EXIT(
      {
        startup::Arm(60);
        startup::Disarm();
        startup::TExitWatchdog watchdog;
        watchdog.Arm(1);
        MemoryGone = true;
        for (;;)
          pause();
      },
      testing::ExitedWithCode(1), "^ordalune: the exit did not end within 1 seconds\n$");
  EXPECT_EXIT(
      {
        {
          startup::TExitWatchdog watchdog;
          watchdog.Arm(1);
        }
        SleepThrough(2);
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "^$");
  EXPECT_EXIT(
      {
        SetGuard(false);
        startup::TExitWatchdog watchdog;
        watchdog.Arm(1);
        SleepThrough(2);
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "^$");
}

// A child that this process traces, as a debugger would: attached before the guard is armed,
// or once it is. Each signal that stops it is passed on, as gdb passes SIGALRM. The child
// lives past the watchdog's time and exits with status 0 unless the watchdog ends it.
// Returns the child's wait status, or -1 where ptrace is not allowed.
int WaitStatusOfTracedStart(bool attachFirst, unsigned seconds, double lifetime) {
  int go[2], armed[2];
  if (pipe(go) != 0 || pipe(armed) != 0)
    return -2;
  const pid_t child = fork();
  if (child == 0) {
    char c;
    if (attachFirst && read(go[0], &c, 1) != 1)
      _exit(3);
    startup::Arm(seconds);
    if (!attachFirst && (write(armed[1], "a", 1) != 1 || read(go[0], &c, 1) != 1))
      _exit(3);
    SleepThrough(lifetime);
    _exit(0);
  }
  char c;
  if (!attachFirst && read(armed[0], &c, 1) != 1)
    return -2;
  const bool attached = ptrace(PTRACE_SEIZE, child, nullptr, nullptr) == 0;
  if (!attached) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
  }
  if (write(go[1], "g", 1) != 1)
    return -2;
  for (int status;;) {
    if (waitpid(child, &status, 0) != child)
      return -2;
    if (!WIFSTOPPED(status))
      return status;
    ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void*>(intptr_t{WSTOPSIG(status)}));
  }
}

TEST(StartupGuardTraced, ADebuggerKeepsTheWatchdogOff) {
  struct TCase {
    const char* Name;
    bool AttachFirst;
  };
  const TCase cases[] = {
      {"traced from the start", true},
      {"traced once the watchdog was armed", false},
  };
  for (const TCase& c : cases) {
    const int status = WaitStatusOfTracedStart(c.AttachFirst, 1, 3.5);
    if (status == -1)
      GTEST_SKIP() << "ptrace is not allowed here: " << std::strerror(errno);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << c.Name << ": wait status " << status;
  }
}

} // namespace
