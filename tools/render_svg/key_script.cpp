/*
 * Turns the text of a key script into a list of key presses, each with the pause before it.
 * ReadKeyScript goes through the text once: plain characters become keys directly, names in braces
 * are looked up in NamedKeys, and waits are added up in pending_wait until the next key takes
 * them. The first mistake ends the reading with a fault and no keys.
 */
#include "key_script.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace zewp::render_svg {
namespace {

struct NamedKey {
  std::string_view name;
  toolkit::Key key;
};

// Built on the first call and shared afterwards. The names are in lower case because ReadKeyScript
// lowers the text before it compares.
const std::vector<NamedKey>& NamedKeys() {
  using namespace toolkit::keys;
  static const std::vector<NamedKey> keys = [] {
    std::vector<NamedKey> table = {
        {"return", kReturn}, {"enter", kReturn},        {"escape", kEscape}, {"esc", kEscape},  {"space", kSpace},
        {"tab", kTab},       {"backspace", kBackspace}, {"right", kRight},   {"left", kLeft},   {"up", kUp},
        {"down", kDown},     {"home", kHome},           {"end", kEnd},       {"pgup", kPageUp}, {"pgdn", kPageDown},
        {"ins", kInsert},    {"del", kDelete},
    };
    static const char* const kFunctionKeys[] = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10"};
    for (int i = 0; i < 10; ++i) table.push_back({kFunctionKeys[i], FunctionKey(i + 1)});
    return table;
  }();
  return keys;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return lower;
}

}  // namespace

KeyScriptReading ReadKeyScript(std::string_view text) {
  std::vector<ScriptedKeyPress> keys;
  double pending_wait = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    // A closing brace outside a name also comes through here, as an ordinary character.
    if (text[at] != '{') {
      keys.push_back({pending_wait, toolkit::Key::Char(text[at])});
      pending_wait = 0;
      ++at;
      continue;
    }
    // Must come before the search for the closing brace, or {{ would be taken for the start of a
    // name.
    if (at + 1 < text.size() && text[at + 1] == '{') {
      keys.push_back({pending_wait, toolkit::Key::Char('{')});
      pending_wait = 0;
      at += 2;
      continue;
    }
    const std::size_t close = text.find('}', at);
    if (close == std::string_view::npos) return {std::nullopt, "unclosed { at character " + std::to_string(at + 1)};
    const std::string name = Lower(text.substr(at + 1, close - at - 1));
    at = close + 1;
    // The space is part of the match, so {wait} without a number is looked up as a key name.
    if (name.rfind("wait ", 0) == 0) {
      const std::string_view number = std::string_view(name).substr(5);
      double seconds = 0;
      const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), seconds);
      // The number must fill the rest of the braces. Writing the test as !(seconds >= 0) also
      // refuses NaN, and isfinite refuses the infinity that from_chars accepts.
      if (error != std::errc() || end != number.data() + number.size() || !(seconds >= 0) || !std::isfinite(seconds)) {
        return {std::nullopt, "{" + name + "}: the wait needs a number of seconds"};
      }
      // Waits in a row add up: {wait 1}{wait 2}x presses x after 3 seconds.
      pending_wait += seconds;
      continue;
    }
    bool found = false;
    for (const NamedKey& named : NamedKeys()) {
      if (named.name == name) {
        keys.push_back({pending_wait, named.key});
        pending_wait = 0;
        found = true;
        break;
      }
    }
    if (!found) return {std::nullopt, "{" + name + "}: no key of that name"};
  }
  // No key is left to carry the pause; a closing {wait 0} passes, as it adds nothing.
  if (pending_wait > 0) return {std::nullopt, "a wait with no key after it"};
  return {std::move(keys), {}};
}

}  // namespace zewp::render_svg
