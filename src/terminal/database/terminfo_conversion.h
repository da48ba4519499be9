// The conversions of the terminal database's parameter language, printf's integer ones as it has
// them: %[[:]flags][width[.precision]]doxXcs. Part of Format (terminfo.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zewp::terminal::terminfo {

// Wider or longer conversions are cut to this: no terminal needs more, and an entry must not make
// us build a huge string.
inline constexpr int kLongestConversion = 255;

struct Conversion {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alternate = false;
  bool zeros = false;
  int width = 0;
  int precision = -1;
  char kind = 'd';
};

// The digits at the text's position, as a number no larger than the limit; `at` is moved past them.
long ReadNumber(std::string_view text, std::size_t& at, long limit);
// The conversion that begins at `at`, the first character after its %; `at` is moved past it.
// None for what is not a conversion, which the language drops.
std::optional<Conversion> ReadConversion(std::string_view text, std::size_t& at);
// The value as the conversion writes it.
std::string Convert(const Conversion& conversion, long value);

}  // namespace zewp::terminal::terminfo
