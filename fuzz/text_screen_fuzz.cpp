// TextScreen printing with any text, at any cursor place, in any attribute. After every
// operation the cursor lies on the screen; after a print the text's last character sits just
// before the cursor in the current attribute, and a text of at most one row's length lies whole
// on one row (a text too long for the rest of the row starts on the next).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "toolkit/text_screen.h"

namespace {

using namespace zewp::toolkit;

void CheckCursor(const TextScreen& screen) {
  FUZZ_CHECK(screen.cursor_row() >= 1 && screen.cursor_row() <= kScreenRows);
  FUZZ_CHECK(screen.cursor_column() >= 1 && screen.cursor_column() <= kScreenColumns);
}

void CheckPrinted(const TextScreen& screen, const std::string& text) {
  if (text.empty()) return;
  // The cursor of a non-empty print never stays at the top-left: the text went somewhere above it.
  FUZZ_CHECK(!(screen.cursor_row() == 1 && screen.cursor_column() == 1));
  const int row = screen.cursor_column() == 1 ? screen.cursor_row() - 1 : screen.cursor_row();
  const int last = screen.cursor_column() == 1 ? kScreenColumns : screen.cursor_column() - 1;
  const Cell& cell = screen.at(row, last);
  FUZZ_CHECK(cell.character == static_cast<std::uint8_t>(text.back()));
  FUZZ_CHECK(cell.attribute == screen.attribute());
  if (static_cast<int>(text.size()) <= kScreenColumns) {
    const int first = last - static_cast<int>(text.size()) + 1;
    FUZZ_CHECK(first >= 1);
    // Cell by cell, only the text's own: a whole row's bytes per print would cost more than the print.
    for (int column = first; column <= last; ++column) {
      FUZZ_CHECK(screen.at(row, column).character == static_cast<std::uint8_t>(text[column - first]));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  TextScreen screen;
  while (input.remaining_bytes() > 0) {
    switch (input.ConsumeIntegralInRange(0, 5)) {
      case 0:
        // Any place at all, far off the screen included: it is clamped.
        screen.MoveCursor(input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>());
        break;
      case 1:
        screen.MoveCursor(input.ConsumeIntegralInRange(1, kScreenRows),
                          input.ConsumeIntegralInRange(1, kScreenColumns));
        break;
      case 2:
        screen.set_attribute(Attribute{input.ConsumeIntegral<std::uint8_t>()});
        break;
      case 3:
        screen.set_attribute(Attribute::From(input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>()));
        break;
      case 4: {
        const std::string text = input.ConsumeRandomLengthString(400);
        screen.Print(text);
        CheckPrinted(screen, text);
        break;
      }
      case 5:
        if (input.ConsumeBool()) {
          screen.LineEnd();
          FUZZ_CHECK(screen.cursor_column() == 1);
        } else {
          screen.Clear();
          FUZZ_CHECK(screen.cursor_row() == 1 && screen.cursor_column() == 1);
        }
        break;
    }
    CheckCursor(screen);
    // Reading a cell with any address is clamped too, never out of the array.
    (void)screen.at(input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>());
  }
  return 0;
}
