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

// The character of UTF-16 text at text[at] as UTF-8 in bytes, at moved past it: its length,
// or 0 for white space. Half a pair is U+FFFD.
size_t NextOf(std::u16string_view text, size_t& at, char* bytes) {
  char32_t c = text[at++];
  if (c >= 0xD800 && c <= 0xDBFF && at < text.size() && text[at] >= 0xDC00 && text[at] <= 0xDFFF)
    c = 0x10000 + ((c - 0xD800) << 10) + (text[at++] - 0xDC00);
  else if (c >= 0xD800 && c <= 0xDFFF)
    c = 0xFFFD;
  if (IsSpace(c))
    return 0;
  static constexpr unsigned char Lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
  const size_t length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  bytes[0] = static_cast<char>(Lead[length] | (c >> (6 * (length - 1))));
  for (size_t k = 1; k < length; ++k)
    bytes[k] = static_cast<char>(0x80 | ((c >> (6 * (length - 1 - k))) & 0x3F));
  return length;
}

// The same for UTF-8 text, its bytes as they stand: only ASCII white space is taken for a
// space (a byte of "à" is no space).
size_t NextOf(std::string_view text, size_t& at, char* bytes) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  size_t n = 0;
  do
    bytes[n++] = text[at++];
  while (n < length && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
  return (lead >= 0x09 && lead <= 0x0D) || lead == ' ' ? 0 : n;
}

} // namespace

void TStartupLine::Put(char c) {
  Cut = Cut || Size == Room;
  if (!Cut) {
    Buffer[Size++] = c;
    Buffer[Size] = '\n';
  }
}

TStartupLine& TStartupLine::Append(std::string_view text) {
  for (const char c : text)
    Put(c == '\n' || c == '\r' ? ' ' : c);
  return *this;
}

template <class TText> TStartupLine& TStartupLine::AppendWords(TText text) {
  bool space = false, any = false;
  char bytes[4];
  for (size_t at = 0; at < text.size();) {
    const size_t length = NextOf(text, at, bytes);
    if (length == 0) {
      space = any;
      continue;
    }
    if (space)
      Put(' ');
    space = false;
    any = true;
    Cut = Cut || Size + length > Room; // no half of a character
    for (size_t k = 0; k < length; ++k)
      Put(bytes[k]);
  }
  return *this;
}
template TStartupLine& TStartupLine::AppendWords(std::u16string_view);
template TStartupLine& TStartupLine::AppendWords(std::string_view);

TStartupLine& TStartupLine::AppendNumber(unsigned long number) {
  if (number >= 10)
    AppendNumber(number / 10);
  Put(static_cast<char>('0' + number % 10));
  return *this;
}

void TStartupLine::Write(int fd) const {
  WriteWhole(fd, Buffer, Size + 1);
}

void WriteWhole(int fd, const char* text, size_t size) {
  for (size_t done = 0; done < size;) {
    const ssize_t n = write(fd, text + done, size - done);
    if (n > 0)
      done += static_cast<size_t>(n);
    else if (n == 0 || errno != EINTR)
      return;
  }
}
