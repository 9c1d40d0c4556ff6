// The grid search's pool of threads on its own: the same threads for every batch, fewer when
// no more can be had, a worker's exception carried back to the thread that waits, and each
// thread at a background priority while the thread that made the pool keeps its own.
#include "backgroundpriority.h"
#include "workerpool.h"

#include <atomic>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <sched.h>
#include <set>
#include <stdexcept>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The threads of each batch, by id.
struct TBatch {
  std::mutex Lock;
  std::set<std::thread::id> Threads;
  std::vector<pid_t> ThreadIds;
  std::function<void()> Work = [this] {
    std::lock_guard lock(Lock);
    Threads.insert(std::this_thread::get_id());
    ThreadIds.push_back(gettid());
  };
};

TEST(WorkerPool, RunsEachBatchOnceOnEachOfTheSameThreads) {
  TWorkerPool pool;
  std::set<std::thread::id> first;
  for (const int32_t count : {3, 3, 2, 4}) {
    SCOPED_TRACE(count);
    TBatch batch;
    EXPECT_EQ(pool.Start(count, batch.Work), count);
    pool.Wait();
    EXPECT_EQ(batch.Threads.size(), static_cast<size_t>(count)); // each once, none twice
    EXPECT_EQ(batch.ThreadIds.size(), static_cast<size_t>(count));
    EXPECT_FALSE(batch.Threads.count(std::this_thread::get_id()));
    if (first.empty()) {
      first = batch.Threads;
    } else if (count <= 3) { // no new thread started for a batch the first three can take
      for (const std::thread::id& id : batch.Threads)
        EXPECT_TRUE(first.count(id));
    }
  }
}

TEST(WorkerPool, TakesTheThreadsThatCanBeHad) {
  auto started = std::make_shared<std::atomic<int>>(0);
  TWorkerPool pool([started](std::function<void()> work) {
    if (started->fetch_add(1) >= 2)
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::thread(std::move(work));
  });
  TBatch batch;
  EXPECT_EQ(pool.Start(4, batch.Work), 2);
  pool.Wait();
  EXPECT_EQ(batch.Threads.size(), 2u);
}

// One worker's exception reaches the thread that waits, once; the other workers finish
// theirs, and the pool takes the next batch as ever.
TEST(WorkerPool, CarriesAWorkersExceptionToTheThreadThatWaits) {
  TWorkerPool pool;
  std::atomic<int> done{0}, turn{0};
  const std::function<void()> work = [&] {
    if (turn.fetch_add(1) == 1)
      throw std::runtime_error("the work failed");
    done.fetch_add(1);
  };
  ASSERT_EQ(pool.Start(3, work), 3);
  EXPECT_THROW(
      {
        try {
          pool.Wait();
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "the work failed");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(done.load(), 2);
  EXPECT_NO_THROW(pool.Wait());
  TBatch batch;
  ASSERT_EQ(pool.Start(3, batch.Work), 3);
  EXPECT_NO_THROW(pool.Wait());
  EXPECT_EQ(batch.Threads.size(), 3u);
}

// The nice value of a thread of this process, by its id.
int NiceOf(pid_t thread) {
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
  EXPECT_EQ(errno, 0) << "thread " << thread;
  return nice;
}

TEST(WorkerPool, ItsThreadsRunAtABackgroundPriorityAndTheStartersDoesNot) {
  const pid_t self = gettid();
  const int ownNice = NiceOf(self);
  const int ownPolicy = sched_getscheduler(self);
  TWorkerPool pool;
  TBatch batch;
  ASSERT_EQ(pool.Start(3, batch.Work), 3);
  pool.Wait();
  for (const pid_t thread : batch.ThreadIds) { // parked, still there
    EXPECT_EQ(NiceOf(thread), std::max(ownNice, BackgroundNice)) << "thread " << thread;
    EXPECT_EQ(sched_getscheduler(thread), ownPolicy) << "thread " << thread;
  }
  EXPECT_EQ(NiceOf(self), ownNice);
  EXPECT_EQ(sched_getscheduler(self), ownPolicy);
}

} // namespace
