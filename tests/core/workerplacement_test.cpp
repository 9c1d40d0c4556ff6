// Workers leave the CPU of the thread that starts them, and share a single CPU as before.
#include "gridsearch.h"
#include "puzzleahead.h"
#include "workerplacement.h"

#include <chrono>
#include <dirent.h>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <sched.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

std::set<int> CpusOf(const cpu_set_t& set) {
  std::set<int> cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &set))
      cpus.insert(cpu);
  return cpus;
}

// The CPUs thread `tid` may run on (0: the calling thread); none when it has ended.
std::set<int> AllowedCpus(pid_t tid = 0) {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(tid, sizeof set, &set) != 0)
    return {};
  return CpusOf(set);
}

// Keeps the calling thread on `cpus` until it goes out of scope.
class TPinned {
public:
  explicit TPinned(const std::set<int>& cpus) : Before(AllowedCpus()) { Set(cpus); }
  ~TPinned() { Set(Before); }
  TPinned(const TPinned&) = delete;
  TPinned& operator=(const TPinned&) = delete;

private:
  static void Set(const std::set<int>& cpus) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int cpu : cpus)
      CPU_SET(cpu, &set);
    ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
  }
  std::set<int> Before;
};

// The first `count` CPUs this thread may run on, or fewer when it has fewer.
std::set<int> FirstAllowed(size_t count) {
  std::set<int> first;
  for (const int cpu : AllowedCpus())
    if (first.size() < count)
      first.insert(cpu);
  return first;
}

struct TSeen {
  std::set<int> Allowed;
  int RanOn = -1;
};

TSeen WorkerPlacedBy(const TWorkerPlacement& placement) {
  TSeen seen;
  std::thread([&] {
    placement.LeaveStarterCpu();
    seen.Allowed = AllowedCpus();
    seen.RanOn = sched_getcpu();
  }).join();
  return seen;
}

std::set<pid_t> Tasks() {
  std::set<pid_t> tasks;
  if (DIR* dir = opendir("/proc/self/task")) {
    while (const dirent* entry = readdir(dir))
      if (entry->d_name[0] != '.')
        tasks.insert(static_cast<pid_t>(std::stol(entry->d_name)));
    closedir(dir);
  }
  return tasks;
}

TEST(WorkerPlacement, AWorkerLeavesTheStartersCpu) {
  const std::set<int> two = FirstAllowed(2);
  if (two.size() < 2)
    GTEST_SKIP() << "this test runs on one CPU";
  const TPinned pinned(two);
  const TWorkerPlacement placement;
  ASSERT_TRUE(two.count(placement.StarterCpu())) << placement.StarterCpu();
  const TSeen seen = WorkerPlacedBy(placement);
  std::set<int> expected = two;
  expected.erase(placement.StarterCpu());
  EXPECT_EQ(seen.Allowed, expected);
  EXPECT_NE(seen.RanOn, placement.StarterCpu());
}

TEST(WorkerPlacement, ASingleCpuIsShared) {
  const std::set<int> one = FirstAllowed(1);
  const TPinned pinned(one);
  const TSeen seen = WorkerPlacedBy(TWorkerPlacement());
  EXPECT_EQ(seen.Allowed, one);
  EXPECT_EQ(seen.RanOn, *one.begin());
}

// The threads that share a 6 x 6 grid are kept in a pool, made where the supply is made: they
// leave that thread's CPU too, though another thread starts them.
TEST(WorkerPlacement, GridWorkersLeaveTheCpuOfTheThreadThatMadeTheirPool) {
  const std::set<int> two = FirstAllowed(2);
  if (two.size() < 2)
    GTEST_SKIP() << "this test runs on one CPU";
  const TPinned pinned(two);
  const int starter = *two.begin();
  TGridWorkers workers = TGridWorkers::Of(3);
  {
    const TPinned onStarter({starter}); // the pool notes this CPU
    workers.Pooled();
  }
  std::mutex lock;
  std::vector<std::set<int>> seen;
  std::thread([&] { // as the 6 x 6's own worker starts them
    const std::function<void()> work = [&] {
      std::lock_guard guard(lock);
      seen.push_back(AllowedCpus());
    };
    ASSERT_EQ(workers.Pool->Start(2, work), 2);
    workers.Pool->Wait();
  })
      .join();
  std::set<int> expected = two;
  expected.erase(starter);
  ASSERT_EQ(seen.size(), 2u);
  for (const std::set<int>& allowed : seen)
    EXPECT_EQ(allowed, expected);
}

// The puzzles made ahead go to workers placed so: a worker in its pause keeps still to be
// looked at, without taking the CPU from the test (valgrind runs one thread at a time).
TEST(WorkerPlacement, PuzzlesMadeAheadLeaveTheStartersCpu) {
  const std::set<int> two = FirstAllowed(2);
  if (two.size() < 2)
    GTEST_SKIP() << "this test runs on one CPU";
  const TPinned pinned(two);
  const std::set<pid_t> before = Tasks();
  TPuzzleAhead ahead;
  ahead.Start(TPuzzle{}, TGameRandom{}, {6}, std::chrono::minutes(1));
  // A sanitizer may start a thread of its own, so the worker is the new task that moves.
  std::set<int> moved;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  do { // the worker moves first thing once it runs
    for (const pid_t task : Tasks())
      if (!before.count(task))
        if (const std::set<int> allowed = AllowedCpus(task); allowed.size() == 1)
          moved = allowed;
    if (!moved.empty())
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (std::chrono::steady_clock::now() < deadline);
  ASSERT_EQ(moved.size(), 1u) << "no worker left either CPU of its starter";
  EXPECT_TRUE(two.count(*moved.begin()));
}

} // namespace
