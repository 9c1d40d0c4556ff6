// Moves a worker thread off the CPU of the thread that started it.
#include "workerplacement.h"

#include <sched.h>

TWorkerPlacement::TWorkerPlacement() : Cpu(sched_getcpu()) {}

void TWorkerPlacement::LeaveStarterCpu() const {
  if (Cpu < 0 || Cpu >= CPU_SETSIZE)
    return;
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(Cpu, &allowed) ||
      CPU_COUNT(&allowed) < 2)
    return; // a single CPU is shared as before
  CPU_CLR(Cpu, &allowed);
  sched_setaffinity(0, sizeof allowed, &allowed); // on failure the worker stays where it is
}

int TWorkerPlacement::CpusBeside() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
    return 0;
  return CPU_COUNT(&allowed) - 1;
}
