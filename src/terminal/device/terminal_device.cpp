#include "terminal/device/terminal_device.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "terminal/database/database_answers.h"
#include "terminal/database/terminfo.h"
#include "terminal/output/drawn_blink.h"
#include "terminal/output/escaped_text.h"
#include "terminal/output/reverse_video.h"
#include "terminal/output/too_small_note.h"
#include "terminal/output/write_all.h"
#include "terminal/process/hand_over.h"
#include "terminal/process/sibling_program.h"
#include "terminal/process/terminal_restore.h"
#include "terminal/process/terminal_signals.h"

namespace zewp::terminal {
namespace {

constexpr int kInputFd = STDIN_FILENO;
constexpr int kOutputFd = STDOUT_FILENO;
constexpr int kHangUpStatus = 129;
// TERM's value in a message, in characters: enough to tell any real terminal type.
constexpr std::size_t kLongestTermShown = 64;
// Where the entry cannot tell how the terminal's own screen comes back.
constexpr const char* kAnsiLeaveAlternate = "\x1b[?1049l";

}  // namespace

std::variant<std::unique_ptr<TerminalDevice>, std::string> TerminalDevice::Open(
    std::string_view program_name, const char* argv0, std::span<const toolkit::Program> set,
    const TerminalEnvironment& environment) {
  const std::string name(program_name);
  const std::string& term_value = environment.terminal.term;
  if (term_value.empty()) return name + ": TERM is not set, so the terminal type is unknown";
  const std::string term = ShortenedText(term_value, kLongestTermShown);
  const terminfo::LoadedEntry loaded = terminfo::Load(term_value, environment.database_folders);
  switch (loaded.result) {
    case terminfo::LoadResult::kLoaded:
      break;
    case terminfo::LoadResult::kNoDatabase:
      return name + ": no terminal database found for terminal type '" + term + "'";
    case terminfo::LoadResult::kUnknownTerminal:
      return name + ": unknown terminal type '" + term + "'";
    case terminfo::LoadResult::kDamagedEntry:
      return name + ": the terminal database's entry for terminal type '" + term + "' is damaged";
    case terminfo::LoadResult::kEntryNotAFile:
      return name + ": the terminal database's entry for terminal type '" + term + "' is not a file";
  }
  const DatabaseAnswers answers = AskDatabase(loaded.entry);
  if (answers.cursor_address.empty()) {
    return name + ": terminal type '" + term + "' cannot place the cursor";
  }
  termios modes_now{};
  if (tcgetattr(kInputFd, &modes_now) != 0) return name + ": cannot read the terminal's modes";
  TerminalSettings settings = SettingsFor(environment, answers);
  // After a hand-over the terminal is raw already; the modes to give back came with it.
  restore::SaveModes(kInputFd, kOutputFd, environment.handed ? environment.handed->original_modes : modes_now);
  return std::unique_ptr<TerminalDevice>(new TerminalDevice(program_name, argv0, set, std::move(settings)));
}

std::string TerminalDevice::HandedTerminalGiveBack(const TerminalEnvironment& environment) {
  const terminfo::LoadedEntry loaded = terminfo::Load(environment.terminal.term, environment.database_folders);
  DatabaseAnswers answers;
  if (loaded.result == terminfo::LoadResult::kLoaded) answers = AskDatabase(loaded.entry);
  answers.format = terminfo::Format;
  const TerminalSettings settings = SettingsFor(environment, answers);
  std::string bytes = GiveBackBytes(settings);
  if (!environment.handed || !environment.handed->alternate_screen) return bytes + "\r\n";
  return bytes + (settings.leave_alternate.empty() ? kAnsiLeaveAlternate : settings.leave_alternate);
}

TerminalDevice::TerminalDevice(std::string_view program_name, const char* argv0, std::span<const toolkit::Program> set,
                               TerminalSettings settings)
    : program_name_(program_name), argv0_(argv0 ? argv0 : ""), set_(set), settings_(std::move(settings)) {
  sound_ = MakeSound(
      settings_.sound, [](std::string_view bytes) { WriteAll(kOutputFd, bytes); }, [this] { Flash(); });

  ReadTerminalSize();
  UpdateRestoreBytes();
  signals::Install();
  KeyDecoder decoder(KeyDecoder::Options{settings_.escape_delay});
  for (const KeySequence& sequence : settings_.key_sequences) decoder.AddSequence(sequence.bytes, sequence.key);
  input_.emplace(kInputFd, signals::WakeFd(), std::move(decoder), static_cast<TerminalInput::Listener&>(*this));
  // What the program before held back across its exec comes now that the handlers are in, and so
  // does whatever came blocked by another way (a hand-over refused from a terminal put back to
  // cooked meanwhile, a launcher that blocks them).
  signals::UnblockCaught();
  // Started in the background (tutor &): stopped until it has the terminal, as SIGTTOU would.
  if (!WaitForForeground()) TerminalGone();
  restore::EnterRawMode();
  if (!settings_.screen_inherited) {
    Write(settings_.enter_alternate + settings_.set_cursor_color + settings_.reset_attributes + settings_.clear);
  }
}

TerminalDevice::~TerminalDevice() {
  if (!finished_) restore::GiveBack();
}

void TerminalDevice::Write(std::string_view bytes) {
  // WriteAll waits for a terminal that is slow to read; one that fails a write has gone away.
  if (!WriteAll(kOutputFd, bytes)) TerminalGone();
}

void TerminalDevice::ReadTerminalSize() {
  winsize size{};
  const bool known = ioctl(kOutputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0;
  settings_.writer.rows = known ? size.ws_row : settings_.database_rows;
  settings_.writer.columns = known ? size.ws_col : settings_.database_columns;
}

void TerminalDevice::UpdateRestoreBytes() {
  const TerminalCapabilities& writer = settings_.writer;
  std::string bytes = GiveBackBytes(settings_);
  // A terminal flashed by its own string is reversed until told otherwise.
  if (flash_ends_) bytes = settings_.flash_off + bytes;
  if (settings_.alternate_screen) {
    bytes += settings_.leave_alternate;
  } else {
    // The picture stays; the shell's prompt goes below it. A flash drawn in reverse video, or
    // blinking text drawn blank, is undone first, so that what stays is the screen as it was.
    const bool drawn_flash = flash_ends_ && settings_.flash_on.empty();
    if ((drawn_flash || (drawn_blinking_ && !blink_shown_)) && wanted_ && !showing_too_small_note_ && !TooSmall()) {
      TerminalPicture drawn = picture_;
      const std::string undo = DrawScreen(drawn, drawn_blinking_ ? InBlinkPhase(*wanted_, true) : *wanted_, writer);
      if (undo.size() + bytes.size() <= restore::kRestoreBytesMax) bytes = undo + bytes;
    }
    bytes += writer.move_cursor(writer.rows, 1) + "\r\n";
  }
  restore::SetRestoreBytes(bytes);
}

bool TerminalDevice::TooSmall() const {
  const int rows_needed = wanted_ && !bottom_row_blank_ ? toolkit::kScreenRows : toolkit::kScreenRows - 1;
  return settings_.writer.rows < rows_needed || settings_.writer.columns < toolkit::kScreenColumns;
}

bool TerminalDevice::DroppingKeys() {
  // Keys typed while the window is too small would answer a screen the learner cannot see.
  return wanted_ && TooSmall();
}

void TerminalDevice::Show(const toolkit::TextScreen& screen) {
  CheckSignals();
  wanted_ = screen;
  bottom_row_blank_ = screen.RowIsBlank(toolkit::kScreenRows);
  drawn_blinking_ = settings_.blink == BlinkStyle::kDrawn && HasBlinkingCells(screen);
  if (drawn_blinking_) blink_shown_ = BlinkShownAt(MonotonicNow());
  Draw();
  // Where the picture stays behind, what puts it back at an ending follows the screen.
  if (!settings_.alternate_screen && (flash_ends_ || drawn_blinking_)) UpdateRestoreBytes();
}

void TerminalDevice::Draw() {
  if (!wanted_) return;
  if (TooSmall()) {
    DrawTooSmallNote(bottom_row_blank_ ? toolkit::kScreenRows - 1 : toolkit::kScreenRows);
  } else if (showing_too_small_note_) {
    Redraw();
  } else {
    Write(DrawScreen(picture_, ScreenToDraw(), settings_.writer));
  }
}

const toolkit::TextScreen& TerminalDevice::LessonScreen() {
  if (!drawn_blinking_) return *wanted_;
  screen_drawn_ = InBlinkPhase(*wanted_, blink_shown_);
  return screen_drawn_;
}

const toolkit::TextScreen& TerminalDevice::ScreenToDraw() {
  if (!flash_ends_ || !settings_.flash_on.empty()) return LessonScreen();
  screen_drawn_ = InReverseVideo(LessonScreen());
  return screen_drawn_;
}

std::optional<Milliseconds> TerminalDevice::NextBlinkPhase() const {
  if (!drawn_blinking_ || showing_too_small_note_ || TooSmall()) return std::nullopt;
  return NextBlinkChange(MonotonicNow());
}

void TerminalDevice::Redraw() {
  showing_too_small_note_ = false;
  picture_ = TerminalPicture{};
  if (!wanted_) return;
  if (TooSmall()) {
    Draw();
    return;
  }
  Write(settings_.reset_attributes + settings_.clear);
  // After the reset the terminal shows its own colours, which is the rendition of nothing set.
  picture_.rendition = Rendition{};
  picture_.cursor_row = 1;
  picture_.cursor_column = 1;
  Write(DrawScreen(picture_, ScreenToDraw(), settings_.writer));
}

void TerminalDevice::DrawTooSmallNote(int rows_needed) {
  const TerminalCapabilities& writer = settings_.writer;
  if (showing_too_small_note_ && note_rows_ == writer.rows && note_columns_ == writer.columns &&
      note_rows_needed_ == rows_needed) {
    return;
  }
  showing_too_small_note_ = true;
  note_rows_ = writer.rows;
  note_columns_ = writer.columns;
  note_rows_needed_ = rows_needed;
  std::string bytes = settings_.reset_attributes + settings_.clear + writer.hide_cursor;
  const std::vector<std::string> note = TooSmallNote(toolkit::kScreenColumns, rows_needed, writer.columns, writer.rows);
  for (std::size_t line = 0; line < note.size(); ++line) {
    bytes += writer.move_cursor(static_cast<int>(line) + 1, 1) + note[line];
  }
  Write(bytes);
  // What the terminal shows is no longer the picture.
  picture_ = TerminalPicture{};
}

void TerminalDevice::Flash() {
  if (!wanted_ || showing_too_small_note_) return;
  const bool flashing = flash_ends_.has_value();
  flash_ends_ = MonotonicNow() + settings_.flash_time;
  const std::string flash = settings_.flash_on.empty() ? DrawScreen(picture_, ScreenToDraw(), settings_.writer)
                            : flashing                 ? std::string()
                                                       : settings_.flash_on;
  // What undoes the flash is in place before the flash goes out: an ending just after its write
  // leaves the picture as it was.
  UpdateRestoreBytes();
  Write(flash);
}

void TerminalDevice::EndFlash() {
  if (!flash_ends_) return;
  flash_ends_.reset();
  if (!settings_.flash_on.empty()) {
    Write(settings_.flash_off);
  } else if (!showing_too_small_note_ && !TooSmall()) {
    // Only the cells of the picture differ from the screen: all of them go out again.
    Write(DrawScreen(picture_, LessonScreen(), settings_.writer));
  }
  UpdateRestoreBytes();
}

void TerminalDevice::CheckSignals() {
  const signals::Arrived arrived = signals::TakeArrived();
  // Continued in the background (bg) after a stop from outside: stopped again, as the terminal's
  // own SIGTTOU would stop it, but with the terminal given back.
  if (arrived.stop || (arrived.resumed && restore::InBackground())) {
    Stop(false);
    return;
  }
  if (arrived.resumed) {
    // Stopped from outside: whoever had the terminal meanwhile may have changed its modes.
    restore::EnterRawMode();
  }
  if (arrived.resized || arrived.resumed) {
    ReadTerminalSize();
    UpdateRestoreBytes();
    Redraw();
  }
}

bool TerminalDevice::WaitForForeground() {
  while (restore::InBackground()) {
    signals::Stop(false);
    // An orphaned job is never stopped, nor continued: nobody is left to give it the terminal.
    if (!signals::TakeArrived().resumed) return false;
  }
  return true;
}

void TerminalDevice::Stop(bool whole_job) {
  EndFlash();
  sound_->Close();
  if (!restore::GivenBack()) restore::GiveBack();
  signals::Stop(whole_job);
  // Here again after SIGCONT; continued by bg, it waits stopped until fg.
  if (!WaitForForeground()) TerminalGone();
  restore::EnterRawMode();
  Write((settings_.alternate_screen ? settings_.enter_alternate : "") + settings_.set_cursor_color);
  // The SIGCONT of this resume is answered by the redraw below.
  signals::TakeArrived();
  ReadTerminalSize();
  UpdateRestoreBytes();
  Redraw();
}

void TerminalDevice::CtrlC() {
  restore::GiveBack();
  finished_ = true;
  signals::InterruptJob();
}

std::optional<toolkit::Key> TerminalDevice::ReadKey(std::optional<Milliseconds> deadline) {
  // The time zone read once, at the first wait: after the first screen, so that it costs the
  // start nothing, and before the first key, so that the time of day a screen shows is no file
  // read at a key.
  if (!zone_read_) {
    tzset();
    zone_read_ = true;
  }
  for (;;) {
    // Besides a key and the deadline, only the flash's end and the drawn blink's next phase wake
    // the wait: a screen without blinking cells waits for the key alone.
    std::optional<Milliseconds> wake = deadline;
    for (const std::optional<Milliseconds> at : {flash_ends_, NextBlinkPhase()}) {
      if (at && (!wake || *at < *wake)) wake = at;
    }
    if (wake == deadline) return input_->ReadKey(deadline);
    if (std::optional<toolkit::Key> key = input_->ReadKey(wake)) return key;
    const Milliseconds now = MonotonicNow();
    if (flash_ends_ && now >= *flash_ends_) EndFlash();
    if (drawn_blinking_ && BlinkShownAt(now) != blink_shown_) {
      blink_shown_ = !blink_shown_;
      Draw();
      if (!settings_.alternate_screen) UpdateRestoreBytes();
    }
    if (deadline && now >= *deadline) return std::nullopt;
  }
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
  CheckSignals();
  const std::string name(program);
  const bool in_set = toolkit::FindProgram(set_, name) != nullptr;
  std::optional<std::string> path;
  if (const auto own = OwnExecutablePath(argv0_.c_str()); own && in_set) path = SiblingProgramPath(*own, name);
  int fault = ENOENT;
  EndFlash();
  if (path) {
    sound_->Close();
    fault = StartInPlace(*path, name, HandedOn{state, settings_.alternate_screen, restore::SavedModes()});
  }
  restore::GiveBack();
  finished_ = true;
  const std::string reason = in_set ? std::strerror(fault) : "it is not a program of the tutorial";
  std::fprintf(stderr, "%s: cannot start %s: %s\n", program_name_.c_str(), EscapedText(name).c_str(), reason.c_str());
  std::exit(127);
}

void TerminalDevice::EndProgram() { Finish(0); }

void TerminalDevice::TerminalGone() { Finish(kHangUpStatus); }

void TerminalDevice::Finish(int status) {
  EndFlash();
  restore::GiveBack();
  finished_ = true;
  std::exit(status);
}

}  // namespace zewp::terminal
