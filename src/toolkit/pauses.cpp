// The pace of the lessons: the timed pause, the any-key wait and the end-lesson prompt.
#include <string>

#include "lesson.h"

namespace zewp::toolkit {
namespace {

constexpr char kSpace = ' ';
constexpr char kEscape = 27;
constexpr char kReturn = 13;

int SecondsOf(const std::string& time) { return std::stoi(time.substr(time.size() - 2)); }
std::string MinutesOf(const std::string& time) { return time.substr(3, 2); }

}  // namespace

void Lesson::TimedPause(int seconds) {
  const std::string start = console_.TimeOfDay();
  const int start_seconds = SecondsOf(start);
  // A 32-bit product of two 16-bit values cannot overflow.
  const long length = static_cast<long>(seconds) * state_.PacingFactor;
  int count = -999;
  for (;;) {
    if (count - start_seconds >= length) return;
    const std::string now = console_.TimeOfDay();
    count = SecondsOf(now) + (MinutesOf(now) != MinutesOf(start) ? 60 : 0);
    // While the time is not up, wait for a key or the next second instead of polling in a loop;
    // once it is up, the keyboard is still looked at once, as a poll would.
    Key key = count - start_seconds >= length ? console_.PollKey() : console_.WaitKeyOrNextSecond();
    if (key.empty()) continue;
    if (key[0] == kSpace) return;
    if (key[0] == kEscape) ConfirmEndLesson();
  }
}

void Lesson::WaitAnyKey() {
  if (console_.WaitChar() == kEscape) ConfirmEndLesson();
}

void Lesson::ConfirmEndLesson() {
  Locate(1, 50);
  console_.PrintLine(kEndLessonMessage);
  for (;;) {
    const char answer = console_.WaitChar();
    if (answer == kEscape) {
      Locate(1, 50);
      console_.PrintText(std::string(kEndLessonMessage.size(), ' '));
      Locate(1, 1);
      console_.PrintLine(std::string(settings_.blanks_on_no, ' '));
      return;
    }
    if (answer == '+' || answer == kReturn) {
      console_.ClearScreen();
      if (settings_.yes == EndLessonSettings::YesAction::kHandOverToMenu) console_.HandOver("menu", state_);
      console_.EndProgram();
    }
    Locate(1, 1);
    console_.PrintText(kEndLessonHint);
    console_.Beep();
  }
}

}  // namespace zewp::toolkit
