// Stamps the monotonic clock on stderr and becomes the program given: the start of a
// start-up measurement, taken right before exec.
#include <cstdio>
#include <ctime>
#include <unistd.h>

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_exec PROGRAM [ARGS...]\n");
    return 2;
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "probe exec %lld\n",
               static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
  std::fflush(stderr);
  execv(argv[1], argv + 1);
  std::perror(argv[1]);
  return 127;
}
