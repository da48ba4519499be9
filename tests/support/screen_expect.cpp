#include "screen_expect.h"

#include <sstream>

#include "toolkit/cp437.h"

namespace zewp::testing {
namespace {

std::string CellsText(const toolkit::TextScreen& screen, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length && c <= toolkit::kScreenColumns; ++c) {
    toolkit::AppendUtf8(text, toolkit::kCp437ToUnicode[screen.at(row, c).character]);
  }
  return text;
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (char ch : text) count += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return count;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string AttributeName(toolkit::Attribute attribute) {
  std::ostringstream name;
  name << attribute.foreground() + (attribute.blink() ? 16 : 0) << " on " << attribute.background();
  return name.str();
}

}  // namespace

::testing::AssertionResult RowIs(const toolkit::TextScreen& screen, int row, std::string_view text) {
  std::string actual = screen.RowText(row);
  std::string expected = Trimmed(std::string(text));
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << " is\n  \"" << actual << "\"\nexpected\n  \"" << expected
                                       << "\"\nscreen:\n"
                                       << Dump(screen);
}

::testing::AssertionResult TextAt(const toolkit::TextScreen& screen, int row, int column, std::string_view text) {
  std::string actual = CellsText(screen, row, column, static_cast<int>(Utf8Length(text)));
  if (actual == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at row " << row << ", column " << column << ": \"" << actual
                                       << "\", expected \"" << text << "\"\nscreen:\n"
                                       << Dump(screen);
}

::testing::AssertionResult ColorsAre(const toolkit::TextScreen& screen, int row, int column, int length, int foreground,
                                     int background, bool blink) {
  const auto expected = toolkit::Attribute::From(foreground + (blink ? 16 : 0), background);
  for (int c = column; c < column + length; ++c) {
    const auto actual = screen.at(row, c).attribute;
    if (actual != expected) {
      return ::testing::AssertionFailure()
             << "row " << row << ", column " << c << " is " << AttributeName(actual) << ", expected "
             << AttributeName(expected) << " for columns " << column << "-" << column + length - 1;
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ScreenIs(const toolkit::TextScreen& screen, const std::vector<std::string>& rows) {
  std::ostringstream differences;
  for (int row = 1; row <= toolkit::kScreenRows; ++row) {
    std::string expected = row <= static_cast<int>(rows.size()) ? Trimmed(rows[row - 1]) : std::string();
    std::string actual = screen.RowText(row);
    if (actual != expected) {
      differences << "row " << row << " is\n  \"" << actual << "\"\nexpected\n  \"" << expected << "\"\n";
    }
  }
  if (differences.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences.str();
}

::testing::AssertionResult AttributesAre(const toolkit::TextScreen& screen, const std::vector<std::string>& map,
                                         const std::vector<AttributeLegend>& legend) {
  std::ostringstream differences;
  for (int row = 1; row <= toolkit::kScreenRows; ++row) {
    const std::string line = row <= static_cast<int>(map.size()) ? map[row - 1] : std::string();
    for (int column = 1; column <= toolkit::kScreenColumns; ++column) {
      char letter = column <= static_cast<int>(line.size()) ? line[column - 1] : ' ';
      toolkit::Attribute expected = toolkit::Attribute::From(7, 0);
      if (letter != ' ') {
        bool found = false;
        for (const auto& entry : legend) {
          if (entry.letter == letter) {
            expected = toolkit::Attribute::From(entry.foreground, entry.background);
            found = true;
          }
        }
        if (!found) return ::testing::AssertionFailure() << "no legend entry for '" << letter << "'";
      }
      const auto actual = screen.at(row, column).attribute;
      if (actual != expected) {
        differences << "row " << row << ", column " << column << " is " << AttributeName(actual) << ", expected "
                    << AttributeName(expected) << "\n";
      }
    }
  }
  if (differences.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences.str();
}

std::string Dump(const toolkit::TextScreen& screen) {
  std::ostringstream out;
  for (int row = 1; row <= toolkit::kScreenRows; ++row) {
    out << (row < 10 ? " " : "") << row << "|" << screen.RowText(row) << "\n";
  }
  return out.str();
}

}  // namespace zewp::testing
