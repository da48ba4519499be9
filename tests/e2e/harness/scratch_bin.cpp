#include "scratch_bin.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "program_environment.h"

namespace zewp::e2e {

namespace fs = std::filesystem;

namespace {

constexpr auto kExecutable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;

std::string StateFileName(std::string_view name) { return std::string(name) + ".received-state"; }

}  // namespace

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

ScratchBin::ScratchBin() {
  std::string pattern = (fs::temp_directory_path() / "zewp-e2e-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) throw std::runtime_error("cannot make a scratch directory from " + pattern);
  directory_ = buffer.data();
}

ScratchBin::~ScratchBin() {
  std::error_code ignored;
  fs::remove_all(directory_, ignored);
}

std::string ScratchBin::CopyProgram(std::string_view name) { return CopyProgramFrom(BuiltProgramDirectory(), name); }

std::string ScratchBin::CopyProgramFrom(const fs::path& directory, std::string_view name) {
  const fs::path built = directory / name;
  const fs::path copy = directory_ / name;
  fs::copy_file(fs::canonical(built), copy, fs::copy_options::overwrite_existing);
  fs::permissions(copy, kExecutable);
  return copy.string();
}

void ScratchBin::AddStandIn(std::string_view name) {
  const fs::path script = directory_ / name;
  {
    std::ofstream out(script);
    out << "#!/bin/sh\n"
        << "printf '%s' \"${ZEWP_TUTORIAL_STATE-(unset)}\" > "
        << ShellQuoted((directory_ / StateFileName(name)).string()) << "\n"
        << "exit 0\n";
    if (!out) throw std::runtime_error("cannot write the stand-in " + script.string());
  }
  fs::permissions(script, kExecutable);
}

std::optional<std::string> ScratchBin::ReceivedState(std::string_view name) const {
  std::ifstream in(directory_ / StateFileName(name));
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ScratchBin::Path(std::string_view name) const { return (directory_ / name).string(); }

}  // namespace zewp::e2e
