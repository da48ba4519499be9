// A throw-away directory of programs for one test: copies of the built programs under test and
// stand-ins for the programs they hand over to. A hand-over runs the next program from the
// directory of the running one, so a copy of tutor here hands over to the stand-in logo here,
// never to the real one.
//
//   ScratchBin bin;
//   bin.AddStandIn("logo");
//   PtySession tutor({.program = bin.CopyProgram("tutor")});
//   ... answer the question ...
//   std::optional<std::string> block = bin.ReceivedState("logo");  // the hex text it was given
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zewp::e2e {

class ScratchBin {
 public:
  // A new empty directory under the system's temporary directory.
  ScratchBin();
  // Removes the directory and everything in it.
  ~ScratchBin();
  ScratchBin(const ScratchBin&) = delete;
  ScratchBin& operator=(const ScratchBin&) = delete;

  // Copies the built program of that name (a real copy: links are followed back to the build)
  // and returns the path of the copy.
  std::string CopyProgram(std::string_view name);
  // The same from another directory of programs (another build's, to measure beside this one).
  std::string CopyProgramFrom(const std::filesystem::path& directory, std::string_view name);
  // A shell script of that name that writes the ZEWP_TUTORIAL_STATE it was started with to a
  // file beside it ("(unset)" when it had none) and exits 0.
  void AddStandIn(std::string_view name);
  // What the stand-in of that name was handed; none when it never ran.
  std::optional<std::string> ReceivedState(std::string_view name) const;

  std::string Path(std::string_view name) const;
  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
};

// The text inside single quotes for the shell; a quote in it is closed, escaped and reopened.
std::string ShellQuoted(const std::string& text);

}  // namespace zewp::e2e
