// What an end-to-end test starts a program with: where the built programs are, and a small,
// fixed environment, so that the developer's own terminal settings never leak into a run.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zewp::e2e {

using Environment = std::map<std::string, std::string>;

// TERM=xterm-256color, LANG=C.UTF-8, ZEWP_TUTORIAL_SOUND=off (no bell in the output unless a
// test asks for one) and a plain PATH. Nothing is inherited from the test's own environment.
Environment DefaultEnvironment();

// The directory the build puts the programs in, and the path of one built program there.
std::string BuiltProgramDirectory();
std::string BuiltProgram(std::string_view name);

// "NAME=value" strings, for execve.
std::vector<std::string> EnvironmentStrings(const Environment& environment);

// The argv or envp of execve over the given strings; valid while they live.
std::vector<char*> NullTerminated(std::vector<std::string>& strings);

}  // namespace zewp::e2e
