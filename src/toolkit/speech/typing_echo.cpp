#include "typing_echo.h"

#include <algorithm>

#include "characters.h"

namespace zewp::toolkit::speech {
namespace {

bool IsMark(char32_t ch) { return ch >= 0x2580 && ch <= 0x25A0; }

// Blanks, a field's filler (_ .) and the marks of the typing place.
bool IsFieldFiller(std::u32string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char32_t ch) { return IsBlank(ch) || ch == U'_' || ch == U'.' || IsMark(ch); });
}

bool IsCount(std::u32string_view text) {
  return std::all_of(text.begin(), text.end(), [](char32_t ch) { return IsBlank(ch) || (ch >= U'0' && ch <= U'9'); });
}

enum class Echo { kNone, kCount, kErased, kWritten };

// What the row's change is, with the characters written where they were typed.
Echo EchoOf(std::u32string_view before, std::u32string_view after, const Typed& typed, std::u32string* written) {
  if (typed.empty()) return Echo::kNone;
  std::size_t start = 0;
  while (start < before.size() && start < after.size() && before[start] == after[start]) ++start;
  std::size_t end = 0;
  while (end < before.size() - start && end < after.size() - start &&
         before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
    ++end;
  }
  const std::u32string_view removed = before.substr(start, before.size() - end - start);
  const std::u32string_view inserted = after.substr(start, after.size() - end - start);
  if (IsCount(removed) && IsCount(inserted)) return Echo::kCount;
  const bool inserted_blank = IsFieldFiller(inserted);
  const bool removed_blank = IsFieldFiller(removed);
  if (inserted_blank) return removed_blank || typed.erased ? Echo::kErased : Echo::kNone;
  std::u32string shown;
  for (const char32_t ch : inserted) {
    if (!IsMark(ch)) shown += ch;
  }
  const std::u32string_view trimmed = Trimmed(shown);
  if (!removed_blank || trimmed.empty() || typed.characters.find(trimmed) == std::u32string::npos) return Echo::kNone;
  *written = trimmed;
  return Echo::kWritten;
}

}  // namespace

bool IsTypingEcho(std::u32string_view before, std::u32string_view after, const Typed& typed) {
  std::u32string written;
  return EchoOf(before, after, typed, &written) != Echo::kNone;
}

std::u32string TypingWritten(std::u32string_view before, std::u32string_view after, const Typed& typed) {
  std::u32string written;
  EchoOf(before, after, typed, &written);
  return written;
}

}  // namespace zewp::toolkit::speech
