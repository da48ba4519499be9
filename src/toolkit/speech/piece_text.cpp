#include "piece_text.h"

#include "characters.h"

namespace zewp::toolkit::speech {
namespace {

// A rule, a ruler's dots, a field's filler: three or more of one symbol in a row.
constexpr std::size_t kRun = 3;

bool IsSymbol(char32_t ch) { return !IsLetterOrDigit(ch) && !IsBlank(ch); }

// How many times the character at i comes in a row from there.
std::size_t RunAt(std::u32string_view text, std::size_t i) {
  std::size_t end = i;
  while (end < text.size() && text[end] == text[i]) ++end;
  return end - i;
}

// A ruler: a run of one symbol, with no more than a letter or digit at either end ("L····R").
bool IsRuler(std::u32string_view text) {
  if (!text.empty() && IsLetterOrDigit(text.front())) text.remove_prefix(1);
  if (!text.empty() && IsLetterOrDigit(text.back())) text.remove_suffix(1);
  return text.size() >= kRun && IsSymbol(text.front()) && RunAt(text, 0) == text.size();
}

// "L E S S O N": letters or digits, each one blank apart.
bool IsSpacedLetters(std::u32string_view text) {
  if (text.size() < 3 || text.size() % 2 == 0) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i % 2 == 0 ? !IsLetterOrDigit(text[i]) : text[i] != U' ') return false;
  }
  return true;
}

}  // namespace

std::u32string SpokenText(std::u32string_view piece) {
  const std::u32string_view trimmed = Trimmed(piece);
  if (IsRuler(trimmed)) return {};
  std::u32string words;
  if (IsSpacedLetters(trimmed)) {
    for (std::size_t i = 0; i < trimmed.size(); i += 2) words += trimmed[i];
    return words;
  }
  // Each run of a symbol a blank; blanks made one; none at either end.
  bool blank = false;
  for (std::size_t i = 0; i < trimmed.size();) {
    const std::size_t run = IsSymbol(trimmed[i]) ? RunAt(trimmed, i) : 1;
    if (run >= kRun || IsBlank(trimmed[i])) {
      blank = true;
    } else {
      if (blank && !words.empty()) words += U' ';
      blank = false;
      words.append(trimmed.substr(i, run));
    }
    i += run;
  }
  return words;
}

}  // namespace zewp::toolkit::speech
