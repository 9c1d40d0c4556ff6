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

// One character of a text, as UTF-8.
struct TCharacter {
  char Bytes[4] = {};
  size_t Length = 0;
  bool Space = false;
};

// The character of UTF-16 text at text[at], at moved past it; half a pair is U+FFFD.
TCharacter NextOf(std::u16string_view text, size_t& at) {
  char32_t c = text[at++];
  if (c >= 0xD800 && c <= 0xDBFF && at < text.size() && text[at] >= 0xDC00 && text[at] <= 0xDFFF)
    c = 0x10000 + ((c - 0xD800) << 10) + (text[at++] - 0xDC00);
  else if (c >= 0xD800 && c <= 0xDFFF)
    c = 0xFFFD;
  static constexpr unsigned char Lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
  TCharacter out{{}, c < 0x80 ? 1u : c < 0x800 ? 2u : c < 0x10000 ? 3u : 4u, IsSpace(c)};
  out.Bytes[0] = static_cast<char>(Lead[out.Length] | (c >> (6 * (out.Length - 1))));
  for (size_t k = 1; k < out.Length; ++k)
    out.Bytes[k] = static_cast<char>(0x80 | ((c >> (6 * (out.Length - 1 - k))) & 0x3F));
  return out;
}

// The character of UTF-8 text at text[at], its bytes as they stand; only ASCII white space
// is taken for a space (a byte of "à" is no space).
TCharacter NextOf(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  TCharacter out;
  out.Space = (lead >= 0x09 && lead <= 0x0D) || lead == ' ';
  const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  do
    out.Bytes[out.Length++] = text[at++];
  while (out.Length < length && at < text.size() &&
         (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
  return out;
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
  for (size_t at = 0; at < text.size();) {
    const TCharacter c = NextOf(text, at);
    if (c.Space) {
      space = any;
      continue;
    }
    if (space)
      Put(' ');
    space = false;
    any = true;
    Cut = Cut || Size + c.Length > Room; // no half of a character
    for (size_t k = 0; k < c.Length; ++k)
      Put(c.Bytes[k]);
  }
  return *this;
}

TStartupLine& TStartupLine::AppendOneLine(std::u16string_view text) {
  return AppendWords(text);
}

TStartupLine& TStartupLine::AppendOneLine(std::string_view text) {
  return AppendWords(text);
}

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
