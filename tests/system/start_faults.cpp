// Preloaded into the real game (LD_PRELOAD), faults of its start. From the moment its window
// starts to be made, memory runs out: ORDALUNE_FAIL_NEW_AFTER=N: the Nth operator new of the
// window's thread after its constructor began, and every one after it, throws
// std::bad_alloc (the other threads' allocations would make the point a race between them);
// ORDALUNE_CRASH_SIGNAL=S: the window's constructor raises signal S instead, a crash in a
// library; ORDALUNE_LIBRARY_SAYS=TEXT: it writes TEXT on standard error first, as a library
// would. ORDALUNE_REFUSE_THREAD=N: the Nth thread that the main thread starts cannot be had
// (EAGAIN, as at a limit of processes), the others can.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <new>
#include <pthread.h>
#include <unistd.h>

namespace {

thread_local bool Armed = false;
long Left = 0;

void* Allocate(std::size_t size) {
  if (Armed && Left-- <= 1)
    throw std::bad_alloc();
  if (void* p = std::malloc(size != 0 ? size : 1))
    return p;
  throw std::bad_alloc();
}

// QMainWindow's base-object constructor, as the window's constructor calls it (the
// toolkit's flags are one int).
using TMainWindowCtor = void (*)(void* self, void* parent, int flags);
constexpr const char* MainWindowCtor = "_ZN11QMainWindowC2EP7QWidget6QFlagsIN2Qt10WindowTypeEE";

} // namespace

// None inlined: GCC would take the free() of what malloc() gave new for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
  return Allocate(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
  return Allocate(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

extern "C" void
MainWindowStarts(void* self, void* parent,
                 int flags) __asm__("_ZN11QMainWindowC2EP7QWidget6QFlagsIN2Qt10WindowTypeEE");
extern "C" void MainWindowStarts(void* self, void* parent, int flags) {
  static const auto real = reinterpret_cast<TMainWindowCtor>(dlsym(RTLD_NEXT, MainWindowCtor));
  if (const char* words = std::getenv("ORDALUNE_LIBRARY_SAYS"))
    std::fprintf(stderr, "%s\n", words);
  if (const char* signal = std::getenv("ORDALUNE_CRASH_SIGNAL"))
    std::raise(std::atoi(signal));
  if (const char* after = std::getenv("ORDALUNE_FAIL_NEW_AFTER")) {
    Left = std::atol(after);
    Armed = true;
  }
  real(self, parent, flags);
}

using TPthreadCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*start)(void*), void* argument) {
  static const auto real = reinterpret_cast<TPthreadCreate>(dlsym(RTLD_NEXT, "pthread_create"));
  static const char* const refused = std::getenv("ORDALUNE_REFUSE_THREAD");
  // The main thread's alone: the order of the others' is a race.
  static std::atomic<long> started{0};
  if (refused != nullptr && gettid() == getpid() && ++started == std::atol(refused))
    return EAGAIN;
  return real(thread, attributes, start, argument);
}
