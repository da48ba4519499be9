// The screen writer: what to send a terminal so that it shows a TextScreen, given what it shows
// now. Only the cells that changed go out, the cursor is moved only where the next cell is not
// already under it (every row drawn starts with a move, never by the terminal's wrap), and only
// the attributes that changed since the last cell sent are set; the cursor is left at the focus.
// Pure, so that the bytes can be checked in a test.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "toolkit/text_screen.h"

namespace zewp::terminal {

enum class ColorMode {
  kSixteen,     // ANSI colours 0-15: bright foregrounds as SGR 90-97
  kEight,       // ANSI colours 0-7: bright foregrounds as bold
  kMonochrome,  // no colours: bold for a bright foreground, reverse for a non-black background
  kFixed256,    // the PC's colours as their nearest entries of the 256-colour palette's fixed part
  kTrueColor,   // the PC's own colours as 24-bit SGR, whatever the terminal's palette
};

// Each PC colour 0-15 as the nearest entry of the 256-colour palette's fixed part (16-255: the
// 6x6x6 cube and the grey ramp), which no theme changes: brown as 130 (AF5F00), light grey as
// 248 (A8A8A8).
inline constexpr std::array<std::uint8_t, 16> kFixed256OfPc = {
    16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231,
};

// How a cell looks on the terminal, as the SGR attributes that show it.
struct Rendition {
  int foreground = -1;  // ANSI colour 0-15, -1 for the terminal's own
  int background = -1;  // ANSI colour 0-7, -1 for the terminal's own
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  // How the colours go out: as palette indexes, or as the PC's own colours in 256-colour or
  // 24-bit SGR.
  enum class Codes : std::uint8_t { kPalette, kFixed256, kTrueColor } codes = Codes::kPalette;
  friend bool operator==(const Rendition&, const Rendition&) = default;
};

// The ANSI colour index of a PC colour 0-15, and the PC colour of an ANSI index: the two orders
// differ by swapping red with blue and brown with cyan, so each is the other's inverse.
int AnsiColorOfPc(int pc_color);
int PcColorOfAnsi(int ansi_color);
Rendition RenditionOf(toolkit::Attribute attribute, ColorMode mode);
// The SGR sequences that change the terminal from one rendition to the other: empty when they
// are the same; from an unknown rendition, a reset followed by everything that is set. No
// sequence has more than kLongestSgr parameters: some terminals drop a longer one whole.
std::string SgrChange(const std::optional<Rendition>& from, const Rendition& to);
inline constexpr int kLongestSgr = 10;

struct TerminalCapabilities {
  ColorMode color_mode = ColorMode::kSixteen;
  int rows = 25;
  int columns = 80;
  bool utf8 = true;
  // A character written in the terminal's last cell scrolls the screen (automatic margins
  // without the deferred wrap), so that cell is left alone.
  bool last_cell_scrolls = false;
  // The terminal's clear, where erasing fills the cells with the current background (bce):
  // a screen drawn over an unknown picture then starts from a clear instead of sending every
  // blank. Empty when the terminal cannot.
  std::string clear_screen;
  // 1-based row and column; the terminal's cup. The default is the ANSI form.
  std::function<std::string(int row, int column)> move_cursor;
  std::string hide_cursor = "\x1b[?25l";
  std::string show_cursor = "\x1b[?25h";
  // The terminal's Ss: sets the cursor style (1 blinking block, 3 blinking underline); empty
  // when the terminal cannot, and the cursor then keeps the terminal's own look. Sent after
  // show_cursor, which may stop the blink (xterm's cnorm begins with "\x1b[?12l").
  std::function<std::string(int style)> set_cursor_style;
};

// The terminal cursor style that looks like a PC cursor shape: a shape in the lower half of the
// cell is an underline, a taller one a block; both blink, as the PC's cursor does.
int CursorStyleOf(toolkit::CursorShape shape);

// What the terminal shows, as far as the writer knows.
struct TerminalPicture {
  bool known = false;  // false: nothing about the cells is known, so every cell is drawn
  toolkit::TextScreen cells;
  std::optional<Rendition> rendition;  // the SGR state last sent
  std::optional<int> cursor_row;       // where the terminal's cursor is, when known
  std::optional<int> cursor_column;
  std::optional<bool> cursor_shown;
  std::optional<int> cursor_style;
};

// The bytes that make the terminal show the screen; the picture is brought up to date. Rows and
// columns beyond the terminal's size are not drawn.
std::string DrawScreen(TerminalPicture& shown, const toolkit::TextScreen& wanted, const TerminalCapabilities& terminal);

// The bytes of one cell's character: its Unicode glyph as UTF-8, or its ASCII stand-in.
std::string GlyphOf(std::uint8_t cp437_byte, bool utf8);

}  // namespace zewp::terminal
