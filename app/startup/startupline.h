// One line of text made and written without allocating, for the start-up's last word.
#pragma once

#include <cstddef>
#include <string_view>

// A line in a buffer of its own, cut at its room. Every member is async-signal-safe and
// allocates nothing: a line can be made under a memory failure or in a signal handler.
class TStartupLine {
public:
  static constexpr size_t Room = 4096; // bytes of text, the newline not counted

  // The text on one line, its line breaks made spaces.
  TStartupLine& Append(std::string_view text);
  // UTF-16 text (a QString's) as UTF-8, or UTF-8 text (a library's) byte for byte, on one
  // line: runs of white space become one space, and none is kept at the ends.
  TStartupLine& AppendOneLine(std::u16string_view text) { return AppendWords(text); }
  TStartupLine& AppendOneLine(std::string_view text) { return AppendWords(text); }
  TStartupLine& AppendNumber(unsigned long number);

  std::string_view Text() const { return {Buffer, Size}; }
  // The text and a newline.
  void Write(int fd) const;

private:
  void Put(char c);
  template <class TText> TStartupLine& AppendWords(TText text);

  char Buffer[Room + 1] = {'\n'}; // the text, always followed by its newline
  size_t Size = 0;
  bool Cut = false; // text was left out: nothing after it is kept either
};

// The text whole, or as far as the descriptor takes it.
void WriteWhole(int fd, const char* text, size_t size);
