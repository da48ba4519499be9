// The programs in real terminals as they come, read from the window's pixels: Debian's xterm in
// its own TERM (xterm, 8 colours in its entry) without COLORTERM and once with
// COLORTERM=truecolor, st, rxvt-unicode, mlterm and kitty (with TERM=xterm-256color, as many set
// it), each with its font named and no other font to be found. A learner's shell starts LSN1B,
// LSN1X and menu; the test looks at the title line's brown, the blinking "2% FULL", the selector
// band, the note box's double lines, the typing cursor's scan lines and their blink, and the
// shell's own screen and cursor (its shape, its blink and its colour) after Ctrl-C and after the
// normal end, against the cursor before the start.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "harness/program_environment.h"
#include "harness/pty_session.h"
#include "harness/scratch_bin.h"
#include "harness/x_terminal.h"
#include "toolkit/shared_state.h"

namespace zewp::e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kBandColor = 0xFF00FF;  // the shell's first row, in 256-colour entry 201
constexpr int kTolerance = 8;
constexpr Timeout kScreenTimeout{8000};
// Long enough to see a cursor blink twice in every terminal of the cases.
constexpr Timeout kCursorWatch{1500};

// Where the cells are in the window: found from the shell's first row, a band of 80 cells.
struct Grid {
  int left = 0;
  int top = 0;
  int cell_width = 0;
  int cell_height = 0;
  // The first pixel of a 1-based cell.
  int X(int column) const { return left + (column - 1) * cell_width; }
  int Y(int row) const { return top + (row - 1) * cell_height; }
};

std::optional<Grid> GridOf(const Picture& picture) {
  int left = picture.width, right = -1, top = picture.height, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.at(x, y) != kBandColor) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0 || (right - left + 1) % 80 != 0) return std::nullopt;
  return Grid{left, top, (right - left + 1) / 80, bottom - top + 1};
}

bool Lit(std::uint32_t color) {
  return ((color >> 16) & 0xFF) >= 64 || ((color >> 8) & 0xFF) >= 64 || (color & 0xFF) >= 64;
}

std::string Hex(std::uint32_t color) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", color);
  return text;
}

// The colours of a run of cells, commonest first.
std::vector<std::pair<std::uint32_t, int>> ColorsOf(const Picture& picture, const Grid& grid, int row, int column,
                                                    int length) {
  std::map<std::uint32_t, int> counts;
  for (int y = grid.Y(row); y < grid.Y(row + 1); ++y) {
    for (int x = grid.X(column); x < grid.X(column + length); ++x) ++counts[picture.at(x, y)];
  }
  std::vector<std::pair<std::uint32_t, int>> sorted(counts.begin(), counts.end());
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return sorted;
}

// The commonest colour of the cells that is not black: the glyphs' colour on a black ground.
std::uint32_t GlyphColor(const Picture& picture, const Grid& grid, int row, int column, int length) {
  for (const auto& [color, count] : ColorsOf(picture, grid, row, column, length)) {
    if (!Near(color, kBlack, kTolerance)) return color;
  }
  return kBlack;
}

// The pixel rows (across) or columns (down) of an area that are lit all along it, counted from
// its top or left edge: the lines of a box, where they are joined across the cells' edges.
std::vector<int> LitLines(const Picture& picture, int left, int top, int right, int bottom, bool across) {
  std::vector<int> lines;
  const int count = across ? bottom - top : right - left;
  const int length = across ? right - left : bottom - top;
  for (int i = 0; i < count; ++i) {
    bool whole = true;
    for (int j = 0; j < length && whole; ++j) {
      whole = Lit(across ? picture.at(left + j, top + i) : picture.at(left + i, top + j));
    }
    if (whole) lines.push_back(i);
  }
  return lines;
}

// Two lines with a gap between: a double line, each line joined from the first cell to the last.
bool IsDoubleLine(const std::vector<int>& lines) {
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i] > lines[i - 1] + 1) return true;
  }
  return false;
}

std::string List(const std::vector<int>& values) {
  std::string text;
  for (int value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
  return "[" + text + "]";
}

// The pixel rows of a cell whose pixels are (nearly) all marked across its width.
std::vector<int> RowsOfCell(const Picture& picture, const Grid& grid, int row, int column,
                            const std::function<bool(std::uint32_t)>& marked) {
  std::vector<int> rows;
  for (int y = grid.Y(row); y < grid.Y(row + 1); ++y) {
    int count = 0;
    for (int x = grid.X(column); x < grid.X(column + 1); ++x) count += marked(picture.at(x, y)) ? 1 : 0;
    if (count >= grid.cell_width - 2) rows.push_back(y - grid.Y(row));
  }
  return rows;
}

std::vector<int> LitRowsOfCell(const Picture& picture, const Grid& grid, int row, int column) {
  return RowsOfCell(picture, grid, row, column, Lit);
}

// The looks the shell's cursor takes while it is watched: each the pixel rows that stand out from
// the shell's ground (the colour of its last cell) and the commonest colour they stand out in. One
// look when it holds still; its look and none when it blinks.
using CursorLook = std::pair<std::vector<int>, std::uint32_t>;
std::set<CursorLook> CursorLooks(const TerminalWindow& window, const Grid& grid, int row, int column) {
  std::set<CursorLook> looks;
  const auto until = Clock::now() + kCursorWatch;
  do {
    const Picture shot = window.Shot();
    const std::uint32_t ground = shot.at(grid.X(80), grid.Y(25));
    const std::vector<int> rows =
        RowsOfCell(shot, grid, row, column, [ground](std::uint32_t color) { return color != ground; });
    std::map<std::uint32_t, int> counts;
    for (const int y : rows) {
      for (int x = grid.X(column); x < grid.X(column + 1); ++x) {
        if (const std::uint32_t color = shot.at(x, grid.Y(row) + y); color != ground) ++counts[color];
      }
    }
    std::uint32_t color = ground;
    for (int most = 0; const auto& [each, count] : counts) {
      if (count > most) std::tie(color, most) = std::pair(each, count);
    }
    looks.insert({rows, color});
  } while (Clock::now() < until);
  return looks;
}

std::ostream& operator<<(std::ostream& out, const std::set<CursorLook>& looks) {
  for (const auto& [rows, color] : looks) out << List(rows) << " in " << Hex(color) << "; ";
  return out;
}

// The row of the shell's prompt: the last row with anything in its first cell, on the shell's
// ground (the colour of its last cell).
int PromptRow(const Picture& picture, const Grid& grid) {
  const std::uint32_t ground = picture.at(grid.X(80), grid.Y(25));
  for (int row = 25; row > 2; --row) {
    for (int y = grid.Y(row); y < grid.Y(row + 1); ++y) {
      for (int x = grid.X(1); x < grid.X(2); ++x) {
        if (picture.at(x, y) != ground) return row;
      }
    }
  }
  return 0;
}

int DarkPixels(const Picture& picture, const Grid& grid, int row, int column, int length) {
  int dark = 0;
  for (int y = grid.Y(row); y < grid.Y(row + 1); ++y) {
    for (int x = grid.X(column); x < grid.X(column + length); ++x) dark += Near(picture.at(x, y), kBlack, 32) ? 1 : 0;
  }
  return dark;
}

struct TerminalCase {
  const char* name;
  std::vector<std::string> command;  // before the shell's command line
  std::vector<TerminalFont> fonts;   // all it may draw with
  // Exported in the shell, as a learner does: xterm takes COLORTERM out of its shell's environment.
  std::optional<std::string> colorterm;
  std::uint32_t brown;  // the PC's brown as this terminal shows it
  bool cursor_blinks;   // st draws its cursor steady, whatever it is asked
  bool joins_rows;      // st's font leaves a gap between the rows of a vertical line
  // The typing cursor as the PC's two scan lines at the cell's foot, or as the terminal's own
  // block where an underline would not be seen.
  bool underline_cursor = true;
  // The underline's pixel rows at the cell's foot: the PC's two scan lines, or as thick as the
  // terminal draws its own.
  int underline_rows = 2;
  // Added to the terminal's environment.
  Environment environment = {};
};

void PrintTo(const TerminalCase& terminal, std::ostream* out) { *out << terminal.name; }

class RealTerminalE2e : public ::testing::TestWithParam<TerminalCase> {
 protected:
  void SetUp() override {
    const TerminalCase& terminal = GetParam();
    for (const char* tool : {"/usr/bin/Xvfb", "/usr/bin/xdotool", "/usr/bin/xwd"}) {
      ASSERT_TRUE(std::filesystem::exists(tool)) << tool << " is missing: tools/ensure-packages installs it";
    }
    ASSERT_TRUE(std::filesystem::exists(GetParam().command.front())) << GetParam().command.front();
    try {
      fontconfig_file_ = PinnedFonts(bin_.directory() / "fontconfig", terminal.fonts);
    } catch (const std::runtime_error& missing) {
      FAIL() << missing.what();
    }
    // mlterm takes its fonts from its own configuration only.
    std::filesystem::create_directories(bin_.directory() / ".mlterm");
    std::ofstream(bin_.directory() / ".mlterm" / "aafont")
        << "DEFAULT = DejaVu Sans Mono\nISO10646_UCS4_1 = DejaVu Sans Mono\n";
    // The learner's shell: its first row a band to find the cells by, a line of its own below.
    rc_ = bin_.directory() / "shell-rc";
    // st sets HOME to the user's own: the shell's history and the programs' terminal database
    // stay in the test's folder.
    std::ofstream(rc_) << "export HOME='" << bin_.directory().string() << "'\nunset HISTFILE\n"
                       << "PS1='$ '\nunset PROMPT_COMMAND\n"
                          "printf '\\033[H\\033[2J\\033[48;5;201m%80s\\033[0m\\r\\n' ''\n"
                          "printf 'the shell before the lesson\\n'\n"
                       << (terminal.colorterm ? "export COLORTERM=" + *terminal.colorterm + "\n" : "");
  }

  // Shots until the check passes; the last failure when it never does.
  ::testing::AssertionResult Await(const TerminalWindow& window,
                                   const std::function<std::string(const Picture&)>& check, Picture* last = nullptr) {
    const auto deadline = Clock::now() + kScreenTimeout;
    std::string failure;
    do {
      const Picture shot = window.Shot();
      failure = check(shot);
      if (last) *last = shot;
      if (failure.empty()) return ::testing::AssertionSuccess();
    } while (Clock::now() < deadline);
    return ::testing::AssertionFailure() << failure;
  }

  ScratchBin bin_;
  std::filesystem::path rc_;
  std::string fontconfig_file_;
};

TEST_P(RealTerminalE2e, ThePcsScreenAsTheTerminalComes) {
  const TerminalCase& terminal = GetParam();
  XDisplay display;
  Environment environment{{"HOME", bin_.directory().string()},
                          {"PATH", BuiltProgramDirectory() + ":/usr/bin:/bin"},
                          {"LANG", "C.UTF-8"},
                          {"ZEWP_TUTORIAL_SOUND", "off"},
                          {"FONTCONFIG_FILE", fontconfig_file_}};
  environment.insert(terminal.environment.begin(), terminal.environment.end());
  const toolkit::SharedState arriving{.ProgramName = "menu", .ColorMonitor = 1, .ColorAdapter = 1, .TutorFlag = 1};
  environment[toolkit::kStateVariable] = toolkit::EncodeState(arriving);
  const std::string title = std::string("zewp-") + terminal.name;
  std::vector<std::string> command = terminal.command;
  command.insert(command.begin() + 1, {"-T", title});
  for (const std::string& part :
       std::vector<std::string>{"-e", "/bin/bash", "--noprofile", "--rcfile", rc_.string(), "-i"})
    command.push_back(part);
  TerminalWindow window(display, command, environment, title);

  Picture shell;
  Grid grid;
  ASSERT_TRUE(Await(
      window,
      [&](const Picture& shot) -> std::string {
        const std::optional<Grid> found = GridOf(shot);
        if (!found) return "the shell's band did not show";
        grid = *found;
        if (PromptRow(shot, grid) != 3) return "the shell's prompt did not show on row 3";
        return "";
      },
      &shell));
  // Watched until two watches agree: rxvt-unicode draws it hollow until its focus comes.
  std::set<CursorLook> shell_cursor = CursorLooks(window, grid, 3, 3);
  for (int watch = 0; watch < 3; ++watch) {
    const std::set<CursorLook> again = CursorLooks(window, grid, 3, 3);
    if (again == shell_cursor) break;
    shell_cursor = again;
  }
  const auto shell_is_back = [&](const Picture& shot) -> std::string {
    // The shell's band and its own line as they were, pixel for pixel.
    for (int y = grid.Y(1); y < grid.Y(3); ++y) {
      for (int x = grid.X(1); x < grid.X(81); ++x) {
        if (shot.at(x, y) != shell.at(x, y))
          return "the shell's rows 1-2 differ at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
    return "";
  };

  // LSN1B's Document Directory: the brown title line, the note box's double lines.
  window.Type("LSN1B");
  window.Keys({"Return"});
  EXPECT_TRUE(Await(window, [&](const Picture& shot) -> std::string {
    const std::uint32_t title_color = GlyphColor(shot, grid, 2, 1, 79);
    if (!Near(title_color, terminal.brown, kTolerance)) return "the title line is " + Hex(title_color);
    const std::vector<int> top = LitLines(shot, grid.X(11), grid.Y(9), grid.X(68), grid.Y(10), true);
    if (!IsDoubleLine(top)) return "the box's top edge is not two joined lines: rows " + List(top);
    const std::vector<int> side = LitLines(shot, grid.X(10), grid.Y(10), grid.X(11), grid.Y(20), false);
    if (terminal.joins_rows && !IsDoubleLine(side)) {
      return "the box's left side is not two joined lines: columns " + List(side);
    }
    return "";
  }));
  // On through the directory's columns to its fullness, black on brown and blinking: its letters
  // shown and gone on a brown that stays.
  window.Keys({"space", "space", "x", "space", "space", "space", "x", "x", "space"});
  bool letters_shown = false;
  bool letters_gone = false;
  EXPECT_TRUE(Await(window, [&](const Picture& shot) -> std::string {
    const std::uint32_t ground = ColorsOf(shot, grid, 4, 73, 7)[0].first;
    if (!Near(ground, terminal.brown, kTolerance)) return "2% FULL is on " + Hex(ground);
    const bool shown = DarkPixels(shot, grid, 4, 73, 7) >= 7 * grid.cell_height / 2;
    (shown ? letters_shown : letters_gone) = true;
    if (!letters_shown) return "2% FULL does not show";
    if (!letters_gone) return "2% FULL does not blink";
    return "";
  }));
  // On to the Main Menu: Edit in the selector band, black on brown; Print beside it on black.
  window.Keys({"x", "x"});
  EXPECT_TRUE(Await(window, [&](const Picture& shot) -> std::string {
    const auto band = ColorsOf(shot, grid, 21, 1, 4);
    if (band.size() < 2 || !Near(band[0].first, terminal.brown, kTolerance) ||
        !Near(band[1].first, kBlack, kTolerance)) {
      return "the selector on Edit is " + Hex(band[0].first) + " with " + Hex(band.size() > 1 ? band[1].first : 0);
    }
    const auto beside = ColorsOf(shot, grid, 21, 6, 5);
    if (!Near(beside[0].first, kBlack, kTolerance)) return "Print beside the selector is on " + Hex(beside[0].first);
    return "";
  }));
  window.Keys({"ctrl+c"});
  EXPECT_TRUE(Await(window, shell_is_back));

  // LSN1X at the DOS prompt: the typing cursor in the cell after "C>", blinking, as two scan lines
  // at the cell's foot (or the terminal's block).
  window.Type("LSN1X");
  window.Keys({"Return"});
  window.Keys({"x", "space", "space", "space", "space", "space", "x"});
  std::vector<int> cursor;
  for (int row = terminal.underline_cursor ? grid.cell_height - terminal.underline_rows : 0; row < grid.cell_height;
       ++row) {
    cursor.push_back(row);
  }
  bool seen_on = false;
  bool seen_off = false;
  EXPECT_TRUE(Await(window, [&](const Picture& shot) -> std::string {
    const std::vector<int> lit = LitRowsOfCell(shot, grid, 21, 3);
    if (lit == cursor) seen_on = true;
    if (!lit.empty() && lit != cursor) return "the cursor's cell has lit rows " + List(lit);
    if (!LitRowsOfCell(shot, grid, 21, 4).empty()) return "the cell after the cursor's is lit";
    if (seen_on && lit.empty()) seen_off = true;
    if (!seen_on) return "no cursor under row 21, column 3";
    if (terminal.cursor_blinks && !seen_off) return "the cursor does not blink";
    return "";
  }));
  window.Keys({"ctrl+c"});
  EXPECT_TRUE(Await(window, shell_is_back));
  // The shell's cursor as it was before the lesson: its shape, steady or blinking as the terminal
  // had it, and its colour.
  const int prompt = PromptRow(window.Shot(), grid);
  EXPECT_EQ(CursorLooks(window, grid, prompt, 3), shell_cursor) << "the shell's cursor on row " << prompt;

  // The normal end: menu, and "2" to leave the tutorial.
  window.Type("menu");
  window.Keys({"Return"});
  EXPECT_TRUE(
      Await(window, [&](const Picture& shot) { return shell_is_back(shot).empty() ? "menu is not shown" : ""; }));
  window.Keys({"2"});
  EXPECT_TRUE(Await(window, [&](const Picture& shot) -> std::string {
    if (const std::string differs = shell_is_back(shot); !differs.empty()) return differs;
    return PromptRow(shot, grid) > prompt ? "" : "no prompt after menu";
  }));
  const int last_prompt = PromptRow(window.Shot(), grid);
  EXPECT_EQ(CursorLooks(window, grid, last_prompt, 3), shell_cursor) << "the shell's cursor on row " << last_prompt;
}

// xterm's font of 9x15 cells, whose underline cursor is two scan lines (that of its default
// 6x13 cells is one).
const std::vector<std::string> kXterm = {
    "/usr/bin/xterm", "-fn", "-misc-fixed-medium-r-normal--15-140-75-75-c-90-iso10646-1", "-geometry", "80x25+0+0"};
const std::vector<TerminalFont> kXtermFonts = {kFixed9x15};
const std::vector<TerminalFont> kDejaVu = {kDejaVuSansMono, kDejaVuSansMonoBold};

INSTANTIATE_TEST_SUITE_P(
    AsTheyCome, RealTerminalE2e,
    ::testing::Values(
        // Debian's xterm gives TERM=xterm, whose entry has 8 colours: it is known by XTERM_VERSION.
        TerminalCase{"Xterm", kXterm, kXtermFonts, std::nullopt, 0xAF5F00, true, true},
        TerminalCase{"XtermTruecolor", kXterm, kXtermFonts, "truecolor", 0xAA5500, true, true},
        // st gives TERM=st-256color.
        TerminalCase{"St",
                     {"/usr/bin/stterm", "-f", "DejaVu Sans Mono:pixelsize=16", "-g", "80x25+0+0"},
                     kDejaVu,
                     std::nullopt,
                     0xAF5F00,
                     false,
                     false},
        // rxvt-unicode gives TERM=rxvt-unicode-256color; it draws its cursor in its foreground
        // colour and ignores blinking text.
        TerminalCase{"RxvtUnicode",
                     {"/usr/bin/urxvt", "-fn", "xft:DejaVu Sans Mono:pixelsize=16", "-fb",
                      "xft:DejaVu Sans Mono:bold:pixelsize=16", "+sb", "-geometry", "80x25+0+0"},
                     kDejaVu,
                     std::nullopt,
                     0xAF5F00,
                     true,
                     true},
        // mlterm gives TERM=mlterm, whose entry has 8 colours: it is known by MLTERM. It draws an
        // underline cursor in its own foreground, black as it comes, and takes no colour for it:
        // its own block stays, steady.
        TerminalCase{"Mlterm",
                     {"/usr/bin/mlterm", "--sb=false", "-w", "16", "-g", "80x25+0+0"},
                     kDejaVu,
                     std::nullopt,
                     0xAF5F00,
                     false,
                     true,
                     false},
        // kitty, with TERM=xterm-256color: known by its mark, KITTY_WINDOW_ID, as it ignores blinking
        // text; 24-bit colour by its COLORTERM. It draws with OpenGL: Mesa's software renderer here.
        // Its own configuration left out, and its shell integration, which changes the cursor at
        // the prompt; at 80x25, not the 71x20 it opens at. Its underline cursor is 2 points thick.
        TerminalCase{"KittyAsXterm",
                     {"/usr/bin/kitty", "--config", "NONE", "-o", "term=xterm-256color", "-o",
                      "shell_integration=disabled", "-o", "remember_window_size=no", "-o", "initial_window_width=80c",
                      "-o", "initial_window_height=25c", "-o", "font_family=DejaVu Sans Mono", "-o", "font_size=12"},
                     kDejaVu,
                     std::nullopt,
                     0xAA5500,
                     true,
                     true,
                     true,
                     3,
                     {{"LIBGL_ALWAYS_SOFTWARE", "1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zewp::e2e
