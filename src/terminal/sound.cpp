#include "sound.h"

#include <string_view>

namespace zewp::terminal {

std::unique_ptr<Sound> MakeSound(const char* setting, std::function<void(std::string_view)> write_to_terminal) {
  if (setting && std::string_view(setting) == "off") return std::make_unique<Silence>();
  return std::make_unique<TerminalBell>(std::move(write_to_terminal));
}

}  // namespace zewp::terminal
