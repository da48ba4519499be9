#include "console.h"

#include <cstdlib>

#include "pc_speaker.h"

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

void Console::Settle() {
  const speech::SpeechView::Said said = speech_.Settled(screen_);
  screen_.set_focus(speech_.focus());
  device_.Show(screen_);
  if (!said.echo.empty()) device_.EchoTyping(said.echo);
  if (!said.words.empty()) device_.Announce(said.words);
}

std::optional<Key> Console::Read(std::optional<Milliseconds> deadline) {
  const std::optional<Key> key = device_.ReadKey(deadline);
  if (key) speech_.Pressed(*key);
  return key;
}

std::optional<Key> Console::PollKey() {
  device_.Show(screen_);
  return Read(device_.Now());
}

std::optional<Key> Console::WaitKeyOrNextSecond(ClockTime now) {
  Settle();
  return Read(device_.Now() + now.UntilNextSecond());
}

Key Console::WaitKey() {
  Settle();
  for (;;) {
    if (const std::optional<Key> key = Read(std::nullopt)) return *key;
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

void Console::WrongKeyTone() {
  Tone(kWrongKeyFrequency, kWrongKeyTicks);
  speech_.WrongKey();
}

void Console::Beep() {
  device_.Show(screen_);
  device_.Beep();
  speech_.KeyRefused();
}

bool Console::DisplayIsMonochrome() { return device_.DisplayIsMonochrome(); }

void Console::HandOver(std::string_view program, const SharedState& state) {
  device_.Show(screen_);
  device_.HandOver(program, state);
  std::abort();  // a device whose hand-over returns has broken its contract
}

void Console::EndProgram() {
  device_.Show(screen_);
  device_.Announce(speech::kEndWords);
  device_.EndProgram();
  std::abort();
}

}  // namespace zewp::toolkit
