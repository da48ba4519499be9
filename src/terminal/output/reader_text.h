// What reader mode writes on the terminal: the speech's words as plain lines, and what the
// learner's typing wrote on the screen, on a line of its own as a line-by-line terminal echoes
// typing. No cursor addressing, no colours, nothing drawn over: a screen reader reads each line
// once as it comes, and a braille display or the Linux console's reader shows the lines in order.
#pragma once

#include <string>
#include <string_view>

namespace zewp::terminal {

class ReaderText {
 public:
  // Outside a UTF-8 locale, a character beyond ASCII goes out as its ASCII stand-in.
  explicit ReaderText(bool utf8) : utf8_(utf8) {}

  // Each line of the words, ended; the typing's line ended first.
  std::string Words(std::string_view words);
  // The typed text on the typing's line, which stays open for more; a backspace (\b) rubs out
  // the character before it on that line, as a terminal's own echo does.
  std::string Typing(std::string_view typed);
  // The typing's line ended, where one is open: before the program hands over or ends.
  std::string LineEnd();
  bool line_open() const { return line_open_; }

 private:
  // The text as the terminal is to get it: controls left out.
  std::string Text(std::string_view utf8) const;

  bool utf8_;
  bool line_open_ = false;
  int typed_on_line_ = 0;  // characters on the typing's line that a backspace may rub out
};

}  // namespace zewp::terminal
