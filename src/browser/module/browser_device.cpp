#include "browser_device.h"

#include <cmath>
#include <string>

#include "page_bridge.h"
#include "page_keys.h"
#include "toolkit/pc_speaker.h"

namespace zewp::browser {
void BrowserDevice::Show(const toolkit::TextScreen& screen) {
  if (shown_ && *shown_ == screen) return;
  shown_ = screen;
  std::size_t at = 0;
  for (int row = 1; row <= toolkit::kScreenRows; ++row) {
    for (int column = 1; column <= toolkit::kScreenColumns; ++column) {
      const toolkit::Cell& cell = screen.at(row, column);
      cells_[at++] = cell.character;
      cells_[at++] = cell.attribute.value;
    }
  }
  const toolkit::CursorShape shape = screen.cursor_shape();
  page::Show(cells_, screen.cursor_row(), screen.cursor_column(), screen.cursor_shown(), shape.start, shape.stop);
}

void BrowserDevice::Announce(std::string_view words) { page::Announce(words); }

std::optional<toolkit::Key> BrowserDevice::ReadKey(std::optional<toolkit::Milliseconds> deadline) {
  for (;;) {
    std::optional<std::string_view> name = page::TakeKey();
    if (!name) {
      if (deadline && *deadline <= Now()) return std::nullopt;
      name = page::WaitKey(deadline ? static_cast<double>(*deadline) : -1.0);
      if (!name) return std::nullopt;
    }
    // A character that code page 437 lacks is no key, as on the terminal: wait on.
    if (std::optional<toolkit::Key> key = KeyFromPage(*name)) return key;
  }
}

toolkit::Milliseconds BrowserDevice::Now() { return static_cast<toolkit::Milliseconds>(std::floor(page::Now())); }

toolkit::ClockTime BrowserDevice::TimeOfDay() { return toolkit::ClockTime{page::MillisecondsIntoDay()}; }

void BrowserDevice::Tone(int frequency, int ticks) {
  if (frequency <= 0 || ticks <= 0) return;
  page::Tone(frequency, toolkit::TicksToSeconds(ticks));
}

void BrowserDevice::Beep() { page::Beep(toolkit::kBeepFrequency, toolkit::kBeepSeconds); }

// Asked at each timed pause, so that the page's Hold pauses counts from the next pause on.
bool BrowserDevice::PausesHold() { return page::PausesHold(); }

void BrowserDevice::HandOver(std::string_view program, const toolkit::SharedState& state) {
  if (toolkit::FindProgram(set_, program) == nullptr) {
    page::Fail("The tutorial cannot go on: there is no program \"" + std::string(program) + "\" to start.");
  } else {
    // The same lower-case hexadecimal text as ZEWP_TUTORIAL_STATE carries on the terminal.
    page::HandOver(program, toolkit::EncodeState(state));
  }
  page::StopHere();
}

void BrowserDevice::EndProgram() {
  page::End();
  page::StopHere();
}

}  // namespace zewp::browser
