// Whether the learner's terminal takes UTF-8, from the locale named in the environment. The name
// nearly always says it ("C.UTF-8", "en_GB.utf8"), and reading it there spares every program
// loading the locale itself, which costs about half a mebibyte and a tenth of its start-up.
#pragma once

#include <optional>
#include <string_view>

namespace zewp::terminal {

// The locale the character type follows: LC_ALL, else LC_CTYPE, else LANG, the first one set
// and not empty; "C" when none is.
std::string_view CharacterTypeLocale(const char* lc_all, const char* lc_ctype, const char* lang);

// What the locale's name says: its codeset, after the '.', is UTF-8 or another; "C" and "POSIX"
// are ASCII. None when only the locale's definition knows ("de_DE", "sr_RS@latin").
std::optional<bool> NameSaysUtf8(std::string_view locale_name);

// Whether the locale of that name takes UTF-8; a name that does not say is settled by loading
// the locale.
bool LocaleIsUtf8(std::string_view locale_name);

}  // namespace zewp::terminal
