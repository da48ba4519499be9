// The pace of the lessons: the timed pause, the any-key wait and the end-lesson prompt.
#include <string>

#include "lesson.h"
#include "pause_time.h"

namespace zewp::toolkit {

void Lesson::TimedPause(int seconds) {
  if (console_.device().PausesHold()) {
    HeldPause();
    return;
  }
  // A 32-bit product of two 16-bit values cannot overflow.
  const long length = static_cast<long>(seconds) * state_.PacingFactor;
  // Time spent in the end-lesson prompt counts.
  PauseTime time(console_);
  for (;;) {
    const ClockTime now = time.Look();
    // While the time is not up, wait for a key or the next clock second; once it is up, the
    // keyboard is still looked at once.
    const bool time_is_up = time.seconds() >= length;
    const std::optional<Key> key = time_is_up ? console_.PollKey() : console_.WaitKeyOrNextSecond(now);
    if (key == keys::kSpace) return;
    if (key == keys::kEscape) ConfirmEndLesson();
    if (time_is_up) return;
  }
}

// A learner who listens to the screen may need longer than the lesson gives: the pause then waits
// for Space as a timed one does, with Escape and the dropped keys as in any pause, and no clock.
void Lesson::HeldPause() {
  for (;;) {
    // Said at every wait of the pause: after No at the end-lesson prompt, after a key that does
    // not end it.
    console_.PauseHolds();
    const Key key = console_.WaitKey();
    if (key == keys::kSpace) return;
    if (key == keys::kEscape) ConfirmEndLesson();
  }
}

void Lesson::WaitAnyKey() {
  if (console_.WaitKey() == keys::kEscape) ConfirmEndLesson();
}

void Lesson::ConfirmEndLesson() {
  Locate(1, 50);
  console_.PrintLine(kEndLessonMessage);
  for (;;) {
    const Key answer = Key::Char(console_.WaitChar());
    if (answer == keys::kEscape) {
      Locate(1, 50);
      console_.PrintText(std::string(kEndLessonMessage.size(), ' '));
      Locate(1, 1);
      console_.PrintLine(std::string(program_.end_lesson.blanks_on_no, ' '));
      return;
    }
    if (answer == keys::kPlus || answer == keys::kReturn) {
      console_.ClearScreen();
      if (!program_.end_lesson.yes_hands_over_to.empty()) HandOver(program_.end_lesson.yes_hands_over_to);
      console_.EndProgram();
    }
    Locate(1, 1);
    console_.PrintText(kEndLessonHint);
    console_.Beep();
  }
}

}  // namespace zewp::toolkit
