#include "terminal_device.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "locale_codeset.h"
#include "sibling_program.h"
#include "terminal_restore.h"
#include "terminfo.h"
#include "write_all.h"

namespace zewp::terminal {
namespace {

constexpr int kInputFd = STDIN_FILENO;
constexpr int kOutputFd = STDOUT_FILENO;
namespace keys = toolkit::keys;
using keys::kCtrlC;
using keys::kCtrlZ;
constexpr int kHangUpStatus = 129;
constexpr int kInterruptStatus = 130;

// The terminal's key strings, read from its database entry into the decoder's table.
struct DatabaseKey {
  const char* capability;
  toolkit::Key key;
};

constexpr DatabaseKey kDatabaseKeys[] = {
    {"kcuf1", keys::kRight},           {"kcub1", keys::kLeft},            {"kcuu1", keys::kUp},
    {"kcud1", keys::kDown},            {"khome", keys::kHome},            {"kend", keys::kEnd},
    {"kpp", keys::kPageUp},            {"knp", keys::kPageDown},          {"kich1", keys::kInsert},
    {"kdch1", keys::kDelete},          {"kf1", keys::FunctionKey(1)},     {"kf2", keys::FunctionKey(2)},
    {"kf3", keys::FunctionKey(3)},     {"kf4", keys::FunctionKey(4)},     {"kf5", keys::FunctionKey(5)},
    {"kf6", keys::FunctionKey(6)},     {"kf7", keys::FunctionKey(7)},     {"kf8", keys::FunctionKey(8)},
    {"kf9", keys::FunctionKey(9)},     {"kf10", keys::FunctionKey(10)},   {"kcbt", keys::kShiftTab},
    {"ka1", keys::kHome},              {"ka3", keys::kPageUp},            {"kc1", keys::kEnd},
    {"kc3", keys::kPageDown},          {"kent", keys::kReturn},
};

Milliseconds MonotonicNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<Milliseconds>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

Milliseconds EscapeDelayFromEnvironment() {
  const char* value = std::getenv("ESCDELAY");
  if (!value || !*value) return 50;
  char* end = nullptr;
  errno = 0;
  const long delay = std::strtol(value, &end, 10);
  if (errno != 0 || *end != '\0' || delay < 0) return 50;
  return std::min<long>(delay, 10000);
}

// A variable's value, empty when it is not set.
std::string_view EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::variant<std::unique_ptr<TerminalDevice>, std::string> TerminalDevice::Open(
    std::string_view program_name, const char* argv0, std::span<const toolkit::Program> set) {
  const std::string name(program_name);
  const char* term = std::getenv("TERM");
  if (!term || !*term) return name + ": TERM is not set, so the terminal type is unknown";
  switch (terminfo::Load(kOutputFd)) {
    case terminfo::LoadResult::kLoaded:
      break;
    case terminfo::LoadResult::kNoDatabase:
      return name + ": no terminal database found for terminal type '" + term + "'";
    case terminfo::LoadResult::kUnknownTerminal:
      return name + ": unknown terminal type '" + term + "'";
  }
  if (terminfo::String("cup").empty()) {
    return name + ": terminal type '" + term + "' cannot place the cursor";
  }
  if (!restore::SaveModes(kInputFd, kOutputFd)) return name + ": cannot read the terminal's modes";
  return std::unique_ptr<TerminalDevice>(new TerminalDevice(program_name, argv0, set));
}

TerminalDevice::TerminalDevice(std::string_view program_name, const char* argv0, std::span<const toolkit::Program> set)
    : program_name_(program_name),
      argv0_(argv0 ? argv0 : ""),
      set_(set),
      decoder_(KeyDecoder::Options{EscapeDelayFromEnvironment()}) {
  strings_.cup = terminfo::String("cup");
  strings_.enter_alternate = terminfo::String("smcup");
  strings_.leave_alternate = terminfo::String("rmcup");
  strings_.clear = terminfo::String("clear");
  if (strings_.clear.empty()) strings_.clear = terminfo::Format(strings_.cup, 0, 0) + terminfo::String("ed");
  strings_.reset_attributes = "\x1b[0m";

  capabilities_.colour_mode =
      ChooseColourMode(terminfo::Number("colors"), EnvironmentValue("NO_COLOR"), EnvironmentValue("COLORTERM"));
  monochrome_ = capabilities_.colour_mode == ColourMode::kMonochrome;
  capabilities_.utf8 = LocaleIsUtf8();
  capabilities_.last_cell_scrolls = terminfo::Flag("am") && !terminfo::Flag("xenl");
  capabilities_.auto_margins = terminfo::Flag("am");
  if (terminfo::Flag("bce")) capabilities_.clear_screen = strings_.clear;
  const std::string cup = strings_.cup;
  capabilities_.move_cursor = [cup](int row, int column) { return terminfo::Format(cup, row - 1, column - 1); };
  const std::string hide = terminfo::String("civis");
  const std::string show = terminfo::String("cnorm");
  if (!hide.empty() && !show.empty()) {
    capabilities_.hide_cursor = hide;
    capabilities_.show_cursor = show;
  }

  // The cursor's look follows the PC cursor shape where the terminal can set it, and is given back.
  const std::string set_style = terminfo::String("Ss");
  strings_.reset_cursor_style = terminfo::String("Se");
  if (!set_style.empty() && !strings_.reset_cursor_style.empty()) {
    capabilities_.set_cursor_style = [set_style](int style) { return terminfo::Format(set_style, style, 0); };
  } else {
    strings_.reset_cursor_style.clear();
  }

  for (const DatabaseKey& key : kDatabaseKeys) {
    const std::string bytes = terminfo::String(key.capability);
    if (!bytes.empty()) decoder_.AddSequence(bytes, key.key);
  }

  sound_ = MakeSound(std::getenv(kSoundVariable), [](std::string_view bytes) { WriteAll(kOutputFd, bytes); });

  int wake[2];
  if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) == 0) {
    wake_read_fd_ = wake[0];
    wake_write_fd_ = wake[1];
  }
  restore::InstallSignalHandlers(wake_write_fd_);

  // A program started by a hand-over finds the alternate screen in use and the screen of the
  // program before on it: it neither enters it again nor clears it, and draws over it.
  const char* screen = std::getenv(kScreenVariable);
  const std::string_view handed_screen = screen ? screen : "";
  const bool inherited = handed_screen == "alternate" || handed_screen == "normal";
  alternate_screen_ = inherited ? handed_screen == "alternate" : !strings_.enter_alternate.empty();
  unsetenv(kScreenVariable);
  ReadTerminalSize();
  UpdateRestoreBytes();
  restore::EnterRawMode();
  if (!inherited) Write(strings_.enter_alternate + strings_.reset_attributes + strings_.clear);
}

TerminalDevice::~TerminalDevice() {
  if (!finished_) restore::GiveBack();
  if (wake_read_fd_ >= 0) close(wake_read_fd_);
  if (wake_write_fd_ >= 0) close(wake_write_fd_);
}

void TerminalDevice::Write(std::string_view bytes) { WriteAll(kOutputFd, bytes); }

void TerminalDevice::ReadTerminalSize() {
  winsize size{};
  if (ioctl(kOutputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    capabilities_.rows = size.ws_row;
    capabilities_.columns = size.ws_col;
    return;
  }
  const int rows = terminfo::Number("lines");
  const int columns = terminfo::Number("cols");
  capabilities_.rows = rows > 0 ? rows : 24;
  capabilities_.columns = columns > 0 ? columns : 80;
}

void TerminalDevice::UpdateRestoreBytes() {
  std::string bytes = strings_.reset_attributes + strings_.reset_cursor_style + capabilities_.show_cursor;
  if (alternate_screen_) {
    bytes += strings_.leave_alternate;
  } else {
    // The picture stays; the shell's prompt goes below it.
    bytes += capabilities_.move_cursor(capabilities_.rows, 1) + "\r\n";
  }
  restore::SetRestoreBytes(bytes);
}

bool TerminalDevice::TooSmall() const {
  const int rows_needed = wanted_ && !wanted_->RowIsBlank(toolkit::kScreenRows) ? toolkit::kScreenRows : toolkit::kScreenRows - 1;
  return capabilities_.rows < rows_needed || capabilities_.columns < toolkit::kScreenColumns;
}

void TerminalDevice::Show(const toolkit::TextScreen& screen) {
  HandleSignals();
  wanted_ = screen;
  Draw();
}

void TerminalDevice::Draw() {
  if (!wanted_) return;
  if (TooSmall()) {
    DrawTooSmallNote(wanted_->RowIsBlank(toolkit::kScreenRows) ? toolkit::kScreenRows - 1 : toolkit::kScreenRows);
  } else if (showing_too_small_note_) {
    Redraw();
  } else {
    Write(DrawScreen(picture_, *wanted_, capabilities_));
  }
}

void TerminalDevice::Redraw() {
  showing_too_small_note_ = false;
  picture_ = TerminalPicture{};
  if (!wanted_) return;
  if (TooSmall()) {
    Draw();
    return;
  }
  Write(strings_.reset_attributes + strings_.clear);
  // After the reset the terminal shows its own colours, which is the rendition of nothing set.
  picture_.rendition = Rendition{};
  picture_.cursor_row = 1;
  picture_.cursor_column = 1;
  Write(DrawScreen(picture_, *wanted_, capabilities_));
}

void TerminalDevice::DrawTooSmallNote(int rows_needed) {
  if (showing_too_small_note_ && note_rows_ == capabilities_.rows && note_columns_ == capabilities_.columns &&
      note_rows_needed_ == rows_needed) {
    return;
  }
  showing_too_small_note_ = true;
  note_rows_ = capabilities_.rows;
  note_columns_ = capabilities_.columns;
  note_rows_needed_ = rows_needed;
  std::string note = "The tutorial needs a terminal of 80x" + std::to_string(rows_needed) + "; this one is " +
                     std::to_string(capabilities_.columns) + "x" + std::to_string(capabilities_.rows) + ".";
  note.resize(std::min<std::size_t>(note.size(), static_cast<std::size_t>(std::max(capabilities_.columns - 1, 1))));
  Write(strings_.reset_attributes + strings_.clear + capabilities_.hide_cursor + note);
  // What the terminal shows is no longer the picture.
  picture_ = TerminalPicture{};
}

void TerminalDevice::HandleSignals() {
  if (wake_read_fd_ < 0) return;
  bool resized = false;
  bool stop = false;
  bool resumed = false;
  char signals[64];
  for (;;) {
    const ssize_t count = read(wake_read_fd_, signals, sizeof signals);
    if (count <= 0) {
      if (count < 0 && errno == EINTR) continue;
      break;
    }
    for (ssize_t i = 0; i < count; ++i) {
      if (signals[i] == SIGWINCH) resized = true;
      if (signals[i] == SIGTSTP) stop = true;
      if (signals[i] == SIGCONT) resumed = true;
    }
  }
  if (stop) {
    Suspend();
    return;
  }
  if (resumed) {
    // Stopped from outside: whoever had the terminal meanwhile may have changed its modes.
    restore::EnterRawMode();
  }
  if (resized || resumed) {
    ReadTerminalSize();
    UpdateRestoreBytes();
    Redraw();
  }
}

void TerminalDevice::Suspend() {
  sound_->Close();
  restore::GiveBack();
  restore::AllowStop();
  kill(getpid(), SIGTSTP);
  // Here again after SIGCONT.
  restore::CatchStop();
  restore::EnterRawMode();
  if (alternate_screen_) Write(strings_.enter_alternate);
  // The SIGCONT of this resume is taken care of by the redraw below.
  char ignored[64];
  while (read(wake_read_fd_, ignored, sizeof ignored) > 0) {
  }
  ReadTerminalSize();
  UpdateRestoreBytes();
  Redraw();
}

std::optional<toolkit::Key> TerminalDevice::TakeKey() {
  // Keys typed while the window is too small are held until the screen can be seen.
  if (TooSmall() && wanted_) return std::nullopt;
  for (;;) {
    std::optional<toolkit::Key> key = decoder_.Next(MonotonicNow());
    if (!key) return std::nullopt;
    if (*key != toolkit::Key::Char(kCtrlC) && *key != toolkit::Key::Char(kCtrlZ)) return key;
  }
}

std::optional<toolkit::Key> TerminalDevice::ReadKey(std::optional<Milliseconds> deadline) {
  for (;;) {
    HandleSignals();
    if (auto key = TakeKey()) return key;

    std::optional<Milliseconds> wake_at = deadline;
    // The lone Escape is decided by the time alone; while keys are held it does not count.
    if (const auto escape = decoder_.Deadline(); escape && !(TooSmall() && wanted_)) {
      // One millisecond more, so that the clock has surely passed the deadline on waking.
      wake_at = wake_at ? std::min(*wake_at, *escape + 1) : *escape + 1;
    }
    const int timeout =
        wake_at ? static_cast<int>(std::clamp<Milliseconds>(*wake_at - MonotonicNow(), 0, 1 << 30)) : -1;
    if (!PollTerminal(timeout) && deadline && MonotonicNow() >= *deadline) return TakeKey();
  }
}

bool TerminalDevice::PollTerminal(int timeout_ms) {
  pollfd fds[2] = {{kInputFd, POLLIN, 0}, {wake_read_fd_, POLLIN, 0}};
  const nfds_t count = wake_read_fd_ >= 0 ? 2 : 1;
  const int ready = poll(fds, count, timeout_ms);
  if (ready < 0) {
    if (errno == EINTR || errno == EAGAIN) return true;
    TerminalGone();
  }
  if (ready == 0) return false;
  if (fds[0].revents & POLLIN) {
    ReadTerminal();
  } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
    TerminalGone();
  }
  return true;
}

void TerminalDevice::ReadTerminal() {
  // One byte at a time: what is not read yet stays in the terminal's queue, so keys typed ahead
  // of a hand-over reach the next program instead of being lost with this one.
  char byte = 0;
  ssize_t count;
  do {
    count = read(kInputFd, &byte, 1);
  } while (count < 0 && errno == EINTR);
  if (count < 0 && errno == EAGAIN) return;
  // End of file or a read error: the terminal has gone away; reading again would only spin.
  if (count <= 0) TerminalGone();
  // Ctrl-C and Ctrl-Z are never part of a longer sequence, so they act as soon as they are read.
  if (byte == kCtrlC) Finish(kInterruptStatus);
  if (byte == kCtrlZ) {
    Suspend();
    return;
  }
  decoder_.Feed(std::string_view(&byte, 1), MonotonicNow());
}

Milliseconds TerminalDevice::Now() { return MonotonicNow(); }

toolkit::ClockTime TerminalDevice::TimeOfDay() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return toolkit::ClockTime::At(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                                static_cast<int>(now.tv_nsec / 1000000));
}

void TerminalDevice::Tone(int frequency, int ticks) { sound_->Tone(frequency, ticks); }

void TerminalDevice::Beep() { sound_->Beep(); }

void TerminalDevice::HandOver(std::string_view program, const toolkit::SharedState& state) {
  HandleSignals();
  const std::string name(program);
  std::optional<std::string> path;
  const bool in_set = std::any_of(set_.begin(), set_.end(), [&](const toolkit::Program& p) { return p.name == name; });
  if (const auto own = OwnExecutablePath(argv0_.c_str()); own && in_set) path = SiblingProgramPath(*own, name);
  int fault = in_set ? ENOENT : EINVAL;
  if (path) {
    setenv(toolkit::kStateVariable, toolkit::EncodeState(state).c_str(), 1);
    setenv(kScreenVariable, alternate_screen_ ? "alternate" : "normal", 1);
    // The screen stays as it is for the next program; only the terminal's modes go back.
    sound_->Close();
    restore::GiveBackModes();
    char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
    execv(path->c_str(), arguments);
    fault = errno;
    unsetenv(kScreenVariable);
  }
  restore::GiveBack();
  finished_ = true;
  std::fprintf(stderr, "%s: cannot start %s: %s\n", program_name_.c_str(), name.c_str(), std::strerror(fault));
  std::exit(127);
}

void TerminalDevice::EndProgram() { Finish(0); }

void TerminalDevice::TerminalGone() { Finish(kHangUpStatus); }

void TerminalDevice::Finish(int status) {
  restore::GiveBack();
  finished_ = true;
  std::exit(status);
}

}  // namespace zewp::terminal
