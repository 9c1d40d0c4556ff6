// One line of text made and written without allocating, for the start-up's last word.
#include "startupline.h"

#include <cerrno>
#include <unistd.h>

namespace {

// The characters the toolkit takes for white space when it simplifies a text.
bool IsSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

} // namespace

void TStartupLine::Put(char c) {
  if (Size < Room && !Cut)
    Buffer[Size++] = c;
  else
    Cut = true;
}

TStartupLine& TStartupLine::Append(std::string_view text) {
  for (const char c : text)
    Put(c == '\n' || c == '\r' ? ' ' : c); // one line, whatever the text
  return *this;
}

TStartupLine& TStartupLine::AppendOneLine(std::u16string_view text) {
  bool space = false, any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD; // half a pair
    }
    if (IsSpace(c)) {
      space = any;
      continue;
    }
    if (space)
      Put(' ');
    space = false;
    any = true;
    // Whole characters only: one cut at the end of the room leaves no half of one.
    const size_t length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    if (Size + length > Room) {
      Cut = true;
      break;
    }
    if (length == 1) {
      Put(static_cast<char>(c));
    } else {
      static constexpr unsigned char Lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
      Put(static_cast<char>(Lead[length] | (c >> (6 * (length - 1)))));
      for (size_t k = length - 1; k-- > 0;)
        Put(static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F)));
    }
  }
  return *this;
}

TStartupLine& TStartupLine::AppendOneLine(std::string_view text) {
  bool space = false, any = false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 0x09 && byte <= 0x0D) || byte == ' ') {
      space = any;
      continue;
    }
    if (space)
      Put(' ');
    space = false;
    any = true;
    // A character's first byte is kept only when all of it has room.
    const size_t length = byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    if (Size + length > Room)
      Cut = true;
    Put(c);
  }
  return *this;
}

TStartupLine& TStartupLine::AppendNumber(unsigned long number) {
  char digits[24];
  size_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  while (n > 0)
    Put(digits[--n]);
  return *this;
}

void TStartupLine::Write(int fd) const {
  char line[Room + 1];
  size_t size = 0;
  for (; size < Size; ++size)
    line[size] = Buffer[size];
  line[size++] = '\n';
  for (size_t done = 0; done < size;) {
    const ssize_t n = write(fd, line + done, size - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return;
    done += static_cast<size_t>(n);
  }
}
