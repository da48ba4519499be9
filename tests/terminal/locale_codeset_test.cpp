#include "terminal/settings/locale_codeset.h"

#include <gtest/gtest.h>

#include <optional>

namespace zewp::terminal {
namespace {

TEST(LocaleCodeset, TheFirstVariableSetAndNotEmptyNamesTheLocale) {
  EXPECT_EQ(CharacterTypeLocale("de_DE.UTF-8", "C", "C"), "de_DE.UTF-8");
  EXPECT_EQ(CharacterTypeLocale(nullptr, "fr_FR.ISO-8859-1", "C.UTF-8"), "fr_FR.ISO-8859-1");
  EXPECT_EQ(CharacterTypeLocale("", "", "C.UTF-8"), "C.UTF-8");
  EXPECT_EQ(CharacterTypeLocale(nullptr, nullptr, nullptr), "C");
  EXPECT_EQ(CharacterTypeLocale("", nullptr, ""), "C");
}

TEST(LocaleCodeset, TheNameSaysWhetherItIsUtf8OrLeavesItToTheLocale) {
  const struct {
    const char* name;
    std::optional<bool> utf8;
  } cases[] = {
      {"C.UTF-8", true},
      {"C.utf8", true},
      {"en_GB.UTF-8", true},
      {"sr_RS.UTF-8@latin", true},
      {"en_US.Utf8", true},
      {"C", false},
      {"POSIX", false},
      {"de_DE.ISO-8859-15", false},
      {"ja_JP.eucJP", false},
      {"en_US.UTF-16", false},
      {"de_DE.ISO-8859-1@euro", false},
      {"de_DE", std::nullopt},
      {"sr_RS@latin", std::nullopt},
      {"en_US@utf8", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(NameSaysUtf8(c.name), c.utf8) << c.name;
}

}  // namespace
}  // namespace zewp::terminal
