#include "terminal/settings/locale_codeset.h"

#include <langinfo.h>

#include <clocale>
#include <string>

namespace zewp::terminal {
namespace {

// As the C library compares codesets: letters and digits only, in lower case ("UTF-8" is "utf8").
// By hand rather than by the character-class functions, whose tables would be read in for this alone.
std::string NormalisedCodeset(std::string_view codeset) {
  std::string normalised;
  for (const char c : codeset) {
    if (c >= 'A' && c <= 'Z') {
      normalised += static_cast<char>(c - 'A' + 'a');
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      normalised += c;
    }
  }
  return normalised;
}

}  // namespace

std::string_view CharacterTypeLocale(const char* lc_all, const char* lc_ctype, const char* lang) {
  for (const char* name : {lc_all, lc_ctype, lang}) {
    if (name && *name) return name;
  }
  return "C";
}

std::optional<bool> NameSaysUtf8(std::string_view locale_name) {
  if (locale_name == "C" || locale_name == "POSIX") return false;
  const std::size_t dot = locale_name.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view codeset = locale_name.substr(dot + 1, locale_name.find('@', dot) - dot - 1);
  return NormalisedCodeset(codeset) == "utf8";
}

bool LocaleIsUtf8(std::string_view locale_name) {
  if (const std::optional<bool> said = NameSaysUtf8(locale_name)) return *said;
  std::setlocale(LC_CTYPE, "");
  return NormalisedCodeset(nl_langinfo(CODESET)) == "utf8";
}

}  // namespace zewp::terminal
