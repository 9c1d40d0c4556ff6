// Where a thread that waits for a search under way on other threads joins it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

// A thread that only sleeps while it waits for a grid leaves its CPU to workers that may be
// slow or not running at all; helping, it makes the grid itself if need be. The searching
// thread opens the search to helpers while it runs and withdraws it before it ends; the
// work around it closes once nothing more is to come.
class THelpWanted {
public:
  enum class THelped {
    Helped,   // worked on the search until it ended
    Closed,   // the work was over before the helper came
    CalledOff // the search had not opened: it will not now
  };
  enum class TIfNotOpen { Wait, CallOff };

  // On the waiting thread: once the search is open, works on it until it ends. A search
  // not open yet is waited for, or called off: a helper that waits for a search to begin
  // waits for the thread that begins it.
  THelped Help(TIfNotOpen ifNotOpen = TIfNotOpen::Wait);

  // On the searching thread: waiting threads run `help` from now until Withdraw. False,
  // nothing opened, when the search was called off.
  bool Open(const std::function<void()>& help);

  // No more helpers; returns once those at work have left `help`.
  void Withdraw();

  // Nothing more to help with: Help returns at once from now on.
  void Close();

private:
  std::mutex Lock;
  std::condition_variable Changed;
  const std::function<void()>* Work = nullptr;
  int32_t Inside = 0; // helpers running Work
  bool Closed = false;
  bool CalledOff = false;
};
