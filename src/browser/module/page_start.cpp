#include "page_start.h"

#include <algorithm>
#include <utility>

#include "toolkit/cp437.h"

namespace zewp::browser {
namespace {

// An address can hold anything: the name is shown printable, on one line and not too long, cut
// between characters. A control character (C0, DEL or C1), the quote and a byte that is not part
// of a well-formed UTF-8 character are shown as "?". (The page shows the bidirectional controls as
// visible escapes in any line of its own.)
std::string Quoted(std::string_view name) {
  constexpr std::size_t kLongestShown = 40;
  std::string quoted = "\"";
  std::size_t shown = 0;
  while (!name.empty() && shown < kLongestShown) {
    const toolkit::Utf8Character read = toolkit::ReadUtf8(name);
    const std::size_t length = std::max<std::size_t>(read.length, 1);
    const char32_t ch = read.character;
    const bool control = ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch <= 0x9F);
    if (read.length == 0 || control || ch == '"') {
      quoted += '?';
    } else {
      quoted += name.substr(0, length);
    }
    name.remove_prefix(length);
    ++shown;
  }
  if (!name.empty()) quoted += "...";
  return quoted + "\"";
}

std::string NamesOf(std::span<const toolkit::Program> set) {
  std::string names;
  for (std::size_t i = 0; i < set.size(); ++i) {
    if (i > 0) names += i + 1 == set.size() ? " and " : ", ";
    names += set[i].name;
  }
  return names;
}

}  // namespace

PageStart ReadPageStart(std::span<const toolkit::Program> set, std::optional<std::string_view> program,
                        std::optional<std::string_view> state) {
  PageStart start;
  for (const auto& [part, what] : {std::pair{program, "program name"}, std::pair{state, "state block"}}) {
    if (part && part->size() > kLongestAddressPart) {
      start.error = std::string("The address is too long: its ") + what + " is over " +
                    std::to_string(kLongestAddressPart / 1024) + " KiB.";
      return start;
    }
  }
  if (!program) {
    start.program = set.empty() ? nullptr : &set.front();
  } else {
    start.program = toolkit::FindProgram(set, *program);
  }
  if (!start.program) {
    start.error = "The address names no program of the tutorial: " + Quoted(program.value_or("")) +
                  " (the programs are " + NamesOf(set) + ").";
    return start;
  }
  if (state) {
    toolkit::StateDecoding decoding = toolkit::DecodeState(*state);
    if (!decoding.state) {
      start.error =
          std::string(start.program->name) + ": the state block in the address is malformed: " + decoding.fault + ".";
      start.program = nullptr;
      return start;
    }
    start.state = std::move(*decoding.state);
  }
  return start;
}

}  // namespace zewp::browser
