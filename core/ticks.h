// The system's millisecond tick counter, from which the game seeds its random generator.
#pragma once

#include <chrono>
#include <cstdint>

inline uint32_t MillisecondTicks() {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
