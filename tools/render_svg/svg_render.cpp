/*
 * Turns a text screen into one SVG document by appending elements to a single string. Each glyph
 * is looked up in a table of line-drawing characters and a table of blocks; one found in neither,
 * and not blank, becomes a text element. Separate passes over the rows write backgrounds, font
 * characters, lines, then blocks and blink marks, and the cursor comes last. SVG paints later
 * elements over earlier ones, so the order of the passes is the stacking order.
 */
#include "svg_render.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "toolkit/cp437.h"
#include "toolkit/palette.h"

namespace zewp::render_svg {
namespace {

using toolkit::Attribute;
using toolkit::Cell;
using toolkit::kScreenColumns;
using toolkit::kScreenRows;
using toolkit::TextScreen;

// The palette as SVG colours, "#rrggbb".
const std::array<std::string, 16> kPalette = [] {
  std::array<std::string, 16> colors;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // Exactly large enough for the hash sign, six digits and the terminator, so a palette value
    // must not exceed 0xffffff. The zero padding keeps short values six digits long: 0x0000aa
    // becomes #0000aa.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(toolkit::kCgaPalette[i]));
    colors[i] = text;
  }
  return colors;
}();

// A line-drawing character as its four arms: 0 none, 1 single line, 2 double line.
struct Arms {
  char32_t glyph;
  int up, down, left, right;
};
// A glyph listed here is drawn as strokes and withheld from the font, so it must not also appear
// in kBlocks, or it would be drawn twice.
constexpr Arms kLineCharacters[] = {
    {U'│', 1, 1, 0, 0}, {U'┤', 1, 1, 1, 0}, {U'╡', 1, 1, 2, 0}, {U'╢', 2, 2, 1, 0}, {U'╖', 0, 2, 1, 0},
    {U'╕', 0, 1, 2, 0}, {U'╣', 2, 2, 2, 0}, {U'║', 2, 2, 0, 0}, {U'╗', 0, 2, 2, 0}, {U'╝', 2, 0, 2, 0},
    {U'╜', 2, 0, 1, 0}, {U'╛', 1, 0, 2, 0}, {U'┐', 0, 1, 1, 0}, {U'└', 1, 0, 0, 1}, {U'┴', 1, 0, 1, 1},
    {U'┬', 0, 1, 1, 1}, {U'├', 1, 1, 0, 1}, {U'─', 0, 0, 1, 1}, {U'┼', 1, 1, 1, 1}, {U'╞', 1, 1, 0, 2},
    {U'╟', 2, 2, 0, 1}, {U'╚', 2, 0, 0, 2}, {U'╔', 0, 2, 0, 2}, {U'╩', 2, 0, 2, 2}, {U'╦', 0, 2, 2, 2},
    {U'╠', 2, 2, 0, 2}, {U'═', 0, 0, 2, 2}, {U'╬', 2, 2, 2, 2}, {U'╧', 1, 0, 2, 2}, {U'╨', 2, 0, 1, 1},
    {U'╤', 0, 1, 2, 2}, {U'╥', 0, 2, 1, 1}, {U'╙', 2, 0, 0, 1}, {U'╘', 1, 0, 0, 2}, {U'╒', 0, 1, 0, 2},
    {U'╓', 0, 2, 0, 1}, {U'╫', 2, 2, 1, 1}, {U'╪', 1, 1, 2, 2}, {U'┘', 1, 0, 1, 0}, {U'┌', 0, 1, 0, 1},
};

// The blocks and shades: the part of the cell they fill, and how densely.
struct Block {
  char32_t glyph;
  double x, y, width, height, opacity;  // in cells
};
constexpr Block kBlocks[] = {
    {U'█', 0, 0, 1, 1, 1},     {U'▄', 0, 0.5, 1, 0.5, 1}, {U'▀', 0, 0, 1, 0.5, 1}, {U'▌', 0, 0, 0.5, 1, 1},
    {U'▐', 0.5, 0, 0.5, 1, 1}, {U'░', 0, 0, 1, 1, 0.25},  {U'▒', 0, 0, 1, 1, 0.5}, {U'▓', 0, 0, 1, 1, 0.75},
};

// Half the distance between the two lines of a double line, and the width of a line.
constexpr double kDoubleGap = 2;
constexpr double kLineWidth = 1.5;

char32_t GlyphOf(const Cell& cell) { return toolkit::kCp437ToUnicode[cell.character]; }

// An empty result sends the glyph on to the other ways of drawing. DrawnByFont and LineCharacters
// both ask here, which keeps their passes from drawing the same cell.
std::optional<Arms> ArmsOf(char32_t glyph) {
  for (const Arms& arms : kLineCharacters) {
    if (arms.glyph == glyph) return arms;
  }
  return std::nullopt;
}

std::optional<Block> BlockOf(char32_t glyph) {
  for (const Block& block : kBlocks) {
    if (block.glyph == glyph) return block;
  }
  return std::nullopt;
}

// Blank cells show only their background: they get no text element and no blink underline. 0xA0 is
// the no-break space.
bool IsBlank(char32_t glyph) { return glyph == U' ' || glyph == 0xA0; }

// %g drops trailing zeros, so 720.0 is written as 720 and 4.5 stays 4.5. It keeps six significant
// digits, ample for coordinates of this size.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Escapes what matters in element text only; quotes pass through unchanged, so the result does not
// suit an attribute value.
void AppendEscaped(std::string& out, char32_t glyph) {
  switch (glyph) {
    case U'&':
      out += "&amp;";
      return;
    case U'<':
      out += "&lt;";
      return;
    case U'>':
      out += "&gt;";
      return;
    default:
      toolkit::AppendUtf8(out, glyph);
  }
}

// One arm's start, as a distance from the cell's centre towards the arm (negative: behind it).
// The arms meet so that corners close, tees touch the near line and crossings run through.
double SingleArmStart(int opposite, int side_a, int side_b) {
  if (opposite) return 0;
  // With lines on both sides the arm stops at the nearer one: the right arm of ╟ starts 2 right of
  // centre. With a line on one side only it is a corner, and the arm reaches back to the farther
  // line: in ╓ it starts 2 left of centre.
  const double near = (side_a == 2 || side_b == 2) ? kDoubleGap : 0;
  if (side_a && side_b) return near;
  if (side_a || side_b) return -near;
  return 0;
}
// The line of a double arm that lies on the side of side_same; side_other is the arm opposite it.
double DoubleLineStart(int opposite, int side_same, int side_other) {
  // The right arm of ╔ shows two of the cases. Its lower line has the double down arm on its own
  // side and starts at +2, the inner corner; its upper line has that arm only on the other side
  // and starts at -2, the outer corner. In ╦ the upper line has nothing above it but an opposite
  // arm, so both halves start at 0 and join.
  if (side_same) return side_same == 2 ? kDoubleGap : 0;
  if (opposite) return 0;
  if (side_other) return side_other == 2 ? -kDoubleGap : 0;
  return 0;
}

// Holds the screen by reference and gathers the output in out_. Render appends without clearing
// it, so each object serves for one call.
class Picture {
 public:
  explicit Picture(const TextScreen& screen) : screen_(screen) {}

  std::string Render() {
    const int width = kScreenColumns * kCellWidth;
    const int height = kScreenRows * kCellHeight;
    // The viewBox equals the pixel size, so one unit in all later coordinates is one pixel at
    // natural size.
    out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) + "\" height=\"" + Number(height) +
            "\" viewBox=\"0 0 " + Number(width) + " " + Number(height) + "\">\n";
    for (int row = 1; row <= kScreenRows; ++row) Backgrounds(row);
    out_ += "<g font-family=\"monospace\" font-size=\"14\" text-anchor=\"middle\">\n";
    for (int row = 1; row <= kScreenRows; ++row) Characters(row);
    // Square caps carry each stroke half its width, 0.75 units, past its ends. This fills the
    // outer notch of corners and overlaps the strokes of neighbouring cells.
    out_ += "</g>\n<g stroke-width=\"" + Number(kLineWidth) + "\" stroke-linecap=\"square\" fill=\"none\">\n";
    for (int row = 1; row <= kScreenRows; ++row) LineCharacters(row);
    out_ += "</g>\n";
    for (int row = 1; row <= kScreenRows; ++row) BlocksAndBlink(row);
    Cursor();
    out_ += "</svg>\n";
    return out_;
  }

 private:
  // Rows and columns count from 1, so column 1 starts at x 0 and column 2 at x 9.
  static double Left(int column) { return (column - 1) * kCellWidth; }
  static double Top(int row) { return (row - 1) * kCellHeight; }

  // The colour indexes kPalette unmasked and must be 0 to 15. Opacity is written only when below
  // 1, SVG's default being opaque.
  void Rect(double x, double y, double w, double h, int color, double opacity = 1) {
    out_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(w) + "\" height=\"" + Number(h) +
            "\" fill=\"" + kPalette[color] + "\"";
    if (opacity < 1) out_ += " fill-opacity=\"" + Number(opacity) + "\"";
    out_ += "/>\n";
  }

  // A run of cells with one background is one rectangle.
  void Backgrounds(int row) {
    int column = 1;
    while (column <= kScreenColumns) {
      const int background = screen_.at(row, column).attribute.background();
      // The end is inclusive: a run over columns 3 to 7 gives x 18 and width 45. The next run
      // starts at end + 1, so the row is covered without gaps or overlaps.
      int end = column;
      while (end < kScreenColumns && screen_.at(row, end + 1).attribute.background() == background) ++end;
      Rect(Left(column), Top(row), (end - column + 1) * kCellWidth, kCellHeight, background);
      column = end + 1;
    }
  }

  // The characters drawn by the font, each placed on its own cell so that the font's width does
  // not matter, and a run of one foreground grouped under its colour.
  void Characters(int row) {
    int column = 1;
    while (column <= kScreenColumns) {
      if (!DrawnByFont(screen_.at(row, column))) {
        ++column;
        continue;
      }
      const int foreground = screen_.at(row, column).attribute.foreground();
      out_ += "<g fill=\"" + kPalette[foreground] + "\">";
      // Starts again at the cell just tested, so at least one character is written and the outer
      // loop always advances. It stops on the first cell that does not fit, leaving column there
      // for the outer loop. A blank also ends the group.
      for (; column <= kScreenColumns; ++column) {
        const Cell& cell = screen_.at(row, column);
        if (cell.attribute.foreground() != foreground || !DrawnByFont(cell)) break;
        // The group's text-anchor centres the glyph on x, hence the half cell; y is the baseline,
        // 12 units below the cell's top.
        out_ += "<text x=\"" + Number(Left(column) + kCellWidth / 2.0) + "\" y=\"" + Number(Top(row) + 12) + "\">";
        AppendEscaped(out_, GlyphOf(cell));
        out_ += "</text>";
      }
      out_ += "</g>\n";
    }
  }

  static bool DrawnByFont(const Cell& cell) {
    const char32_t glyph = GlyphOf(cell);
    return !IsBlank(glyph) && !ArmsOf(glyph) && !BlockOf(glyph);
  }

  void Line(double x1, double y1, double x2, double y2, int color) {
    out_ += "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" + Number(y2) +
            "\" stroke=\"" + kPalette[color] + "\"/>\n";
  }

  void LineCharacters(int row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = screen_.at(row, column);
      const auto arms = ArmsOf(GlyphOf(cell));
      if (!arms) continue;
      const int color = cell.attribute.foreground();
      const double cx = Left(column) + kCellWidth / 2.0;
      const double cy = Top(row) + kCellHeight / 2.0;
      const double left = Left(column), right = Left(column) + kCellWidth;
      const double top = Top(row), bottom = Top(row) + kCellHeight;
      // Horizontal arms: their sides are up and down.
      auto horizontal = [&](int weight, int opposite, double edge, double towards) {
        // The factor towards is 1 for right and -1 for left, turning a distance along the arm into
        // an x offset. Weight 0 matches neither branch and draws nothing.
        if (weight == 1) {
          Line(cx + towards * SingleArmStart(opposite, arms->up, arms->down), cy, edge, cy, color);
        } else if (weight == 2) {
          // The second call swaps the sides, since each line's own side is the one it lies on. For
          // ╠ in the first cell, centre 4.5 by 8, the right arm's lines run from x 6.5 to 9 at y 6
          // and y 10.
          Line(cx + towards * DoubleLineStart(opposite, arms->up, arms->down), cy - kDoubleGap, edge, cy - kDoubleGap,
               color);
          Line(cx + towards * DoubleLineStart(opposite, arms->down, arms->up), cy + kDoubleGap, edge, cy + kDoubleGap,
               color);
        }
      };
      auto vertical = [&](int weight, int opposite, double edge, double towards) {
        if (weight == 1) {
          Line(cx, cy + towards * SingleArmStart(opposite, arms->left, arms->right), cx, edge, color);
        } else if (weight == 2) {
          // In ╠ this left line has no arm beside it and starts at the centre both ways, so it is
          // unbroken; the right line leaves a gap from y 6 to y 10 where the double arm opens.
          Line(cx - kDoubleGap, cy + towards * DoubleLineStart(opposite, arms->left, arms->right), cx - kDoubleGap,
               edge, color);
          Line(cx + kDoubleGap, cy + towards * DoubleLineStart(opposite, arms->right, arms->left), cx + kDoubleGap,
               edge, color);
        }
      };
      horizontal(arms->right, arms->left, right, 1);
      horizontal(arms->left, arms->right, left, -1);
      vertical(arms->down, arms->up, bottom, 1);
      vertical(arms->up, arms->down, top, -1);
    }
  }

  void BlocksAndBlink(int row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Cell& cell = screen_.at(row, column);
      const int color = cell.attribute.foreground();
      if (const auto block = BlockOf(GlyphOf(cell))) {
        // The table's fractions scale to the cell: ▐ in column 1 gives x 4.5 and width 4.5. Shades
        // are translucent foreground, so the background rectangle beneath shows through.
        Rect(Left(column) + block->x * kCellWidth, Top(row) + block->y * kCellHeight, block->width * kCellWidth,
             block->height * kCellHeight, color, block->opacity);
      }
      // A picture cannot blink: a blinking cell that shows something is underlined instead.
      if (cell.attribute.blink() && !IsBlank(GlyphOf(cell))) {
        Rect(Left(column), Top(row) + kCellHeight - 1, kCellWidth, 1, color);
      }
    }
  }

  // The cursor as the adapter draws it: the lines of its shape, in the cell's foreground.
  void Cursor() {
    if (!screen_.cursor_shown()) return;
    const auto shape = screen_.cursor_shape();
    const int row = screen_.cursor_row(), column = screen_.cursor_column();
    const double line = kCellHeight / 8.0;
    const int stop = std::min(shape.stop, 7);
    // A start past the clamped stop means no cursor; without this return the height could be zero
    // or negative.
    if (shape.start > stop) return;
    Rect(Left(column), Top(row) + shape.start * line, kCellWidth, (stop - shape.start + 1) * line,
         screen_.at(row, column).attribute.foreground());
  }

  const TextScreen& screen_;
  std::string out_;
};

}  // namespace

// The mask keeps any number inside the table: 16 wraps to 0.
std::string PaletteColor(int color) { return kPalette[color & 15]; }

std::string RenderSvg(const TextScreen& screen) { return Picture(screen).Render(); }

}  // namespace zewp::render_svg
