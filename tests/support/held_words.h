// The game's words, with every thread but one held still at its first word: to show what a
// thread that joins a search does, with the search's own threads slow or not running.
#pragma once

#include "xoshiro128.h"

#include <atomic>
#include <cstdint>
#include <thread>

// Which threads are held, and until when. One per search, or per run of searches.
struct THold {
  enum class TUntil {
    FreeDraws, // until the free thread draws a word after the held one's first
    Released,  // until Release, whatever the free thread does
  };

  THold(std::thread::id free, TUntil until) : Free(free), Until(until) {}

  // Lets every held thread go, now and from now on.
  void Release() {
    Released.store(true);
    Wakes.fetch_add(1);
    Wakes.notify_all();
  }

  const std::thread::id Free;
  const TUntil Until;
  std::atomic<uint64_t> FreeDrawn{0}; // words drawn by the free thread
  std::atomic<bool> Released{false};
  std::atomic<uint64_t> Wakes{0};   // a free draw or the release
  std::atomic<uint32_t> Holding{0}; // threads that have come to their first word
  const uint64_t Id = NextId++;
  static inline std::atomic<uint64_t> NextId{1};
};

// TXoshiro128's words; each thread but the free one waits at its first word of a hold.
class THeldWords {
public:
  THeldWords() = default;
  explicit THeldWords(THold* hold) : Hold(hold) {}

  void Seed(uint32_t seed) { Words.Seed(seed); }
  void Jump(const xoshiro_jump::TJump& jump) { Words.Jump(jump); } // no word drawn

  uint32_t Next() {
    if (Hold && std::this_thread::get_id() == Hold->Free) {
      Hold->FreeDrawn.fetch_add(1, std::memory_order_relaxed);
      if (Hold->Until == THold::TUntil::FreeDraws) {
        Hold->Wakes.fetch_add(1);
        Hold->Wakes.notify_all();
      }
    } else if (thread_local uint64_t noted = 0; Hold && noted != Hold->Id) {
      noted = Hold->Id;
      Hold->Holding.fetch_add(1);
      Hold->Holding.notify_all();
      for (uint64_t wakes = Hold->Wakes.load(); !Hold->Released.load();) {
        Hold->Wakes.wait(wakes);
        if (Hold->Until == THold::TUntil::FreeDraws)
          break;
        wakes = Hold->Wakes.load();
      }
    }
    return Words.Next();
  }

  const TXoshiro128& Source() const { return Words; }

private:
  THold* Hold = nullptr;
  TXoshiro128 Words;
};
