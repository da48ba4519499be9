#include "terminal/output/drawn_blink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/output/screen_writer.h"
#include "toolkit/screen_timing.h"

namespace zewp::terminal {
namespace {

using toolkit::Attribute;
using toolkit::Milliseconds;
using toolkit::TextScreen;

// The Document Directory's fullness indicator, black on brown and blinking, on a grey-on-black
// screen.
TextScreen FullnessScreen() {
  TextScreen screen;
  screen.MoveCursor(4, 73);
  screen.set_attribute(Attribute::From(16 + 0, 6));
  screen.Print("2% FULL");
  screen.set_attribute(Attribute::From(7, 0));
  screen.MoveCursor(20, 1);
  screen.Print("Press any key to continue.");
  return screen;
}

// A wait of two seconds on a fake clock, woken only where the drawn blink changes phase, as the
// terminal device waits: the moments it wrote at, and the bytes of each.
struct Wait {
  std::vector<Milliseconds> writes_at;
  std::vector<std::string> bytes;
};

Wait WaitTwoSeconds(const TextScreen& screen, Milliseconds start) {
  TerminalPicture picture;
  const TerminalCapabilities terminal;
  (void)DrawScreen(picture, InBlinkPhase(screen, BlinkShownAt(start)), terminal);
  Wait wait;
  if (!HasBlinkingCells(screen)) return wait;  // no wake at all until a key
  for (Milliseconds now = NextBlinkChange(start); now <= start + 2000; now = NextBlinkChange(now)) {
    std::string bytes = DrawScreen(picture, InBlinkPhase(screen, BlinkShownAt(now)), terminal);
    if (bytes.empty()) continue;
    wait.writes_at.push_back(now);
    wait.bytes.push_back(std::move(bytes));
  }
  return wait;
}

TEST(DrawnBlink, BlinkingCellsAreBlankedAndShownAgainAtThePagesRate) {
  const Wait wait = WaitTwoSeconds(FullnessScreen(), 100);
  // The page's rate: a phase of 267 ms, so 7 changes from 100 ms to 2100 ms.
  ASSERT_EQ(wait.writes_at.size(), 7u);
  for (std::size_t i = 0; i < wait.writes_at.size(); ++i) {
    EXPECT_EQ(wait.writes_at[i], static_cast<Milliseconds>(i + 1) * toolkit::kBlinkPhaseMs);
    const std::string& bytes = wait.bytes[i];
    // Only the indicator's cells go out: in the phase without it seven blanks, then the text.
    const bool shown = i % 2 == 1;
    EXPECT_NE(bytes.find(shown ? "2% FULL" : "       "), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("Press"), std::string::npos) << bytes;
    // The terminal ignores SGR 5, and one that does not would blink the cells a second time.
    EXPECT_EQ(bytes.find("\x1b[5"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find(";5m"), std::string::npos) << bytes;
  }
}

TEST(DrawnBlink, TheBlankedCellsKeepTheirBackgroundAndNoCellBlinksByItself) {
  const TextScreen screen = FullnessScreen();
  for (const bool shown : {true, false}) {
    const TextScreen phase = InBlinkPhase(screen, shown);
    EXPECT_FALSE(HasBlinkingCells(phase));
    EXPECT_EQ(phase.at(4, 73).attribute, Attribute::From(0, 6));
    EXPECT_EQ(phase.RowText(4), shown ? std::string(72, ' ') + "2% FULL" : "");
    EXPECT_EQ(phase.RowText(20), "Press any key to continue.");
  }
}

TEST(DrawnBlink, AScreenWithoutBlinkingCellsWritesNothingWhileWaiting) {
  TextScreen screen = FullnessScreen();
  screen.set_attribute(Attribute::From(0, 6));
  screen.MoveCursor(4, 73);
  screen.Print("2% FULL");  // the indicator in the status colour, no longer blinking
  EXPECT_FALSE(HasBlinkingCells(screen));
  EXPECT_TRUE(WaitTwoSeconds(screen, 100).writes_at.empty());
}

}  // namespace
}  // namespace zewp::terminal
