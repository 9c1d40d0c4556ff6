// The start-up's guards: whatever ends a start before its window, it ends with one line.
#pragma once

#include "startupline.h"

// From here until DisarmStartupGuard, a start ends in one line on standard error, and
// anything else written there is held back:
// - an exception that nobody catches (memory that cannot be had) gives "could not start:"
//   and its cause, and status 1;
// - a start that has shown no window after `seconds` gives "could not start: no window
//   after N seconds", and status 1;
// - a crash (SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL) gives "the start-up crashed" and its
//   signal, then ends by that signal, so that a core dump is kept where the system keeps one.
// Once armed, none of them allocates.
void ArmStartupGuard(unsigned seconds);

// The start goes on as it should (its event loop runs): the watchdog's limit starts afresh.
void ExtendStartupGuard(unsigned seconds);

// The window is shown: exceptions, crashes and time are left to their usual ends, and what
// the libraries wrote to standard error goes out.
void DisarmStartupGuard();

// Writes the line to standard error and ends the program with status 1, without exit
// handlers (half made, the toolkit's objects must not be destroyed). Of several ends at
// once (threads, signals) only the first writes its line.
[[noreturn]] void EndStart(const TStartupLine& line);
