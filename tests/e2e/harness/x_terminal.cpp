#include "x_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "captured_run.h"

namespace zewp::e2e {
namespace {

constexpr int kDisplayFd = 3;
constexpr Timeout kStartTimeout{10000};
constexpr const char* kXdotool = "/usr/bin/xdotool";
constexpr const char* kXwd = "/usr/bin/xwd";
// The core fonts' folder of xfonts-base, and the server's own cursor font.
constexpr const char* kCoreFontPath = "/usr/share/fonts/X11/misc,built-ins";

// Starts a program in a session of its own, its output thrown away; `keep` is passed on as
// kDisplayFd.
pid_t StartInBackground(const std::vector<std::string>& arguments, const Environment& environment, int keep = -1) {
  std::vector<std::string> argument_strings = arguments;
  std::vector<std::string> environment_strings = EnvironmentStrings(environment);
  std::vector<char*> argv = NullTerminated(argument_strings);
  std::vector<char*> envp = NullTerminated(environment_strings);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  if (pid == 0) {
    setsid();
    const int null_device = open("/dev/null", O_RDWR);
    dup2(null_device, STDIN_FILENO);
    dup2(null_device, STDOUT_FILENO);
    dup2(null_device, STDERR_FILENO);
    if (keep >= 0) dup2(keep, kDisplayFd);
    std::signal(SIGPIPE, SIG_DFL);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return pid;
}

void EndProcess(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  for (int tries = 0; tries < 100; ++tries) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) return;
    pollfd none{-1, 0, 0};
    poll(&none, 0, 20);
  }
  kill(pid, SIGKILL);
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

std::string PinnedFonts(const std::filesystem::path& folder, const std::vector<TerminalFont>& fonts) {
  const std::filesystem::path linked = folder / "fonts";
  std::filesystem::create_directories(linked);
  for (const TerminalFont& font : fonts) {
    const std::filesystem::path file(font.file);
    if (!std::filesystem::is_regular_file(file)) {
      throw std::runtime_error("the font " + file.string() + " is missing: install " + font.package);
    }
    std::filesystem::create_symlink(file, linked / file.filename());
  }
  const std::filesystem::path configuration = folder / "fonts.conf";
  std::ofstream(configuration) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                               << "<fontconfig>\n  <dir>" << linked.string() << "</dir>\n  <cachedir>"
                               << (folder / "fontconfig-cache").string() << "</cachedir>\n</fontconfig>\n";
  return configuration.string();
}

XDisplay::XDisplay() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  pid_ = StartInBackground({"/usr/bin/Xvfb", "-displayfd", std::to_string(kDisplayFd), "-screen", "0", "1280x1024x24",
                            "-nolisten", "tcp", "-noreset", "-fp", kCoreFontPath},
                           {{"PATH", "/usr/bin:/bin"}}, fds[1]);
  close(fds[1]);
  // Xvfb writes the display's number once it takes clients.
  std::string number;
  pollfd readable{fds[0], POLLIN, 0};
  while (number.find('\n') == std::string::npos && poll(&readable, 1, static_cast<int>(kStartTimeout.count())) > 0) {
    char buffer[16];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    number.append(buffer, static_cast<std::size_t>(got));
  }
  close(fds[0]);
  if (number.empty() || number.find('\n') == std::string::npos) {
    EndProcess(pid_);
    throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
  }
  name_ = ":" + number.substr(0, number.find('\n'));
}

XDisplay::~XDisplay() { EndProcess(pid_); }

TerminalWindow::TerminalWindow(const XDisplay& display, const std::vector<std::string>& argv, Environment environment,
                               const std::string& title)
    : tool_environment_{{"DISPLAY", display.name()}, {"PATH", "/usr/bin:/bin"}} {
  environment["DISPLAY"] = display.name();
  pid_ = StartInBackground(argv, environment);
  const std::string found = XTool({"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"});
  window_ = found.substr(0, found.find('\n'));
  if (window_.empty()) throw std::runtime_error("no window of " + argv[0] + " came");
  XTool({"windowfocus", "--sync", window_});
}

TerminalWindow::~TerminalWindow() { EndProcess(pid_); }

std::string TerminalWindow::XTool(const std::vector<std::string>& arguments) const {
  const CapturedRun run = RunWithoutTerminal(kXdotool, arguments, tool_environment_, kStartTimeout);
  if (run.status != ExitStatus::Exited(0)) {
    std::string command = "xdotool";
    for (const std::string& argument : arguments) command += " " + argument;
    throw std::runtime_error(command + " failed: " + run.err);
  }
  return run.out;
}

void TerminalWindow::Type(std::string_view text) const { XTool({"type", "--delay", "5", std::string(text)}); }

void TerminalWindow::Keys(const std::vector<std::string>& keys) const {
  std::vector<std::string> arguments{"key", "--delay", "20"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  XTool(arguments);
}

Picture TerminalWindow::Shot() const {
  const CapturedRun run = RunWithoutTerminal(kXwd, {"-silent", "-id", window_}, tool_environment_, kStartTimeout);
  std::optional<Picture> picture = ReadXwd(run.out);
  if (run.status != ExitStatus::Exited(0) || !picture) throw std::runtime_error("xwd gave no picture: " + run.err);
  return *std::move(picture);
}

}  // namespace zewp::e2e
