#include "symbol_words.h"

#include <optional>

#include "characters.h"

namespace zewp::toolkit::speech {
namespace {

constexpr std::array<std::u32string_view, 12> kMonths{
    U"January", U"February", U"March",     U"April",   U"May",      U"June",
    U"July",    U"August",   U"September", U"October", U"November", U"December",
};

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

// A number of one to most digits at i: its value and where it ends.
struct Number {
  int value = 0;
  std::size_t end = 0;
};
std::optional<Number> NumberAt(std::u32string_view text, std::size_t i, std::size_t fewest, std::size_t most) {
  Number number{0, i};
  while (number.end < text.size() && IsDigit(text[number.end]) && number.end - i < most) {
    number.value = number.value * 10 + static_cast<int>(text[number.end] - U'0');
    ++number.end;
  }
  if (number.end - i < fewest) return std::nullopt;
  // A longer run of digits is another number.
  if (number.end < text.size() && IsDigit(text[number.end])) return std::nullopt;
  return number;
}

std::u32string Decimal(int value) {
  std::u32string digits;
  for (const char ch : std::to_string(value)) digits += static_cast<char32_t>(ch);
  return digits;
}

// What is said for something read at a place of the text, and where it ends.
struct Reading {
  std::u32string words;
  std::size_t end;
};

// Month, day and year, one separator between them ("10-3-86", "9/30/86").
std::optional<Reading> DateAt(std::u32string_view text, std::size_t i) {
  const std::optional<Number> month = NumberAt(text, i, 1, 2);
  if (!month || month->end >= text.size() || (text[month->end] != U'-' && text[month->end] != U'/'))
    return std::nullopt;
  const char32_t separator = text[month->end];
  const std::optional<Number> day = NumberAt(text, month->end + 1, 1, 2);
  if (!day || day->end >= text.size() || text[day->end] != separator) return std::nullopt;
  const std::optional<Number> year = NumberAt(text, day->end + 1, 2, 4);
  if (!year || (year->end - day->end - 1 != 2 && year->end - day->end - 1 != 4)) return std::nullopt;
  if (year->end < text.size() && (IsWordCharacter(text[year->end]) || text[year->end] == separator))
    return std::nullopt;
  if (month->value < 1 || month->value > 12 || day->value < 1 || day->value > 31) return std::nullopt;
  const int full_year = year->end - day->end - 1 == 4 ? year->value : year->value + (year->value >= 80 ? 1900 : 2000);
  return Reading{std::u32string(kMonths[month->value - 1]) + U" " + Decimal(day->value) + U", " + Decimal(full_year),
                 year->end};
}

// Hours, minutes and the half of the day ("3:00pm", "3:31p").
std::optional<Reading> TimeAt(std::u32string_view text, std::size_t i) {
  const std::optional<Number> hours = NumberAt(text, i, 1, 2);
  if (!hours || hours->end >= text.size() || text[hours->end] != U':') return std::nullopt;
  const std::optional<Number> minutes = NumberAt(text, hours->end + 1, 2, 2);
  if (!minutes || minutes->end >= text.size() || hours->value > 12 || minutes->value > 59) return std::nullopt;
  const char32_t half = text[minutes->end];
  if (half != U'a' && half != U'p') return std::nullopt;
  std::size_t end = minutes->end + 1;
  if (end < text.size() && text[end] == U'm') ++end;
  if (end < text.size() && IsWordCharacter(text[end])) return std::nullopt;
  std::u32string words = Decimal(hours->value);
  if (minutes->value != 0) words += U" " + std::u32string(text.substr(hours->end + 1, 2));
  words += half == U'a' ? U" am" : U" pm";
  return Reading{words, end};
}

const SymbolWord* WordOf(char32_t ch) {
  for (const SymbolWord& entry : kSymbolWords) {
    if (entry.symbol == ch) return &entry;
  }
  return nullptr;
}

// Whether the symbol at i is the sentence's punctuation: a question mark that ends a question,
// a hyphen that joins the parts of a word.
bool IsPunctuation(std::u32string_view text, std::size_t i) {
  const bool after_word = i > 0 && (IsLetterOrDigit(text[i - 1]) || text[i - 1] == U')' || text[i - 1] == U'"');
  const bool at_end = i + 1 == text.size() || IsBlank(text[i + 1]);
  if (text[i] == U'?') return after_word && at_end;
  if (text[i] == U'-')
    return i > 0 && IsLetterOrDigit(text[i - 1]) && !IsDigit(text[i - 1]) && i + 1 < text.size() &&
           IsLetterOrDigit(text[i + 1]) && !IsDigit(text[i + 1]);
  return false;
}

// Whether a word said for a symbol needs a blank before the character that follows it.
bool NeedsBlankBefore(char32_t next) {
  return !IsBlank(next) && next != U',' && next != U'.' && next != U';' && next != U':' && next != U')' &&
         next != U'!' && next != U'"';
}

}  // namespace

std::u32string SymbolsAsWords(std::u32string_view text) {
  std::u32string said;
  for (std::size_t i = 0; i < text.size();) {
    const bool starts_word = i == 0 || !IsWordCharacter(text[i - 1]);
    if (IsDigit(text[i]) && starts_word) {
      std::optional<Reading> reading = DateAt(text, i);
      if (!reading) reading = TimeAt(text, i);
      if (reading) {
        said += reading->words;
        i = reading->end;
        continue;
      }
    }
    const SymbolWord* symbol = WordOf(text[i]);
    if (!symbol || IsPunctuation(text, i)) {
      said += text[i++];
      continue;
    }
    if (!said.empty() && !IsBlank(said.back()) && said.back() != U'(') said += U' ';
    said += symbol->word;
    if (++i < text.size() && NeedsBlankBefore(text[i])) said += U' ';
  }
  return said;
}

}  // namespace zewp::toolkit::speech
