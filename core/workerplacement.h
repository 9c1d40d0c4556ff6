// Where a worker thread runs: beside the thread that started it, not on its CPU.
#pragma once

// A new thread starts on the CPU of the thread that made it, and the scheduler may keep it
// there: the two then take turns on one CPU for milliseconds at a time while others stand
// idle. During the start-up that costs the main thread more than the worker saves it. So
// the starting thread notes its CPU, and the worker leaves it first thing.
class TWorkerPlacement {
public:
  // Notes the calling thread's CPU: call on the thread that starts the worker.
  TWorkerPlacement();

  // Takes the noted CPU out of the calling thread's CPUs, when any others are left to it:
  // call first thing on the worker.
  void LeaveStarterCpu() const;

  // The CPUs the calling thread may run on, less its own: how many workers can run beside it.
  static int CpusBeside();

  // The noted CPU, or -1 when it could not be known.
  int StarterCpu() const { return Cpu; }

private:
  int Cpu;
};
