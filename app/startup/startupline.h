// One line of text made and written without allocating, for the start-up's last word.
#pragma once

#include <cstddef>
#include <string_view>

// A line in a buffer of its own: text is appended up to its room and cut there. Every
// member is async-signal-safe and allocates nothing, so a line can be made under a memory
// failure, in a terminate handler or in a signal handler.
class TStartupLine {
public:
  static constexpr size_t Room = 4096; // bytes of text, the newline not counted

  TStartupLine& Append(std::string_view text);
  // UTF-16 text (a QString's) as UTF-8 on one line: runs of white space, line breaks among
  // them, become one space, and none is kept at the ends of the text.
  TStartupLine& AppendOneLine(std::u16string_view text);
  // The same for UTF-8 text (a library's own words), its bytes as they stand.
  TStartupLine& AppendOneLine(std::string_view text);
  TStartupLine& AppendNumber(unsigned long number);

  std::string_view Text() const { return {Buffer, Size}; }
  // The text and a newline, whole or not at all as far as the descriptor allows.
  void Write(int fd) const;

private:
  void Put(char c);
  // Runs of white space made one space, none at the ends.
  template <class TText> TStartupLine& AppendWords(TText text);

  char Buffer[Room] = {};
  size_t Size = 0;
  bool Cut = false; // text was left out: nothing after it is kept either
};

// The text whole, or as far as the descriptor takes it; async-signal-safe.
void WriteWhole(int fd, const char* text, size_t size);
