// A built program running in a pseudo-terminal, its output read by a real terminal emulator
// (libvterm), so that a test sees what a learner would see: text, colours, blink, cursor.
//
//   PtySession tutor({.program = bin.CopyProgram("tutor")});
//   ASSERT_TRUE(tutor.WaitForRow(14, "Are you using a color monitor? "));
//   EXPECT_EQ(tutor.RowText(18), "1. If yes, type y");
//   EXPECT_TRUE(tutor.HasColors(1, 38, 4, 7, 0));
//   tutor.Send("y");
//   tutor.Press(keys::kReturn);
//   EXPECT_EQ(tutor.WaitForExit(), ExitStatus::Exited(0));
//
// Rows and columns are 1-based, as on the lesson's screen: row 1 column 1 is the top-left cell.
// Colors are ANSI indexes 0-15 (0 black, 1 red, 2 green, 3 yellow/brown, 4 blue, 5 magenta,
// 6 cyan, 7 white, 8-15 the bright ones; TerminalColor converts a PC colour number);
// kDefaultColor for the terminal's own default.
// The terminal's palette is the PC's own (kPcPalette), so a colour sent as 24-bit SGR reads as its
// index too.
// Every wait polls the terminal until its condition holds or the timeout passes; none sleeps.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "exit_status.h"
#include "program_environment.h"
#include "row_wraps.h"
#include "toolkit/key.h"

struct VTerm;
struct VTermScreen;

namespace zewp::e2e {

using Timeout = std::chrono::milliseconds;
inline constexpr Timeout kDefaultTimeout{5000};

inline constexpr int kDefaultColor = -1;

// The PC colour adapter's 16 colours, 0xRRGGBB in ANSI order: the palette of the test terminal.
inline constexpr std::uint32_t kPcPalette[16] = {
    0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA,
    0x555555, 0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF,
};

// The terminal's index of a PC colour number (0-15): the two numberings have red and blue the
// other way round, so PC 1 (blue) is index 4 and PC 14 (yellow) is index 11.
constexpr int TerminalColor(int pc_color) {
  constexpr int kSwapped[] = {0, 4, 2, 6, 1, 5, 3, 7};
  return (pc_color & 8) | kSwapped[pc_color & 7];
}

struct PtyOptions {
  std::string program;                 // path of the executable
  std::vector<std::string> arguments;  // after argv[0], which is the path
  int rows = 25;
  int columns = 80;
  Environment environment = DefaultEnvironment();
  std::string working_directory;  // empty: the test's own
  // A crash may dump core (into the working directory), as far as the system's hard limit allows.
  bool core_dumps = false;
};

using toolkit::Key;
namespace keys = toolkit::keys;

// The keypad's keys, which a terminal in keypad mode sends otherwise than the main keyboard's.
enum class KeypadKey { kPlus, kEnter };

// Modifiers for Press, to be or-ed together.
enum Modifier : unsigned { kNoModifier = 0, kShift = 1, kAlt = 2, kCtrl = 4 };

struct Cell {
  char32_t character = U' ';  // a blank for an empty cell
  int foreground = kDefaultColor;
  int background = kDefaultColor;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
};

struct CursorPosition {
  int row = 1;
  int column = 1;
  friend bool operator==(const CursorPosition&, const CursorPosition&) = default;
  friend std::ostream& operator<<(std::ostream& out, const CursorPosition& at) {
    return out << "row " << at.row << ", column " << at.column;
  }
};

class PtySession {
 public:
  // Starts the program; throws std::runtime_error when it cannot be started at all.
  explicit PtySession(PtyOptions options);
  // A program still running is killed.
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // --- Input ---------------------------------------------------------------------------------
  // Bytes as typed: "y", "cd\\zewp", "\r" (Return), "\x1b" (Escape), "\x03" (Ctrl-C).
  void Send(std::string_view bytes);
  // A key as the terminal's keyboard sends it, in the modes the program has set (cursor-key mode,
  // keypad mode): libvterm encodes it as the terminal would.
  void Press(Key key, unsigned modifiers = kNoModifier);
  void Press(KeypadKey key, unsigned modifiers = kNoModifier);

  // --- Waiting -------------------------------------------------------------------------------
  // Until the row contains the text (UTF-8). On failure the message shows the whole screen.
  ::testing::AssertionResult WaitForRow(int row, std::string_view text, Timeout timeout = kDefaultTimeout);
  // Until anything on the screen contains the text.
  ::testing::AssertionResult WaitForText(std::string_view text, Timeout timeout = kDefaultTimeout);
  // Until nothing has arrived for `quiet`, or the program's side of the terminal has closed.
  ::testing::AssertionResult WaitUntilQuiet(Timeout quiet = Timeout(200), Timeout timeout = kDefaultTimeout);
  // Until the condition, checked after every read from the terminal; false when it timed out
  // or the terminal closed without it.
  bool WaitUntil(const std::function<bool()>& condition, Timeout timeout = kDefaultTimeout);
  // Reads whatever comes during the whole time (keeps the program from blocking on output).
  void ReadFor(Timeout duration);
  // Until the program has ended (reads its output meanwhile); Running() if it has not.
  ExitStatus WaitForExit(Timeout timeout = kDefaultTimeout);
  // Whether the signal that ended the program dumped its core.
  bool CoreDumped() const { return core_dumped_; }

  // --- The screen ----------------------------------------------------------------------------
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // The row's text, trailing blanks removed.
  std::string RowText(int row) const;
  // `length` cells from row, column, exactly (blanks kept).
  std::string Text(int row, int column, int length) const;
  // Every row, trailing blanks removed, each followed by a line end.
  std::string ScreenText() const;
  Cell CellAt(int row, int column) const;
  // Success when every one of the `length` cells from row, column has these colours; otherwise
  // the first cell that differs.
  ::testing::AssertionResult HasColors(int row, int column, int length, int foreground, int background) const;
  CursorPosition Cursor() const;
  bool CursorVisible() const { return cursor_visible_; }
  // The rows the terminal takes as going on from the row above (reached by its automatic wrap,
  // not by a line end or a move): a terminal that shows rows as lines shows them as one.
  std::vector<int> ContinuedRows() const;
  // Whether the program has switched the terminal to its alternate screen.
  bool AlternateScreen() const { return alternate_screen_; }
  int BellCount() const { return bells_; }
  // Whether the whole screen is in reverse video (DECSCNM, the terminal's own flash), and how
  // often it has been put there.
  bool ScreenReversed() const { return screen_reversed_; }
  int ScreenFlashCount() const { return screen_flashes_; }

  // --- The terminal and the process ----------------------------------------------------------
  // Everything the program has written so far, as it came.
  const std::string& Output() const { return output_; }
  // The terminal's modes as the pseudo-terminal had them before the program started, and now.
  const termios& InitialModes() const { return initial_modes_; }
  termios Modes() const;
  // A new window size: the kernel sends the program SIGWINCH.
  void Resize(int rows, int columns);
  void Signal(int signal_number);
  pid_t pid() const { return pid_; }
  // False once the program's side of the terminal has closed (it ended, or gave up its terminal).
  bool TerminalOpen() const { return !output_closed_; }

 private:
  struct VTermDeleter {
    void operator()(VTerm* terminal) const;
  };

  // Reads what is waiting on the terminal, without blocking; true when anything came.
  bool Drain();
  // Waits in poll for output or the timeout; false when the time ran out with nothing to read.
  bool PollOutput(Timeout timeout);
  void SendReplies();
  bool Reap(int wait_flags);
  void CheckPosition(int row, int column) const;
  ::testing::AssertionResult Failure(std::string_view what) const;

  friend struct TerminalCallbacks;  // libvterm's callbacks, which set the fields below

  pid_t pid_ = -1;
  int master_fd_ = -1;
  int exit_fd_ = -1;  // a pidfd that becomes readable when the program ends; -1 if unavailable
  int rows_;
  int columns_;
  std::unique_ptr<VTerm, VTermDeleter> terminal_;
  VTermScreen* screen_ = nullptr;
  std::unique_ptr<RowWraps> row_wraps_;
  std::string output_;
  std::string replies_;  // bytes libvterm sends back (key presses, answers to queries), not yet sent
  bool output_closed_ = false;
  bool cursor_visible_ = true;
  bool alternate_screen_ = false;
  int bells_ = 0;
  bool screen_reversed_ = false;
  int screen_flashes_ = 0;
  ExitStatus status_ = ExitStatus::Running();
  bool core_dumped_ = false;
  termios initial_modes_{};
};

// The character as UTF-8.
std::string Utf8(char32_t character);

}  // namespace zewp::e2e
