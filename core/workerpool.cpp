// Threads kept for the grid search, parked between batches of work.
#include "workerpool.h"

#include "backgroundpriority.h"

#include <algorithm>
#include <system_error>
#include <utility>

// Start publishes a batch under Lock, and parked threads each take one share in Park, run it
// unlocked and count themselves out. Wait returns once Running is back to zero. Changed signals a
// new batch, a finished one and the pool's end.
TWorkerPool::TWorkerPool(TThreadStarter starter, std::optional<TWorkerPlacement> placement)
    : Starter(std::move(starter)), Placement(placement) {}

TWorkerPool::~TWorkerPool() {
  {
    std::lock_guard lock(Lock);
    Ending = true;
  }
  Changed.notify_all();
  for (std::thread& thread : Threads)
    thread.join();
}

int32_t TWorkerPool::Start(int32_t count, const std::function<void()>& work) {
  // The last batch done and this one handed out under one lock: two threads that start
  // batches at once take turns rather than overwrite each other's.
  std::unique_lock lock(Lock);
  Changed.wait(lock, [this] { return Running == 0; });
  while (static_cast<int32_t>(Threads.size()) < count) {
    try {
      Threads.push_back(Starter([this] { Park(); }));
    } catch (const std::system_error&) {
      break; // fewer threads
    }
  }
  const int32_t taken = std::min(count, static_cast<int32_t>(Threads.size()));
  Work = &work;
  Wanted = Running = taken;
  ++Batch;
  lock.unlock();
  Changed.notify_all();
  return taken;
}

void TWorkerPool::Wait() {
  std::unique_lock lock(Lock);
  Changed.wait(lock, [this] { return Running == 0; });
  if (Thrown)
    std::rethrow_exception(std::exchange(Thrown, nullptr));
}

void TWorkerPool::Park() {
  if (Placement)
    Placement->LeaveStarterCpu();
  LowerThisThreadsPriority();
  uint64_t taken = 0; // the last batch this thread worked on
  std::unique_lock lock(Lock);
  for (;;) {
    Changed.wait(lock, [&] { return Ending || (Batch != taken && Wanted > 0); });
    if (Ending)
      return;
    taken = Batch;
    --Wanted;
    const std::function<void()>& work = *Work;
    lock.unlock();
    std::exception_ptr thrown;
    try {
      work();
    } catch (...) {
      thrown = std::current_exception();
    }
    lock.lock();
    if (thrown && !Thrown)
      Thrown = std::move(thrown);
    if (--Running == 0)
      Changed.notify_all();
  }
}
