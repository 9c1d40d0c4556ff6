// Puzzles made ahead on worker threads: the next puzzle of each size from one random state.
#pragma once

#include "backgroundpriority.h"
#include "generator.h"
#include "gridsearch.h"
#include "helpwanted.h"
#include "puzzle.h"
#include "random.h"
#include "workerplacement.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

// A 6 x 6 takes tens of milliseconds on average and now and then ten times that, so the
// window asks for each puzzle before the player does. Generation is a pure function of
// the puzzle it starts from and the random state, so a puzzle made ahead is exactly the
// one made on the spot; only the sizes nobody takes are wasted work.
//
// A 6 x 6 is made by `GridWorkers` threads when the words can jump (SearchLatinSquare), by
// its slot's one worker otherwise; every thread comes from GridWorkers' starter, and with
// none to be had the puzzle is made on the spot. A thread that takes a 6 x 6 still being
// searched for helps make it rather than wait. The workers are background threads: each
// lowers its own priority once it starts (LowerThisThreadsPriority).
//
// Not thread-safe itself: one thread starts and takes; the workers touch only their slot.
template <class TRandomSource> class TPuzzleAheadOf {
public:
  static constexpr int32_t LeastSize = 4;
  static constexpr int32_t GreatestSize = 6;

  // What GeneratePuzzle leaves: the puzzle and the random state that followed it.
  struct TResult {
    TPuzzle Puzzle;
    TRandomSource Random;
  };

  static constexpr int32_t LeastSizeSearched = 6; // smaller grids take microseconds

  // Several grid workers are kept in a pool from one puzzle to the next.
  explicit TPuzzleAheadOf(TGridWorkers gridWorkers = {}) : GridWorkers(std::move(gridWorkers)) {
    if (GridWorkers.Count > 1 && !GridWorkers.Pool)
      GridWorkers.Pooled();
  }
  TPuzzleAheadOf(TPuzzleAheadOf&&) noexcept = default;
  TPuzzleAheadOf& operator=(TPuzzleAheadOf&& other) noexcept {
    RequestStop();
    GridWorkers = std::move(other.GridWorkers);
    Base = std::move(other.Base);
    BaseRandom = std::move(other.BaseRandom);
    Slots = std::move(other.Slots); // the old workers are joined here
    Retired = std::move(other.Retired);
    return *this;
  }
  ~TPuzzleAheadOf() { RequestStop(); } // each slot's worker is then joined

  // Calls off the work under way and starts, for each of `sizes`, what GeneratePuzzle makes
  // of `puzzle` with that size, drawing from its own copy of `random`. The cells outside
  // the size's square keep what `puzzle` holds there, as they would on the spot. The
  // workers begin after `pause`; a size taken before then is made on the spot.
  void Start(const TPuzzle& puzzle, const TRandomSource& random,
             std::initializer_list<int32_t> sizes, std::chrono::milliseconds pause = {}) {
    RequestStop();
    for (auto& slot : Slots)
      Retire(slot); // a called-off worker ends within one grid attempt
    Base = puzzle;
    BaseRandom = random;
    for (const int32_t size : sizes) {
      auto slot = std::make_unique<TSlot>(GridWorkers);
      slot->Puzzle = puzzle;
      slot->Puzzle.PuzzleSize = size;
      slot->Random = random;
      try {
        slot->Worker = GridWorkers.StartThread([s = slot.get(), pause] { s->Make(pause); });
      } catch (const std::system_error&) {
        continue; // no thread to be had: Take makes this size on the spot
      }
      Slots.at(Index(size)) = std::move(slot);
    }
  }

  // True when the puzzle of `size` is being made ahead and is done.
  bool Ready(int32_t size) const {
    const auto& slot = Slots.at(Index(size));
    return slot && (slot->Made || (slot->Ended.load(std::memory_order_acquire) && slot->Finished));
  }

  // Until every puzzle under way is done: each is helped along, or made here, as Take does,
  // and kept for Take.
  void Wait() const {
    for (int32_t size = LeastSize; size <= GreatestSize; ++size)
      if (const auto& slot = Slots.at(Index(size)); slot && !slot->Made)
        slot->Made = Finish(*slot, size);
  }

  // The puzzle of `size` (4, 5 or 6) and the random state after it; the other sizes are
  // called off. A size that was not started, or called off or already taken, is made here
  // and now from what Start was given.
  TResult Take(int32_t size) {
    auto& taken = Slots.at(Index(size));
    for (auto& slot : Slots)
      if (slot && slot != taken)
        slot->Stop.request_stop();
    if (!taken)
      return OnTheSpot(size);
    TResult result = taken->Made ? std::move(*taken->Made) : Finish(*taken, size);
    Retire(taken);
    return result;
  }

private:
  struct TSlot {
    explicit TSlot(const TGridWorkers& gridWorkers) : GridWorkers(gridWorkers) {}
    ~TSlot() {
      Stop.request_stop(); // a called-off worker ends within one grid attempt
      if (Worker.joinable())
        Worker.join();
    }

    // The worker: off the starter's CPU, after `pause`, unless stopped first.
    void Make(std::chrono::milliseconds pause) {
      const std::stop_token stop = Stop.get_token();
      Placement.LeaveStarterCpu();
      LowerThisThreadsPriority();
      if (pause.count() > 0) {
        std::mutex unused;
        std::unique_lock lock(unused);
        std::condition_variable_any().wait_for(lock, stop, pause, [] { return false; });
      }
      try {
        Finished = MakeUnlessStopped(stop);
      } catch (...) {
        Thrown = std::current_exception(); // for the thread that takes it
      }
      Help.Wanted.Close();
      Ended.store(true, std::memory_order_release);
      Ended.notify_all();
    }

    bool MakeUnlessStopped(const std::stop_token& stop) {
      if constexpr (CJumpingRandom<TRandomSource>) {
        // Searched even on one worker: the thread that takes it can then help.
        if (Puzzle.PuzzleSize >= LeastSizeSearched)
          return GeneratePuzzleSearched(Puzzle, Random, GridWorkers, stop, &Placement, &Help);
      }
      return GeneratePuzzleUnlessStopped(Puzzle, Random, [&stop] { return stop.stop_requested(); });
    }

    TPuzzle Puzzle;
    TRandomSource Random;
    const TGridWorkers GridWorkers;
    const TWorkerPlacement Placement; // notes the CPU of the thread that makes the slot
    bool Finished = false;            // false: stopped, or taken; written before Ended
    std::exception_ptr Thrown;        // by the work; written before Ended
    std::atomic<bool> Ended{false};
    std::stop_source Stop;
    TGridHelp<TRandomSource> Help; // the thread that takes the puzzle joins the search here
    std::optional<TResult> Made;   // by the thread that waited for it
    std::thread Worker;
  };

  static size_t Index(int32_t size) { return static_cast<size_t>(size - LeastSize); }

  TResult OnTheSpot(int32_t size) const {
    TResult result{Base, BaseRandom};
    result.Puzzle.PuzzleSize = size;
    GeneratePuzzle(result.Puzzle, result.Random);
    return result;
  }

  // A slot's puzzle, never waiting for its worker: they run at a lower priority, and a busy
  // CPU may keep them off it for long. One whose grid is being searched for is helped along
  // and finished here; one not begun yet is called off and made here.
  TResult Finish(TSlot& slot, int32_t size) const {
    switch (slot.Help.Wanted.Help(THelpWanted::TIfNotOpen::CallOff)) {
    case THelpWanted::THelped::Closed: // done: written before it closed
      if (slot.Thrown)
        std::rethrow_exception(std::exchange(slot.Thrown, nullptr));
      if (slot.Finished)
        return {std::move(slot.Puzzle), std::move(slot.Random)};
      break;
    case THelpWanted::THelped::Helped:
      if (slot.Help.Found) {
        TResult result{Base, BaseRandom};
        result.Puzzle.PuzzleSize = size;
        GeneratePuzzleFound(result.Puzzle, result.Random, slot.Help);
        return result;
      }
      break;
    case THelpWanted::THelped::CalledOff:
      slot.Stop.request_stop();
      break;
    }
    return OnTheSpot(size);
  }

  void RequestStop() {
    for (auto& slot : Slots)
      if (slot)
        slot->Stop.request_stop();
  }

  // Out of the slots, its worker joined later, so that the thread that asks never waits for
  // one; those already ended are joined now and then.
  void Retire(std::unique_ptr<TSlot>& slot) {
    if (!slot)
      return;
    Retired.push_back(std::move(slot));
    if (Retired.size() >= KeptRetired)
      std::erase_if(Retired, [](const std::unique_ptr<TSlot>& retired) {
        return retired->Ended.load(std::memory_order_acquire); // joined as it goes
      });
  }
  static constexpr size_t KeptRetired = 8;

  TGridWorkers GridWorkers;
  TPuzzle Base;
  TRandomSource BaseRandom;
  std::array<std::unique_ptr<TSlot>, GreatestSize - LeastSize + 1> Slots;
  std::vector<std::unique_ptr<TSlot>> Retired; // stopped or taken, perhaps still running
};

using TPuzzleAhead = TPuzzleAheadOf<TGameRandom>;

extern template class TPuzzleAheadOf<TGameRandom>;
