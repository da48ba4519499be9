#include "key_labels.h"

#include <optional>

#include "characters.h"

namespace zewp::toolkit::speech {
namespace {

bool IsCapital(char32_t ch) { return ch >= U'A' && ch <= U'Z'; }
bool IsSmall(char32_t ch) { return ch >= U'a' && ch <= U'z'; }

// The word that ends just before end: its start, or none where no word does.
std::optional<std::size_t> WordBefore(std::u32string_view text, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && IsWordCharacter(text[start - 1])) --start;
  if (start == end) return std::nullopt;
  return start;
}

// Two or more capitals and nothing else.
bool IsCapitalsWord(std::u32string_view word) {
  if (word.size() < 2) return false;
  for (const char32_t ch : word) {
    if (!IsCapital(ch)) return false;
  }
  return true;
}

// A capital and one or more small letters.
bool IsCapitalizedWord(std::u32string_view word) {
  if (word.size() < 2 || !IsCapital(word.front())) return false;
  for (const char32_t ch : word.substr(1)) {
    if (!IsSmall(ch)) return false;
  }
  return true;
}

// Where the key's name starts when it ends at end: words in capitals one blank apart, or one
// capitalized word.
std::optional<std::size_t> NameStart(std::u32string_view text, std::size_t end) {
  const std::optional<std::size_t> last = WordBefore(text, end);
  if (!last) return std::nullopt;
  const std::u32string_view word = text.substr(*last, end - *last);
  if (IsCapitalizedWord(word)) return last;
  if (!IsCapitalsWord(word)) return std::nullopt;
  std::size_t start = *last;
  while (start >= 2 && text[start - 1] == U' ') {
    const std::optional<std::size_t> before = WordBefore(text, start - 1);
    if (!before || !IsCapitalsWord(text.substr(*before, start - 1 - *before))) break;
    start = *before;
  }
  return start;
}

const KeyCap* KnownCap(std::u32string_view cap) {
  for (const KeyCap& known : kKeyCaps) {
    if (known.cap == cap) return &known;
  }
  return nullptr;
}

struct Label {
  std::size_t start;
  std::size_t end;
  std::u32string_view name;
  const KeyCap* cap;
  std::u32string_view key_word;  // " key" or " keys" after the cap, or nothing
};

// The first label at or after from.
std::optional<Label> NextLabel(std::u32string_view text, std::size_t from) {
  for (std::size_t open = text.find(U'(', from); open != std::u32string_view::npos; open = text.find(U'(', open + 1)) {
    if (open < from + 2 || text[open - 1] != U' ') continue;
    const std::size_t close = text.find(U')', open + 1);
    if (close == std::u32string_view::npos || close == open + 1 || close - open - 1 > 4) continue;
    const std::u32string_view cap = text.substr(open + 1, close - open - 1);
    bool plain = true;
    for (const char32_t ch : cap) plain = plain && ch != U'(' && !IsBlank(ch);
    const KeyCap* known = plain ? KnownCap(cap) : nullptr;
    const std::optional<std::size_t> start = NameStart(text, open - 1);
    if (!known || !start || *start < from) continue;
    Label label{*start, close + 1, text.substr(*start, open - 1 - *start), known, {}};
    for (const std::u32string_view key : {std::u32string_view(U" keys"), std::u32string_view(U" key")}) {
      const std::size_t after = label.end + key.size();
      if (text.substr(label.end, key.size()) == key && (after == text.size() || !IsWordCharacter(text[after]))) {
        label.end = after;
        label.key_word = key;
        break;
      }
    }
    return label;
  }
  return std::nullopt;
}

// "RIGHT ARROW" as "Right Arrow".
std::u32string TitleCase(std::u32string_view name) {
  std::u32string words(name);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0 && words[i - 1] != U' ' && IsCapital(words[i])) words[i] = words[i] - U'A' + U'a';
  }
  return words;
}

}  // namespace

std::vector<LabelSpan> KeyLabelSpans(std::u32string_view text) {
  std::vector<LabelSpan> spans;
  for (std::optional<Label> label = NextLabel(text, 0); label; label = NextLabel(text, label->end)) {
    spans.push_back({label->start, label->end});
  }
  return spans;
}

std::u32string SayKeyLabels(std::u32string_view text) {
  std::u32string said;
  std::size_t at = 0;
  for (std::optional<Label> label = NextLabel(text, 0); label; label = NextLabel(text, label->end)) {
    said.append(text.substr(at, label->start - at));
    said += TitleCase(label->name);
    said.append(label->key_word);
    if (!label->cap->says.empty()) {
      said += U", ";
      said += label->cap->says;
      // The addition is set off by commas, the second where the sentence goes on.
      if (label->end + 1 < text.size() && text[label->end] == U' ' && IsLetterOrDigit(text[label->end + 1])) {
        said += U',';
      }
    }
    at = label->end;
  }
  said.append(text.substr(at));
  return said;
}

}  // namespace zewp::toolkit::speech
