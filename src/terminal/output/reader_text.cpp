#include "terminal/output/reader_text.h"

#include "terminal/output/ascii_stand_ins.h"
#include "toolkit/cp437.h"

namespace zewp::terminal {
namespace {

// Raw mode leaves the line end to the program: a carriage return and a line feed.
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

std::string ReaderText::Text(std::string_view utf8) const {
  std::string text;
  for (std::size_t at = 0; at < utf8.size();) {
    const toolkit::Utf8Character read = toolkit::ReadUtf8(utf8.substr(at));
    if (read.length == 0) {
      ++at;  // not a whole character: left out
      continue;
    }
    const std::string_view character = utf8.substr(at, read.length);
    at += read.length;
    if (read.character < 0x20 || (read.character >= 0x7F && read.character < 0xA0)) continue;
    if (utf8_ || read.character < 0x80) {
      text += character;
      continue;
    }
    const int byte = toolkit::UnicodeToCp437(read.character);
    text += byte < 0 ? '?' : AsciiStandIn(static_cast<std::uint8_t>(byte));
  }
  return text;
}

std::string ReaderText::Words(std::string_view words) {
  std::string bytes = LineEnd();
  while (!words.empty()) {
    const std::size_t end = words.find('\n');
    bytes += Text(words.substr(0, end));
    bytes += kLineEnd;
    words = end == std::string_view::npos ? std::string_view() : words.substr(end + 1);
  }
  return bytes;
}

std::string ReaderText::Typing(std::string_view typed) {
  std::string bytes;
  for (std::size_t at = 0; at < typed.size();) {
    const std::size_t rub = typed.find('\b', at);
    const std::string text = Text(typed.substr(at, rub == std::string_view::npos ? rub : rub - at));
    bytes += text;
    // Characters, not bytes: a character outside ASCII is one cell, and one backspace.
    for (const char byte : text) typed_on_line_ += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    if (rub == std::string_view::npos) break;
    if (typed_on_line_ > 0) {
      bytes += "\b \b";
      --typed_on_line_;
    }
    at = rub + 1;
  }
  if (!bytes.empty()) line_open_ = true;
  return bytes;
}

std::string ReaderText::LineEnd() {
  if (!line_open_) return {};
  line_open_ = false;
  typed_on_line_ = 0;
  return std::string(kLineEnd);
}

}  // namespace zewp::terminal
