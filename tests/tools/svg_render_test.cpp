#include "svg_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "toolkit/cp437.h"

namespace zewp::render_svg {
namespace {

using toolkit::Attribute;
using toolkit::operator""_cp437;
using toolkit::TextScreen;

struct Rect {
  double x, y, width, height;
  std::string fill;
};
struct Line {
  double x1, y1, x2, y2;
};

std::vector<Rect> RectsOf(const std::string& svg) {
  static const std::regex rect(R"re(<rect x="([^"]+)" y="([^"]+)" width="([^"]+)" height="([^"]+)" fill="([^"]+)")re");
  std::vector<Rect> rects;
  for (std::sregex_iterator it(svg.begin(), svg.end(), rect), end; it != end; ++it) {
    rects.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
  }
  return rects;
}

std::vector<Line> LinesOf(const std::string& svg) {
  static const std::regex line(R"re(<line x1="([^"]+)" y1="([^"]+)" x2="([^"]+)" y2="([^"]+)")re");
  std::vector<Line> lines;
  for (std::sregex_iterator it(svg.begin(), svg.end(), line), end; it != end; ++it) {
    lines.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  }
  return lines;
}

TextScreen ScreenWith(int row, int column, std::string_view text, Attribute attribute) {
  TextScreen screen;
  screen.set_cursor_visible(false);
  screen.MoveCursor(row, column);
  screen.set_attribute(attribute);
  screen.Print(text);
  return screen;
}

TEST(RenderSvg, IsAVgaSizedPictureWithTheBackgroundsInRunsOfTheirColor) {
  TextScreen screen = ScreenWith(3, 11, "    ", Attribute::From(7, 1));
  const std::string svg = RenderSvg(screen);
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"400\"", 0), 0u);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  // Row 3 is three runs: black, the four blue cells, black again; every other row one black run.
  std::vector<Rect> row3;
  double covered = 0;
  for (const Rect& r : RectsOf(svg)) {
    covered += r.width * r.height;
    if (r.y == 2 * kCellHeight) row3.push_back(r);
  }
  EXPECT_DOUBLE_EQ(covered, 720.0 * 400.0);
  ASSERT_EQ(row3.size(), 3u);
  EXPECT_EQ(row3[1].fill, "#0000aa");
  EXPECT_DOUBLE_EQ(row3[1].x, 10 * kCellWidth);
  EXPECT_DOUBLE_EQ(row3[1].width, 4 * kCellWidth);
  EXPECT_EQ(row3[0].fill, "#000000");
}

TEST(RenderSvg, UsesTheVgaPalette) {
  struct Case {
    int color;
    const char* rgb;
  } cases[] = {{0, "#000000"}, {3, "#00aaaa"},  {6, "#aa5500"},  {7, "#aaaaaa"},
               {8, "#555555"}, {11, "#55ffff"}, {14, "#ffff55"}, {15, "#ffffff"}};
  for (const auto& c : cases) EXPECT_EQ(PaletteColor(c.color), c.rgb) << c.color;
}

TEST(RenderSvg, PlacesEachCharacterOnItsCellInItsColorAndEscapesMarkup) {
  const std::string svg = RenderSvg(ScreenWith(2, 5, "a<&>ü"_cp437, Attribute::From(14, 0)));
  EXPECT_NE(svg.find("<g fill=\"#ffff55\"><text x=\"40.5\" y=\"28\">a</text><text x=\"49.5\" y=\"28\">&lt;</text>"
                     "<text x=\"58.5\" y=\"28\">&amp;</text><text x=\"67.5\" y=\"28\">&gt;</text>"
                     "<text x=\"76.5\" y=\"28\">ü</text></g>"),
            std::string::npos)
      << svg;
  // Blanks are only background: nothing else is drawn on an empty screen.
  TextScreen empty;
  empty.set_cursor_visible(false);
  const std::string blank = RenderSvg(empty);
  EXPECT_EQ(blank.find("<text"), std::string::npos);
  EXPECT_EQ(blank.find("<line"), std::string::npos);
}

// Every line-drawing character of the code page: its arms reach the cell's edges where the
// neighbours' arms do (single in the middle, double two units either side), and no line ends
// loose inside the cell, so that corners close and tees touch.
TEST(RenderSvg, LineCharactersJoinTheirNeighboursAndCloseTheirCorners) {
  for (int byte = 0xB3; byte <= 0xDA; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    const std::string svg = RenderSvg(ScreenWith(1, 1, text, Attribute::From(7, 0)));
    EXPECT_EQ(svg.find("<text"), std::string::npos) << byte;
    const std::vector<Line> lines = LinesOf(svg);
    ASSERT_FALSE(lines.empty()) << byte;
    const double cx = kCellWidth / 2.0, cy = kCellHeight / 2.0;
    // Where the lines cross each edge of the cell, as offsets from the edge's middle.
    std::vector<double> up, down, left, right;
    auto on_segment = [](const Line& l, double x, double y) {
      const double e = 1e-9;
      return x >= std::min(l.x1, l.x2) - e && x <= std::max(l.x1, l.x2) + e && y >= std::min(l.y1, l.y2) - e &&
             y <= std::max(l.y1, l.y2) + e;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Line& l = lines[i];
      ASSERT_TRUE(l.x1 == l.x2 || l.y1 == l.y2) << byte;
      for (auto [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
        if (y == 0)
          up.push_back(x - cx);
        else if (y == kCellHeight)
          down.push_back(x - cx);
        else if (x == 0)
          left.push_back(y - cy);
        else if (x == kCellWidth)
          right.push_back(y - cy);
        else {
          bool touches = false;
          for (std::size_t j = 0; j < lines.size(); ++j) touches |= j != i && on_segment(lines[j], x, y);
          EXPECT_TRUE(touches) << "byte " << byte << ": a line ends loose at " << x << "," << y;
        }
      }
    }
    // An edge is crossed by no line, one in the middle, or two either side of the middle.
    for (auto* edge : {&up, &down, &left, &right}) {
      std::sort(edge->begin(), edge->end());
      const bool fits = edge->empty() || *edge == std::vector<double>{0} || *edge == std::vector<double>{-2, 2};
      EXPECT_TRUE(fits) << "byte " << byte;
    }
    const auto weight = [](const std::vector<double>& edge) { return static_cast<int>(edge.size()); };
    // ╬ has double arms all round, ┼ single ones, ╔ only down and right.
    const int all = weight(up) + weight(down) + weight(left) + weight(right);
    if (byte == 0xCE) {
      EXPECT_EQ(all, 8);
    }
    if (byte == 0xC5) {
      EXPECT_EQ(all, 4);
    }
    if (byte == 0xC9) {
      EXPECT_EQ(weight(up) + weight(left), 0);
      EXPECT_EQ(weight(down) + weight(right), 4);
    }
  }
}

TEST(RenderSvg, BlinkingCellsAreUnderlinedAndTheCursorDrawnInItsShape) {
  TextScreen screen = ScreenWith(5, 10, "AB", Attribute::From(16 + 10, 0));
  screen.set_attribute(Attribute::From(10, 0));
  screen.Print("C");
  screen.MoveCursor(7, 3);
  screen.set_cursor_visible(true);
  screen.set_cursor_shape(toolkit::kTypingCursor);
  std::vector<Rect> underlines, cursor;
  for (const Rect& r : RectsOf(RenderSvg(screen))) {
    if (r.height == 1) underlines.push_back(r);
    if (r.fill == "#aaaaaa") cursor.push_back(r);
  }
  ASSERT_EQ(underlines.size(), 2u);
  EXPECT_DOUBLE_EQ(underlines[0].x, 9 * kCellWidth);
  EXPECT_DOUBLE_EQ(underlines[1].x, 10 * kCellWidth);
  EXPECT_DOUBLE_EQ(underlines[0].y, 5 * kCellHeight - 1);
  EXPECT_EQ(underlines[0].fill, "#55ff55");
  // Lines 5 and 6 of the eight lines of the cell, in the cell's foreground (7 on the blank screen).
  ASSERT_EQ(cursor.size(), 1u);
  EXPECT_DOUBLE_EQ(cursor[0].x, 2 * kCellWidth);
  EXPECT_DOUBLE_EQ(cursor[0].y, 6 * kCellHeight + 5 * 2);
  EXPECT_DOUBLE_EQ(cursor[0].height, 4);

  screen.set_cursor_shape(toolkit::kHiddenCursor);
  for (const Rect& r : RectsOf(RenderSvg(screen))) EXPECT_NE(r.fill, "#aaaaaa");
}

}  // namespace
}  // namespace zewp::render_svg
