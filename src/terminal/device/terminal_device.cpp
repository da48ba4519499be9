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
#include "terminal/input/terminal_answers.h"
#include "terminal/output/drawn_blink.h"
#include "terminal/output/escaped_text.h"
#include "terminal/output/reverse_video.h"
#include "terminal/output/too_small_note.h"
#include "terminal/output/write_all.h"
#include "terminal/process/hand_over.h"
#include "terminal/process/sibling_program.h"
#include "terminal/process/terminal_restore.h"
#include "terminal/process/terminal_signals.h"
#include "toolkit/painting.h"

namespace zewp::terminal {
namespace {

constexpr int kInputFd = STDIN_FILENO;
constexpr int kOutputFd = STDOUT_FILENO;
constexpr int kHangUpStatus = 129;
// TERM's value in a message, in characters: enough to tell any real terminal type.
constexpr std::size_t kLongestTermShown = 64;
// Where the entry cannot tell how the terminal's own screen comes back.
constexpr const char* kAnsiLeaveAlternate = "\x1b[?1049l";
// How long the answers to the questions asked at start may take: a terminal answers in a moment,
// and one that never does keeps only an ending this early waiting, at most this long.
constexpr toolkit::Milliseconds kAnswersPatience = 1000;

}  // namespace

std::variant<std::unique_ptr<TerminalDevice>, std::string> TerminalDevice::Open(std::string_view program_name,
                                                                                const char* argv0,
                                                                                std::span<const toolkit::Program> set,
                                                                                const TerminalEnvironment& environment,
                                                                                bool warnings_written) {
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
  return std::unique_ptr<TerminalDevice>(
      new TerminalDevice(program_name, argv0, set, std::move(settings), warnings_written));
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
                               TerminalSettings settings, bool warnings_written)
    : program_name_(program_name), argv0_(argv0 ? argv0 : ""), set_(set), settings_(std::move(settings)) {
  sound_ = MakeSound(
      settings_.sound, [](std::string_view bytes) { WriteAll(kOutputFd, bytes); }, [this] { Flash(); },
      DefaultSoundCard(settings_.sound_places));

  ReadTerminalSize();
  UpdateRestoreBytes();
  signals::Install();
  KeyDecoder decoder(KeyDecoder::Options{settings_.escape_delay});
  for (const KeySequence& sequence : settings_.key_sequences) decoder.AddSequence(sequence.bytes, sequence.key);
  if (!settings_.questions.empty()) settings_.answers_until = MonotonicNow() + kAnswersPatience;
  if (settings_.answers_until) decoder.AwaitAnswers(*settings_.answers_until);
  input_.emplace(kInputFd, signals::WakeFd(), std::move(decoder), static_cast<TerminalInput::Listener&>(*this),
                 std::move(settings_.typed_ahead));
  // What the program before held back across its exec comes now that the handlers are in, and so
  // does whatever came blocked by another way (a hand-over refused from a terminal put back to
  // cooked meanwhile, a launcher that blocks them).
  signals::UnblockCaught();
  // Started in the background (tutor &): stopped until it has the terminal, as SIGTTOU would.
  if (!WaitForForeground()) TerminalGone();
  restore::EnterRawMode();
  // Asked before anything changes what they ask about; the answers come as the keys do.
  if (!settings_.questions.empty()) Write(settings_.questions);
  if (warnings_written && !settings_.alternate_screen) {
    // The clearing below would wipe the warnings before the learner has read them.
    Write(std::string(toolkit::kContinuePrompt));
    input_->ReadKey(std::nullopt);
  }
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

bool TerminalDevice::PictureUnlikeScreen() const {
  const bool drawn_flash = flash_ends_ && settings_.flash_on.empty();
  return !settings_.alternate_screen && (drawn_flash || (drawn_blinking_ && !blink_shown_)) && wanted_ && !TooSmall();
}

bool TerminalDevice::GiveBackUndoes() const {
  return (flash_ends_ && !settings_.flash_on.empty()) || PictureUnlikeScreen();
}

void TerminalDevice::UpdateRestoreBytes() {
  const TerminalCapabilities& writer = settings_.writer;
  std::string bytes = GiveBackBytes(settings_);
  // A terminal flashed by its own string is reversed until told otherwise.
  if (flash_ends_) bytes = settings_.flash_off + bytes;
  if (settings_.alternate_screen) {
    bytes += settings_.leave_alternate;
  } else {
    // The picture stays; the shell's prompt goes below it. Where a flash drawn in reverse video, or
    // blinking text drawn blank, may have made it unlike the screen, the whole screen is drawn
    // first, as onto a terminal of which nothing is known: these bytes then hold whatever part of
    // the drawing in hand has reached the terminal.
    if (PictureUnlikeScreen()) {
      TerminalPicture unknown;
      const std::string screen = DrawScreen(unknown, drawn_blinking_ ? InBlinkPhase(*wanted_, true) : *wanted_, writer);
      if (screen.size() + bytes.size() <= restore::kRestoreBytesMax) bytes = screen + bytes;
    }
    bytes += writer.move_cursor(writer.rows, 1) + "\r\n";
  }
  give_back_undoes_ = GiveBackUndoes();
  restore::SetRestoreBytes(bytes);
}

template <typename Drawing>
void TerminalDevice::DrawGivingBack(Drawing drawing) {
  if (GiveBackUndoes()) UpdateRestoreBytes();
  drawing();
  if (GiveBackUndoes() || give_back_undoes_) UpdateRestoreBytes();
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
  DrawGivingBack([this] { Draw(); });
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
  if (!showing_too_small_note_) ++times_screen_hidden_;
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
  DrawGivingBack([&] {
    if (settings_.flash_on.empty()) {
      Write(DrawScreen(picture_, ScreenToDraw(), settings_.writer));
    } else if (!flashing) {
      Write(settings_.flash_on);
    }
  });
}

void TerminalDevice::EndFlash() {
  if (!flash_ends_) return;
  flash_ends_.reset();
  DrawGivingBack([this] {
    if (!settings_.flash_on.empty()) {
      Write(settings_.flash_off);
    } else if (!showing_too_small_note_ && !TooSmall()) {
      // Only the cells of the picture differ from the screen: all of them go out again.
      Write(DrawScreen(picture_, LessonScreen(), settings_.writer));
    }
  });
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
    // The bytes that give the terminal back follow what the redraw shows, the note or the screen,
    // and the window's new last row.
    DrawGivingBack([this] { Redraw(); });
    UpdateRestoreBytes();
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

void TerminalDevice::Answered(std::string_view answer) {
  FoundCursor found = settings_.found_cursor;
  ReadAnswer(answer, settings_.cursor_palette_entry, found);
  if (found == settings_.found_cursor) return;
  TakeFoundCursor(found, settings_);
  UpdateRestoreBytes();
}

void TerminalDevice::AwaitAnswers() {
  // A Ctrl-C or an ending meanwhile goes on without waiting again.
  if (awaiting_answers_) return;
  awaiting_answers_ = true;
  input_->AwaitAnswers();
  awaiting_answers_ = false;
}

void TerminalDevice::Stop(bool whole_job) {
  AwaitAnswers();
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
  DrawGivingBack([this] { Redraw(); });
  UpdateRestoreBytes();
}

void TerminalDevice::CtrlC() {
  AwaitAnswers();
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
    holding_deadline_ = wake == deadline;
    if (wake == deadline) return input_->ReadKey(deadline);
    if (std::optional<toolkit::Key> key = input_->ReadKey(wake)) return key;
    const Milliseconds now = MonotonicNow();
    if (flash_ends_ && now >= *flash_ends_) EndFlash();
    if (drawn_blinking_ && BlinkShownAt(now) != blink_shown_) {
      blink_shown_ = !blink_shown_;
      DrawGivingBack([this] { Draw(); });
    }
    if (deadline && now >= *deadline && !DroppingKeys()) return std::nullopt;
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
    // Answers still to come, and keys typed ahead, are the next program's to read.
    const std::optional<Milliseconds> answers_until =
        input_->AnswersAwaited() ? settings_.answers_until : std::optional<Milliseconds>();
    fault = StartInPlace(*path, name,
                         HandedOn{state, settings_.alternate_screen, restore::SavedModes(),
                                  HandedCursor{settings_.found_cursor, answers_until}, input_->TakeUnread()});
  }
  AwaitAnswers();
  restore::GiveBack();
  finished_ = true;
  const std::string reason = in_set ? std::strerror(fault) : "it is not a program of the tutorial";
  std::fprintf(stderr, "%s: cannot start %s: %s\n", program_name_.c_str(), EscapedText(name).c_str(), reason.c_str());
  std::exit(127);
}

void TerminalDevice::EndProgram() { Finish(0); }

void TerminalDevice::TerminalGone() { Finish(kHangUpStatus); }

void TerminalDevice::Finish(int status) {
  AwaitAnswers();
  EndFlash();
  restore::GiveBack();
  finished_ = true;
  std::exit(status);
}

}  // namespace zewp::terminal
