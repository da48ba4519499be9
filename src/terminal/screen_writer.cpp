#include "screen_writer.h"

#include <algorithm>
#include <array>

#include "ascii_stand_ins.h"
#include "toolkit/cp437.h"

namespace zewp::terminal {
namespace {

using toolkit::Attribute;
using toolkit::Cell;
using toolkit::TextScreen;

// PC colours 0-7 are black, blue, green, cyan, red, magenta, brown, white; ANSI orders them
// black, red, green, yellow (brown), blue, magenta, cyan, white.
constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

std::string AnsiMove(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

// "38;2;R;G;B" or "48;2;R;G;B": the PC's own colour of an ANSI index.
std::string TrueColourCode(int ansi_colour, bool background) {
  const std::uint32_t rgb = kCgaPalette[AnsiColour(ansi_colour)];
  return std::string(background ? "48;2;" : "38;2;") + std::to_string(rgb >> 16) + ";" +
         std::to_string((rgb >> 8) & 0xFF) + ";" + std::to_string(rgb & 0xFF);
}

std::string ForegroundCode(int colour, bool true_colour) {
  if (true_colour) return TrueColourCode(colour, false);
  return std::to_string(colour < 8 ? 30 + colour : 90 + colour - 8);
}

std::string BackgroundCode(int colour, bool true_colour) {
  if (true_colour) return TrueColourCode(colour, true);
  return std::to_string(40 + colour);
}

void AddSwitch(std::string& parameters, bool on, const char* on_code, const char* off_code) {
  if (!parameters.empty()) parameters += ';';
  parameters += on ? on_code : off_code;
}

void AddCode(std::string& parameters, const std::string& code) {
  if (!parameters.empty()) parameters += ';';
  parameters += code;
}

// The look that most blank cells of the screen have, and how many have it.
std::pair<Attribute, int> CommonestBlank(const TextScreen& screen) {
  std::array<int, 256> counts{};
  for (int row = 1; row <= toolkit::kScreenRows; ++row) {
    for (int column = 1; column <= toolkit::kScreenColumns; ++column) {
      const Cell& cell = screen.at(row, column);
      if (cell.character == ' ') ++counts[cell.attribute.value];
    }
  }
  const auto commonest = std::max_element(counts.begin(), counts.end());
  return {Attribute{static_cast<std::uint8_t>(commonest - counts.begin())}, *commonest};
}

}  // namespace

ColourMode ChooseColourMode(int terminal_colours, std::string_view no_color, std::string_view colorterm) {
  if (!no_color.empty() || terminal_colours < 8) return ColourMode::kMonochrome;
  if (colorterm == "truecolor" || colorterm == "24bit") return ColourMode::kTrueColour;
  return terminal_colours >= 16 ? ColourMode::kSixteen : ColourMode::kEight;
}

int AnsiColour(int pc_colour) {
  pc_colour &= 15;
  return kAnsiOfPc[pc_colour & 7] + (pc_colour & 8);
}

Rendition RenditionOf(Attribute attribute, ColourMode mode) {
  Rendition rendition;
  rendition.blink = attribute.blink();
  const bool bright = attribute.foreground() >= 8;
  switch (mode) {
    case ColourMode::kSixteen:
      rendition.foreground = AnsiColour(attribute.foreground());
      rendition.background = AnsiColour(attribute.background());
      break;
    case ColourMode::kEight:
      rendition.foreground = AnsiColour(attribute.foreground() & 7);
      rendition.background = AnsiColour(attribute.background());
      rendition.bold = bright;
      break;
    case ColourMode::kMonochrome:
      rendition.bold = bright;
      rendition.reverse = attribute.background() != 0;
      break;
    case ColourMode::kTrueColour:
      rendition.foreground = AnsiColour(attribute.foreground());
      rendition.background = AnsiColour(attribute.background());
      rendition.true_colour = true;
      break;
  }
  return rendition;
}

std::string SgrChange(const std::optional<Rendition>& from, const Rendition& to) {
  if (from && *from == to) return {};
  std::string parameters;
  if (!from) {
    // Nothing is known of the terminal's state: reset, then set what is needed.
    parameters = "0";
    if (to.bold) AddCode(parameters, "1");
    if (to.blink) AddCode(parameters, "5");
    if (to.reverse) AddCode(parameters, "7");
    if (to.foreground >= 0) AddCode(parameters, ForegroundCode(to.foreground, to.true_colour));
    if (to.background >= 0) AddCode(parameters, BackgroundCode(to.background, to.true_colour));
  } else {
    if (from->bold != to.bold) AddSwitch(parameters, to.bold, "1", "22");
    if (from->blink != to.blink) AddSwitch(parameters, to.blink, "5", "25");
    if (from->reverse != to.reverse) AddSwitch(parameters, to.reverse, "7", "27");
    // From the terminal's own colours (after a reset) to the PC's, the colours are new.
    const bool colours_change = from->true_colour != to.true_colour;
    if (from->foreground != to.foreground || colours_change) {
      AddCode(parameters, to.foreground >= 0 ? ForegroundCode(to.foreground, to.true_colour) : std::string("39"));
    }
    if (from->background != to.background || colours_change) {
      AddCode(parameters, to.background >= 0 ? BackgroundCode(to.background, to.true_colour) : std::string("49"));
    }
  }
  return "\x1b[" + parameters + "m";
}

std::string GlyphOf(std::uint8_t cp437_byte, bool utf8) {
  if (!utf8) return std::string(1, AsciiStandIn(cp437_byte));
  std::string glyph;
  toolkit::AppendUtf8(glyph, toolkit::kCp437ToUnicode[cp437_byte]);
  return glyph;
}

int CursorStyleOf(toolkit::CursorShape shape) { return shape.start >= 4 ? 3 : 1; }

std::string DrawScreen(TerminalPicture& shown, const TextScreen& wanted, const TerminalCapabilities& terminal) {
  std::string out;
  const int rows = std::min(toolkit::kScreenRows, terminal.rows);
  const int columns = std::min(toolkit::kScreenColumns, terminal.columns);
  const auto move = [&](int row, int column) {
    out += terminal.move_cursor ? terminal.move_cursor(row, column) : AnsiMove(row, column);
    shown.cursor_row = row;
    shown.cursor_column = column;
  };
  const bool skip_last_cell = terminal.last_cell_scrolls && rows == terminal.rows && columns == terminal.columns;

  // Over an unknown picture (the first screen, or one handed over by the program before), a
  // clear in the look of most blanks leaves only the other cells to send.
  if (!shown.known && !terminal.clear_screen.empty()) {
    const auto [blank, count] = CommonestBlank(wanted);
    const Rendition rendition = RenditionOf(blank, terminal.colour_mode);
    // Erasing gives cells the background, not reverse video: a reversed blank is drawn as a cell.
    if (count > toolkit::kScreenColumns && !rendition.reverse) {
      out += SgrChange(shown.rendition, rendition) + terminal.clear_screen;
      shown.rendition = rendition;
      shown.cells = TextScreen();
      for (int row = 1; row <= toolkit::kScreenRows; ++row) {
        for (int column = 1; column <= toolkit::kScreenColumns; ++column) shown.cells.at(row, column) = Cell{' ', blank};
      }
      shown.known = true;
      shown.cursor_row = 1;
      shown.cursor_column = 1;
    }
  }

  // The row whose last column was written last: with automatic margins the next character
  // lands at column 1 of the row below.
  std::optional<int> wrapped_from_row;

  // Brings the terminal's cursor to a cell in the cheapest way: on along the row by writing the
  // unchanged cells between when that is shortest, else by a move right, else by an absolute move.
  const auto reach = [&](int row, int column) {
    if (shown.cursor_row == row && shown.cursor_column == column) return;
    if (wrapped_from_row && *wrapped_from_row + 1 == row && column == 1 && terminal.auto_margins) {
      shown.cursor_row = row;
      shown.cursor_column = 1;
      return;
    }
    if (shown.known && shown.cursor_row == row && shown.cursor_column && *shown.cursor_column < column) {
      const int from = *shown.cursor_column;
      const std::string right = "\x1b[" + std::to_string(column - from) + "C";
      std::string rewrite;
      bool same_look = true;
      for (int c = from; c < column && same_look; ++c) {
        const Cell& between = shown.cells.at(row, c);
        same_look = shown.rendition && RenditionOf(between.attribute, terminal.colour_mode) == *shown.rendition;
        rewrite += GlyphOf(between.character, terminal.utf8);
      }
      const std::string absolute = terminal.move_cursor ? terminal.move_cursor(row, column) : AnsiMove(row, column);
      const std::string& shortest = absolute.size() < right.size() ? absolute : right;
      out += same_look && rewrite.size() <= shortest.size() ? rewrite : shortest;
      shown.cursor_column = column;
      return;
    }
    move(row, column);
  };

  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const Cell& cell = wanted.at(row, column);
      if (shown.known && shown.cells.at(row, column) == cell) continue;
      if (skip_last_cell && row == rows && column == columns) {
        shown.cells.at(row, column) = cell;
        continue;
      }
      // A visible cursor jumping about over the changed cells would flicker; one that only runs
      // along behind the characters, as in typing, may stay.
      if (shown.cursor_row != row || shown.cursor_column != column) {
        if (shown.cursor_shown.value_or(true)) {
          out += terminal.hide_cursor;
          shown.cursor_shown = false;
        }
        reach(row, column);
      }
      shown.cells.at(row, column) = cell;
      const Rendition rendition = RenditionOf(cell.attribute, terminal.colour_mode);
      out += SgrChange(shown.rendition, rendition);
      shown.rendition = rendition;
      out += GlyphOf(cell.character, terminal.utf8);
      wrapped_from_row.reset();
      if (column == terminal.columns) {
        // At the right margin the terminal may or may not have wrapped yet.
        shown.cursor_row.reset();
        shown.cursor_column.reset();
        if (row < terminal.rows) wrapped_from_row = row;
      } else {
        shown.cursor_column = column + 1;
      }
    }
  }
  shown.known = true;

  const int cursor_row = std::min(wanted.cursor_row(), rows);
  const int cursor_column = std::min(wanted.cursor_column(), columns);
  if (shown.cursor_row != cursor_row || shown.cursor_column != cursor_column) move(cursor_row, cursor_column);
  const bool cursor_shown = wanted.cursor_shown();
  if (cursor_shown && terminal.set_cursor_style) {
    const int style = CursorStyleOf(wanted.cursor_shape());
    if (shown.cursor_style != style) {
      out += terminal.set_cursor_style(style);
      shown.cursor_style = style;
    }
  }
  if (shown.cursor_shown != cursor_shown) {
    out += cursor_shown ? terminal.show_cursor : terminal.hide_cursor;
    shown.cursor_shown = cursor_shown;
  }
  return out;
}

}  // namespace zewp::terminal
