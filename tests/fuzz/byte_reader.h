// Reads a fuzz input byte by byte, in order; past its end every byte reads as 0.
#pragma once

#include <cstddef>
#include <cstdint>

class TByteReader {
public:
  TByteReader(const uint8_t* data, size_t size) : Data(data), Size(size) {}

  uint8_t Byte() { return Position < Size ? Data[Position++] : 0; }

  // The bytes not read yet.
  const uint8_t* Rest() const { return Data + Position; }
  size_t RestSize() const { return Size - Position; }

private:
  const uint8_t* Data;
  size_t Size;
  size_t Position = 0;
};
