// The keys of the page, as the scripts see them. The page sends each key by the browser's own name
// for it: KeyboardEvent.code for the keypad's keys that the lessons tell apart, KeyboardEvent.key
// for the others, and a typed character as itself. This table is the one place those names meet
// the toolkit's keys, as the terminal's decoder is for the bytes a terminal sends.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "toolkit/key.h"

namespace zewp::browser {

struct NamedKey {
  std::string_view name;
  toolkit::Key key;
};

// KeyboardEvent.code: the keypad's keys, whatever KeyboardEvent.key the layout gives them.
std::span<const NamedKey> KeysByCode();
// KeyboardEvent.key: the keys without a printable character that a lesson may ask for. Tab,
// Shift+Tab, F11 and F12 are not among them: no lesson asks for them, and the browser moves the
// focus or changes its window with them.
std::span<const NamedKey> KeysByName();

// A name of either table, or one typed character: printable ASCII as itself, a character beyond
// ASCII as its code page 437 byte when the code page's upper half has it; anything else is no key.
std::optional<toolkit::Key> KeyFromPage(std::string_view name);

}  // namespace zewp::browser
