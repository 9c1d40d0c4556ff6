// Background threads yield the CPU to the window's thread.
#pragma once

// The nice value a background thread takes: the lowest there is.
inline constexpr int BackgroundNice = 19;

// Lowers the calling thread's own priority to BackgroundNice, once, first thing on a worker.
// Threads it starts later inherit it, and an unprivileged thread cannot raise it again, so
// only the worker itself calls this, never the thread that starts it. A refusal leaves the
// priority as it was.
void LowerThisThreadsPriority();
