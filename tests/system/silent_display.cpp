// An X display that takes connections and never answers them: listens on the abstract
// socket of the first free display number from 6000 up, prints that number and waits to be
// ended. A client's connection is made, and its wait for the server's greeting never ends.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main() {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) {
    std::perror("socket");
    return 1;
  }
  for (int display = 6000; display < 7000; ++display) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Abstract: a NUL first, then the name that the X libraries try first for ":N".
    const int length = std::snprintf(address.sun_path + 1, sizeof address.sun_path - 1,
                                     "/tmp/.X11-unix/X%d", display);
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0 && listen(fd, 16) == 0) {
      std::printf("%d\n", display);
      std::fflush(stdout);
      for (;;)
        pause();
    }
  }
  std::fprintf(stderr, "silent_display: no free display number in 6000-6999\n");
  return 1;
}
