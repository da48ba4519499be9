#include "program_environment.h"

namespace zewp::e2e {

Environment DefaultEnvironment() {
  return {
      {"TERM", "xterm-256color"},
      {"LANG", "C.UTF-8"},
      {"ZEWP_TUTORIAL_SOUND", "off"},
      {"PATH", "/usr/local/bin:/usr/bin:/bin"},
  };
}

std::string BuiltProgramDirectory() { return ZEWP_BIN_DIR; }

std::string BuiltProgram(std::string_view name) { return BuiltProgramDirectory() + "/" + std::string(name); }

std::vector<std::string> EnvironmentStrings(const Environment& environment) {
  std::vector<std::string> strings;
  for (const auto& [name, value] : environment) strings.push_back(name + "=" + value);
  return strings;
}

std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace zewp::e2e
