#include "page_start.h"

#include <utility>

namespace zewp::browser {
namespace {

// An address can hold anything: the name is shown printable, on one line and not too long.
std::string Quoted(std::string_view name) {
  constexpr std::size_t kLongestShown = 40;
  std::string quoted = "\"";
  for (std::size_t i = 0; i < name.size() && i < kLongestShown; ++i) {
    const auto ch = static_cast<unsigned char>(name[i]);
    quoted += (ch < 0x20 || ch == 0x7F || ch == '"') ? '?' : static_cast<char>(ch);
  }
  if (name.size() > kLongestShown) quoted += "...";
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
