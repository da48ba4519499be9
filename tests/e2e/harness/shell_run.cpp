#include "shell_run.h"

#include <signal.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "fault_programs.h"
#include "given_back.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<char> ProcessState(pid_t pid) {
  const std::optional<std::string> stat = ReadWholeFile("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return std::nullopt;
  const std::size_t name_end = stat->rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= stat->size()) return std::nullopt;
  return (*stat)[name_end + 2];
}

ShellRun::ShellRun(const Program& program, const RunOptions& options) {
  bin_.CopyProgram(program.name);
  if (options.stand_in_next) bin_.AddStandIn(program.next);
  for (const std::string& name : options.also_copied) bin_.CopyProgram(name);
  const std::string report = ShellQuoted(bin_.directory().string());
  const fs::path script = bin_.directory() / "run-under-shell";
  std::string launcher;
  if (!options.launcher_script.empty()) {
    const fs::path launcher_path = bin_.directory() / "launcher";
    std::ofstream(launcher_path) << options.launcher_script;
    fs::permissions(launcher_path, fs::perms::owner_all);
    launcher = "\"$0\"/launcher ";
  }
  {
    std::ofstream out(script);
    out << "#!/bin/bash\n"
        << "set -m\n"
        // A program ended by SIGINT does not end this script, so that it notes the modes after.
        << "trap : INT\n"
        << (options.terminal_settings.empty() ? "" : "stty " + options.terminal_settings + "\n")
        << (options.non_blocking
                ? "perl -MFcntl -e 'fcntl(STDOUT, F_SETFL, fcntl(STDOUT, F_GETFL, 0) | O_NONBLOCK) or die'\n"
                : "")
        << "stty -g > " << report << "/modes-before\n"
        << "echo \"" << kOwnScreenLine << "\"\n"
        << (options.handed_over ? "export ZEWP_TUTORIAL_MODES=\"$(stty -g)\" ZEWP_TUTORIAL_SCREEN=alternate\n"
                                  "stty raw -echo\n"
                                  "printf '\\033[?1049h\\033[?25l'\n"
                                : "")
        << (options.under_parent ? "bash -c 'echo $$ > \"$0\"/parent-pid; for run in 1 2; do " + launcher + "\"$0\"/" +
                                       program.name + " && break; done' "
                                 : "bash -c 'echo $$ > \"$0\"/pid; exec " + launcher + "\"$0\"/" + program.name + "' ")
        << report << " " << options.redirections << "\n"
        << "status=$?\n"
        // Nor does a Ctrl-C typed after the end reach what notes the modes.
        << "trap '' INT\n"
        // 147-150: stopped by SIGSTOP, SIGTSTP, SIGTTIN or SIGTTOU.
        << "while [ $status -ge 147 ] && [ $status -le 150 ]; do\n"
        << "  stty -g > " << report << "/modes-stopped\n"
        << "  echo \"" << kStoppedLine << "\"\n"
        << "  read -r _\n"
        << "  fg > /dev/null\n"
        << "  status=$?\n"
        << "done\n"
        << "stty -g > " << report << "/modes-after\n"
        << "echo \"" << kStatusLine << "$status\"\n"
        << "exit $status\n";
  }
  fs::permissions(script, fs::perms::owner_all);
  under_parent_ = options.under_parent;

  PtyOptions pty{.program = script.string()};
  if (program.state) pty.environment[toolkit::kStateVariable] = toolkit::EncodeState(*program.state);
  for (const auto& [name, value] : options.environment) {
    if (value.empty()) {
      pty.environment.erase(name);
    } else {
      pty.environment[name] = value;
    }
  }
  terminal_ = std::make_unique<PtySession>(pty);
}

pid_t ShellRun::ParentPid() { return under_parent_ ? PidFrom(bin_.directory() / "parent-pid") : -1; }

std::optional<std::string> ProcessStatusField(pid_t pid, std::string_view field) {
  const std::optional<std::string> status = ReadWholeFile("/proc/" + std::to_string(pid) + "/status");
  if (!status) return std::nullopt;
  const std::string label = "\n" + std::string(field) + ":";
  std::size_t at = status->find(label);
  if (at == std::string::npos) return std::nullopt;
  at = status->find_first_not_of(" \t", at + label.size());
  return status->substr(at, status->find('\n', at) - at);
}

std::optional<std::uint64_t> ProcessSignals(pid_t pid, std::string_view field) {
  const std::optional<std::string> set = ProcessStatusField(pid, field);
  return set ? std::optional(std::stoull(*set, nullptr, 16)) : std::nullopt;
}

pid_t ShellRun::ProgramPid() {
  const pid_t parent = ParentPid();
  if (parent < 0) return PidFrom(bin_.directory() / "pid");
  const std::string children = "/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children";
  return PidFrom(children);
}

void ShellRun::SignalProgram(int signal_number) {
  const pid_t pid = ProgramPid();
  ASSERT_GT(pid, 0) << "the shell wrote no pid";
  ASSERT_EQ(kill(pid, signal_number), 0) << std::strerror(errno);
}

pid_t ShellRun::PidFrom(const fs::path& file) {
  std::optional<std::string> pid;
  terminal_->WaitUntil([&] {
    return (pid = ReadWholeFile(file)).has_value() && !pid->empty() &&
           std::isdigit(static_cast<unsigned char>((*pid)[0]));
  });
  return pid && !pid->empty() && std::isdigit(static_cast<unsigned char>((*pid)[0]))
             ? static_cast<pid_t>(std::stol(*pid))
             : -1;
}

std::optional<std::string> ShellRun::Modes(const char* when) const {
  return ReadWholeFile(bin_.directory() / (std::string("modes-") + when));
}

::testing::AssertionResult ShellRun::GivenBack(const char* when) {
  PtySession& s = *terminal_;
  if (s.AlternateScreen()) return ::testing::AssertionFailure() << "the alternate screen is still shown";
  if (s.RowText(1) != kOwnScreenLine) return ::testing::AssertionFailure() << "row 1 is \"" << s.RowText(1) << "\"";
  if (!s.CursorVisible()) return ::testing::AssertionFailure() << "the cursor is hidden";
  const auto before = Modes("before");
  const auto now = Modes(when);
  if (!before || !now) return ::testing::AssertionFailure() << "the shell noted no terminal modes";
  if (*before != *now) {
    return ::testing::AssertionFailure() << "the terminal's modes were " << *before << " and are " << *now;
  }
  const bool stopped = std::string(when) == "stopped";
  const std::string last_line = stopped ? kStoppedLine : kStatusLine;
  // The emulator brings back the cursor and the pen with its own screen, as a real terminal
  // need not: the bytes show whether the program showed the cursor and reset the attributes.
  const std::string written = ProgramOutput(last_line);
  const std::size_t hidden = written.rfind(kHideCursor);
  if (hidden != std::string::npos && written.find(kShowCursor, hidden) == std::string::npos) {
    return ::testing::AssertionFailure() << "the cursor hidden last was never shown again";
  }
  if (const std::string sgr = LastSgrParameters(written); !sgr.empty() && sgr != "0") {
    return ::testing::AssertionFailure() << "the last attributes set were ESC[" << sgr << "m, not a reset";
  }
  for (int row = 2; row <= s.rows(); ++row) {
    if (s.RowText(row).rfind(last_line, 0) != 0) continue;
    for (int column = 1; column <= static_cast<int>(last_line.size()); ++column) {
      const Cell cell = s.CellAt(row, column);
      if (cell.foreground != kDefaultColor || cell.background != kDefaultColor || cell.bold || cell.blink ||
          cell.reverse || cell.underline) {
        return ::testing::AssertionFailure()
               << "the attributes were not reset: row " << row << ", column " << column << " of the shell's line";
      }
    }
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the shell's line \"" << last_line << "\" is not on the screen";
}

std::string ShellRun::ProgramOutput(std::string_view until) const {
  const std::string& output = terminal_->Output();
  const std::string start = std::string(kOwnScreenLine) + "\r\n";
  const std::size_t from = output.find(start);
  if (from == std::string::npos) return output;
  const std::size_t begin = from + start.size();
  const std::size_t end = output.find(until, begin);
  return output.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

}  // namespace zewp::e2e
