// A waiting thread joining the search under way.
#include "helpwanted.h"

THelpWanted::THelped THelpWanted::Help(TIfNotOpen ifNotOpen) {
  std::unique_lock lock(Lock);
  if (ifNotOpen == TIfNotOpen::CallOff && !Work && !Closed) {
    CalledOff = true;
    return THelped::CalledOff;
  }
  Changed.wait(lock, [this] { return Work || Closed; });
  if (!Work)
    return THelped::Closed;
  const std::function<void()>& work = *Work;
  // Counted before the lock is released, so Withdraw cannot see zero and return while this helper
  // still uses the function.
  ++Inside;
  lock.unlock();
  struct TLeave { // also when the help throws
    THelpWanted& Wanted;
    ~TLeave() {
      {
        std::lock_guard lock(Wanted.Lock);
        --Wanted.Inside;
      }
      Wanted.Changed.notify_all();
    }
  } leave{*this};
  work();
  return THelped::Helped;
}

bool THelpWanted::Open(const std::function<void()>& help) {
  {
    std::lock_guard lock(Lock);
    // CalledOff is never reset, so one call-off refuses every later Open.
    if (CalledOff)
      return false;
    // Only the address is kept, so the function must outlive Withdraw.
    Work = &help;
  }
  Changed.notify_all();
  return true;
}

void THelpWanted::Withdraw() {
  std::unique_lock lock(Lock);
  // Cleared before the wait gives up the lock, so no new helper can enter meanwhile.
  Work = nullptr;
  Changed.wait(lock, [this] { return Inside == 0; });
}

void THelpWanted::Close() {
  {
    std::lock_guard lock(Lock);
    Closed = true;
  }
  Changed.notify_all();
}
