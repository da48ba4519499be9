// Keys as the tests write them: in lists a named key (toolkit::keys::kReturn) or a text of one
// character ("x"); elsewhere 'x'_key.
#pragma once

#include <string_view>
#include <vector>

#include "toolkit/key.h"

namespace zewp::testing {

struct TestKey : toolkit::Key {
  TestKey(toolkit::Key named) : toolkit::Key(named) {}
  TestKey(const char* character) : toolkit::Key(toolkit::Key::Char(character[0])) {}
};

using KeyList = std::vector<TestKey>;

constexpr toolkit::Key operator""_key(char character) { return toolkit::Key::Char(character); }

// Each character of the text as a key.
inline KeyList Typed(std::string_view text) {
  KeyList keys;
  for (char ch : text) keys.push_back(toolkit::Key::Char(ch));
  return keys;
}

}  // namespace zewp::testing
