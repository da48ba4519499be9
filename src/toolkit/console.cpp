#include "console.h"

#include <cstdlib>

namespace zewp::toolkit {

void Console::InitTextScreen() { SetTextColor(7, 0); }

void Console::ClearScreen() { screen_.Clear(); }

void Console::SetCursor(const CursorPlace& place) {
  screen_.MoveCursor(place.row.value_or(screen_.cursor_row()), place.column.value_or(screen_.cursor_column()));
  if (place.visible) screen_.set_cursor_visible(*place.visible);
  if (place.shape) screen_.set_cursor_shape(*place.shape);
}

void Console::SetTextColor(int foreground, int background) {
  screen_.set_attribute(Attribute::From(foreground, background));
}

void Console::PrintText(std::string_view text) { screen_.Print(text); }

void Console::PrintLine(std::string_view text) {
  screen_.Print(text);
  screen_.LineEnd();
}

std::optional<Key> Console::PollKey() {
  device_.Show(screen_);
  return device_.ReadKey(device_.Now());
}

std::optional<Key> Console::WaitKeyOrNextSecond(ClockTime now) {
  device_.Show(screen_);
  return device_.ReadKey(device_.Now() + now.UntilNextSecond());
}

Key Console::WaitKey() {
  device_.Show(screen_);
  for (;;) {
    if (const std::optional<Key> key = device_.ReadKey(std::nullopt)) return *key;
  }
}

char Console::WaitChar() { return static_cast<char>(WaitKey().character); }

std::string Console::ReadLine(std::string_view prompt) {
  screen_.Print(prompt);
  screen_.Print("? ");
  // The answer is typed with the cursor showing, as at the DOS prompt.
  const bool was_visible = screen_.cursor_visible();
  const CursorShape old_shape = screen_.cursor_shape();
  screen_.set_cursor_visible(true);
  screen_.set_cursor_shape(kAnswerCursor);

  std::string answer;
  for (;;) {
    const Key key = WaitKey();
    if (key == keys::kReturn) break;
    if (key == keys::kBackspace) {
      if (!answer.empty()) {
        answer.pop_back();
        screen_.MoveCursor(screen_.cursor_row(), screen_.cursor_column() - 1);
        screen_.at(screen_.cursor_row(), screen_.cursor_column()) = Cell{' ', screen_.attribute()};
      }
      continue;
    }
    // Only printable characters are typed, and only while they fit on the row.
    if (key.extended() || key.character < 32 || key.character == 127) continue;
    if (screen_.cursor_column() >= kScreenColumns) continue;
    const std::string typed(1, static_cast<char>(key.character));
    answer += typed;
    screen_.Print(typed);
  }
  screen_.LineEnd();
  screen_.set_cursor_visible(was_visible);
  screen_.set_cursor_shape(old_shape);
  return answer;
}

void Console::Tone(int frequency, int ticks) {
  device_.Show(screen_);
  device_.Tone(frequency, ticks);
}

void Console::Beep() {
  device_.Show(screen_);
  device_.Beep();
}

bool Console::DisplayIsMonochrome() { return device_.DisplayIsMonochrome(); }

void Console::HandOver(std::string_view program, const SharedState& state) {
  device_.Show(screen_);
  device_.HandOver(program, state);
  std::abort();  // a device whose hand-over returns has broken its contract
}

void Console::EndProgram() {
  device_.Show(screen_);
  device_.EndProgram();
  std::abort();
}

}  // namespace zewp::toolkit
