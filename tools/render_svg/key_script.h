// The keys of a scripted run, written as text: characters stand for themselves, {Name} for a key
// without one or a control key, {wait N} lets N seconds pass before the next key, {{ is a brace.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/device.h"

namespace zewp::render_svg {

struct ScriptedKeyPress {
  double after_seconds = 0;  // since the key before it; 0: at once
  toolkit::Key key;
  friend bool operator==(const ScriptedKeyPress&, const ScriptedKeyPress&) = default;
};

struct KeyScriptReading {
  std::optional<std::vector<ScriptedKeyPress>> keys;  // set when the text is well formed
  std::string fault;                                  // otherwise what is wrong, in a few words
};

// Names: Return (Enter), Escape (Esc), Space, Tab, Backspace, Right, Left, Up, Down, Home, End,
// PgUp, PgDn, Ins, Del, F1 to F10; case does not matter.
KeyScriptReading ReadKeyScript(std::string_view text);

}  // namespace zewp::render_svg
