// Threads kept for the grid search between one puzzle and the next, parked while unused.
#pragma once

#include "workerplacement.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Starts a thread running `work`; throws std::system_error when no thread can be had.
using TThreadStarter = std::function<std::thread(std::function<void()>)>;

inline std::thread StartStdThread(std::function<void()> work) {
  return std::thread(std::move(work));
}

// Starting and joining a thread costs tens of microseconds, and eight of them add up to a
// tenth of a grid's time on eight threads, so the threads are started once and kept. One
// batch of work at a time; the threads are joined when the pool ends. They are background
// threads: each lowers its own priority once it starts (LowerThisThreadsPriority).
class TWorkerPool {
public:
  // Threads come from `starter`; each leaves `placement`'s CPU first thing, when given.
  explicit TWorkerPool(TThreadStarter starter = StartStdThread,
                       std::optional<TWorkerPlacement> placement = std::nullopt);
  ~TWorkerPool();
  TWorkerPool(const TWorkerPool&) = delete;
  TWorkerPool& operator=(const TWorkerPool&) = delete;

  // Has up to `count` threads run `work` once each, starting the ones still missing, once the
  // batch before is done; returns how many do, fewer when no more threads can be had. `work`
  // lives until Wait returns.
  int32_t Start(int32_t count, const std::function<void()>& work);

  // Until every thread of the last batch has finished its work; then rethrows the first
  // exception its work threw on any thread, so that it reaches the thread that waits.
  void Wait();

private:
  void Park();

  TThreadStarter Starter;
  std::optional<TWorkerPlacement> Placement;
  std::mutex Lock;
  std::condition_variable Changed;
  std::vector<std::thread> Threads;
  const std::function<void()>* Work = nullptr;
  uint64_t Batch = 0;        // batches started
  int32_t Wanted = 0;        // threads still to take the batch
  int32_t Running = 0;       // threads that took it and have not finished
  std::exception_ptr Thrown; // by the batch's work, the first
  bool Ending = false;
};
