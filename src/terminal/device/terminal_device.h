// The device of a real terminal: the one place that touches termios, the terminal database,
// signals, poll and read, and exec. It assembles the parts that do each: the terminal's
// settings (from the environment and the database), the input loop that feeds the KeyDecoder,
// the signal and job-control handling, the hand-over, and the screen writer that draws.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "terminal/input/terminal_input.h"
#include "terminal/output/screen_writer.h"
#include "terminal/process/hand_over.h"
#include "terminal/settings/terminal_environment.h"
#include "terminal/settings/terminal_settings.h"
#include "terminal/sound/sound.h"
#include "toolkit/device.h"
#include "toolkit/program.h"

namespace zewp::terminal {

class TerminalDevice : public toolkit::Device, private TerminalInput::Listener {
 public:
  // Takes over the terminal on stdin and stdout (both must be terminals), or says in one line
  // why it cannot: no TERM, a terminal type the database does not know, no cursor addressing.
  // Only the programs of the set can be handed over to. With warnings written just before, on a
  // terminal without an alternate screen (whose clearing would wipe them unread), it first waits
  // for a key.
  static std::variant<std::unique_ptr<TerminalDevice>, std::string> Open(std::string_view program_name,
                                                                         const char* argv0,
                                                                         std::span<const toolkit::Program> set,
                                                                         const TerminalEnvironment& environment,
                                                                         bool warnings_written = false);
  // For a program started by a hand-over that ends before its device opens: the bytes that give
  // the terminal back as the device would, in ANSI forms where the terminal database cannot tell.
  static std::string HandedTerminalGiveBack(const TerminalEnvironment& environment);
  ~TerminalDevice() override;

  void Show(const toolkit::TextScreen& screen) override;
  // The screen itself is what a terminal's screen reader reads.
  void Announce(std::string_view /*words*/) override {}
  void EchoTyping(std::string_view /*typed*/) override {}
  std::optional<toolkit::Key> ReadKey(std::optional<Milliseconds> deadline) override;
  Milliseconds Now() override;
  toolkit::ClockTime TimeOfDay() override;
  void Tone(int frequency, int ticks) override;
  void Beep() override;
  bool DisplayIsMonochrome() override { return settings_.monochrome; }
  bool PausesHold() override { return settings_.pauses_hold; }
  int TimesScreenHidden() override { return times_screen_hidden_; }
  [[noreturn]] void HandOver(std::string_view program, const toolkit::SharedState& state) override;
  [[noreturn]] void EndProgram() override;

 private:
  TerminalDevice(std::string_view program_name, const char* argv0, std::span<const toolkit::Program> set,
                 TerminalSettings settings, bool warnings_written);

  // TerminalInput::Listener
  void CheckSignals() override;
  [[noreturn]] void CtrlC() override;
  void CtrlZ() override { Stop(true); }
  [[noreturn]] void TerminalGone() override;
  bool DroppingKeys() override;
  bool DeadlineHeld() override { return holding_deadline_ && DroppingKeys(); }
  void Answered(std::string_view answer) override;

  // Before the terminal is given back: the answers still to come to the questions asked at
  // start, read, so that none reaches whoever reads the terminal next. A hand-over leaves them to
  // the next program instead.
  void AwaitAnswers();

  void Write(std::string_view bytes);
  void ReadTerminalSize();
  void UpdateRestoreBytes();
  // Where the picture stays behind: whether what the terminal shows may be unlike the lesson's
  // screen (a flash drawn in reverse video, blinking text drawn blank), which an ending then draws.
  bool PictureUnlikeScreen() const;
  // Whether the bytes that give the terminal back must undo more than the program's settings:
  // the terminal's own flash, or a picture unlike the screen.
  bool GiveBackUndoes() const;
  // Runs a drawing with the bytes that give the terminal back right before, during and after it,
  // however much of it has reached the terminal when an ending comes: what a drawing makes them
  // undo is set before it starts, and dropped only once it is written.
  template <typename Drawing>
  void DrawGivingBack(Drawing drawing);
  // The whole screen once more, from a cleared terminal: after a resize or a resume.
  void Redraw();
  void Draw();
  // The lesson's screen as the terminal is to show it: with a drawn blink, in the phase now shown.
  const toolkit::TextScreen& LessonScreen();
  // That screen, or in reverse video during a flash.
  const toolkit::TextScreen& ScreenToDraw();
  // When the drawn blink next changes phase; none without blinking cells to draw.
  std::optional<Milliseconds> NextBlinkPhase() const;
  void DrawTooSmallNote(int rows_needed);
  bool TooSmall() const;
  // The screen flashed for a wrong key where no sound is heard; put back at flash_ends_, when the
  // wait for the next key reaches it, or before the terminal is left.
  void Flash();
  void EndFlash();
  // The terminal given back, the process (or its whole job) stopped; on resume, taken again.
  void Stop(bool whole_job);
  // Stopped while the job is in the background; false when it cannot be continued.
  bool WaitForForeground();
  [[noreturn]] void Finish(int status);

  std::string program_name_;
  std::string argv0_;
  std::span<const toolkit::Program> set_;
  TerminalSettings settings_;
  std::unique_ptr<Sound> sound_;
  std::optional<TerminalInput> input_;  // made once the signals are caught

  std::optional<toolkit::TextScreen> wanted_;  // the screen as the script last showed it
  bool bottom_row_blank_ = false;              // its row 25 shows nothing, so 24 rows will do
  toolkit::TextScreen screen_drawn_;           // it in the blink's phase or the flash, when either changes it
  TerminalPicture picture_;
  bool showing_too_small_note_ = false;
  int times_screen_hidden_ = 0;
  // The wait under way is the script's own, whose deadline does not run out while the note hides
  // the screen (not the flash's end or the blink's next phase).
  bool holding_deadline_ = false;
  int note_rows_ = 0;
  int note_columns_ = 0;
  int note_rows_needed_ = 0;
  std::optional<Milliseconds> flash_ends_;
  // The screen has blinking cells that the program blinks itself, and the phase last drawn.
  bool drawn_blinking_ = false;
  bool blink_shown_ = true;
  // The bytes that give the terminal back, as last set, undo more than the settings.
  bool give_back_undoes_ = false;
  bool zone_read_ = false;
  bool awaiting_answers_ = false;
  bool finished_ = false;
};

}  // namespace zewp::terminal
