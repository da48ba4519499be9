// The device of a real terminal: the one place that touches termios, the terminal database,
// signals, poll and read, and exec. Keys are decoded by the KeyDecoder and the screen is drawn
// by the screen writer; this class only moves their bytes and watches the terminal.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <variant>

#include "key_decoder.h"
#include "screen_writer.h"
#include "sound.h"
#include "toolkit/device.h"
#include "toolkit/program.h"

namespace zewp::terminal {

// Set in the environment of a program started by a hand-over: "alternate" while the terminal
// shows the alternate screen, so that only the program that finally ends gives the terminal's own
// back; "normal" on a terminal without one. Either way the screen is taken over as it is.
inline constexpr const char* kScreenVariable = "ZEWP_TUTORIAL_SCREEN";

class TerminalDevice : public toolkit::Device {
 public:
  // Takes over the terminal on stdin and stdout (both must be terminals), or says in one line
  // why it cannot: no TERM, a terminal type the database does not know, no cursor addressing.
  // Only the programs of the set can be handed over to.
  static std::variant<std::unique_ptr<TerminalDevice>, std::string> Open(std::string_view program_name,
                                                                          const char* argv0,
                                                                          std::span<const toolkit::Program> set);
  ~TerminalDevice() override;

  void Show(const toolkit::TextScreen& screen) override;
  std::optional<toolkit::Key> ReadKey(std::optional<Milliseconds> deadline) override;
  Milliseconds Now() override;
  toolkit::ClockTime TimeOfDay() override;
  void Tone(int frequency, int ticks) override;
  void Beep() override;
  bool DisplayIsMonochrome() override { return monochrome_; }
  [[noreturn]] void HandOver(std::string_view program, const toolkit::SharedState& state) override;
  [[noreturn]] void EndProgram() override;

 private:
  struct Strings {
    std::string cup;
    std::string enter_alternate;  // smcup
    std::string leave_alternate;  // rmcup
    std::string clear;
    std::string reset_attributes;
    std::string reset_cursor_style;  // the terminal's Se, when it can set the cursor style
  };

  TerminalDevice(std::string_view program_name, const char* argv0, std::span<const toolkit::Program> set);

  void Write(std::string_view bytes);
  void ReadTerminalSize();
  void UpdateRestoreBytes();
  // The whole screen once more, from a cleared terminal: after a resize or a resume.
  void Redraw();
  void Draw();
  void DrawTooSmallNote(int rows_needed);
  bool TooSmall() const;
  void HandleSignals();
  void Suspend();
  // Waits in poll for the terminal, a signal, or the timeout (-1 for none) and reads a byte that
  // came; false when the time ran out.
  bool PollTerminal(int timeout_ms);
  void ReadTerminal();
  std::optional<toolkit::Key> TakeKey();
  [[noreturn]] void TerminalGone();
  [[noreturn]] void Finish(int status);

  std::string program_name_;
  std::string argv0_;
  std::span<const toolkit::Program> set_;
  Strings strings_;
  TerminalCapabilities capabilities_;
  bool monochrome_ = false;
  bool alternate_screen_ = false;  // the alternate screen is in use, by us or the program before
  KeyDecoder decoder_;
  std::unique_ptr<Sound> sound_;
  int wake_read_fd_ = -1;
  int wake_write_fd_ = -1;

  std::optional<toolkit::TextScreen> wanted_;  // the screen as the script last showed it
  TerminalPicture picture_;
  bool showing_too_small_note_ = false;
  int note_rows_ = 0;
  int note_columns_ = 0;
  int note_rows_needed_ = 0;
  bool finished_ = false;
};

}  // namespace zewp::terminal
