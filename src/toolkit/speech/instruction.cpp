#include "instruction.h"

#include <algorithm>

#include "characters.h"

namespace zewp::toolkit::speech {
namespace {

// The word at i, and that it is a whole word.
bool WordAt(std::u32string_view text, std::size_t i, std::u32string_view word) {
  const std::size_t end = i + word.size();
  return text.substr(i, word.size()) == word && (end == text.size() || !IsWordCharacter(text[end]));
}

// "Press" or "Type", or "If ..., press" and "When ..., type": a clause with no stop or question
// mark in it before the comma.
bool TellsWhatToDo(std::u32string_view text) {
  if (WordAt(text, 0, U"Press") || WordAt(text, 0, U"Type")) return true;
  if (!WordAt(text, 0, U"If") && !WordAt(text, 0, U"When")) return false;
  for (std::size_t i = 0; i < text.size() && text[i] != U'.' && text[i] != U'?'; ++i) {
    if (text.substr(i, 2) == U", " && (WordAt(text, i + 2, U"press") || WordAt(text, i + 2, U"type"))) return true;
  }
  return false;
}

}  // namespace

bool IsInstruction(std::u32string_view text) {
  if (!text.empty() && text.back() == U'?') return true;
  // An item's number first: "2. Press ...".
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= U'0' && text[digits] <= U'9') ++digits;
  if (digits > 0 && digits + 1 < text.size() && text[digits] == U'.' && IsBlank(text[digits + 1])) {
    std::size_t at = digits + 1;
    while (at < text.size() && IsBlank(text[at])) ++at;
    return TellsWhatToDo(text.substr(at));
  }
  return TellsWhatToDo(text);
}

std::vector<Paragraph> InstructionsLast(std::vector<Paragraph> said) {
  std::stable_partition(said.begin(), said.end(), [](const Paragraph& p) { return !IsInstruction(p.text); });
  return said;
}

std::u32string SpokenHint(std::u32string_view hint) {
  std::u32string spoken;
  for (std::size_t i = 0; i < hint.size();) {
    if (hint.substr(i, 3) == U" = ") {
      spoken += U" for ";
      i += 3;
    } else {
      spoken += hint[i++];
    }
  }
  return spoken;
}

}  // namespace zewp::toolkit::speech
