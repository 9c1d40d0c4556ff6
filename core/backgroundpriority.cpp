// A background thread's own nice value.
#include "backgroundpriority.h"

#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

// A nice value rather than SCHED_IDLE: both leave a CPU to the window's thread at once, but
// an idle thread on a CPU that a build keeps busy runs only now and then, and the grid
// search hands work between its threads under a lock.
void LowerThisThreadsPriority() {
  // On Linux a nice value belongs to the thread whose id it is given.
  const auto self = static_cast<id_t>(gettid());
  errno = 0;
  const int now = getpriority(PRIO_PROCESS, self);
  if (errno != 0 || now >= BackgroundNice)
    return;
  setpriority(PRIO_PROCESS, self, BackgroundNice); // refused: stays as it was
}
