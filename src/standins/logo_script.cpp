#include "logo_script.h"

#include "card_painting.h"
#include "toolkit/painting.h"
#include "toolkit/pause_time.h"

namespace zewp::standins {
namespace {

using namespace toolkit::colors;

constexpr int kTitleCardSeconds = 3;

void PaintTitleCard(toolkit::Lesson& lesson) {
  lesson.SetColor(kCyan, kBlack);
  toolkit::PaintDoubleBox(lesson, 6, 17, 17, 64);
  lesson.SetColor(kLightCyan, kBlack);
  PrintCentred(lesson, 9, "Z E W P");
  PrintCentred(lesson, 11, "T U T O R I A L");
  lesson.SetColor(kCyan, kBlack);
  PrintCentred(lesson, 14, "Learn the word processor at the keyboard,");
  PrintCentred(lesson, 15, "one key at a time.");
}

// The card is not a lesson: any key, Escape included, only cuts it short. Where the learner holds
// the pauses to listen, the card waits for that key as a held pause waits, and says so as one does.
void ShowTitleCard(toolkit::Lesson& lesson) {
  toolkit::Console& console = lesson.console();
  if (console.device().PausesHold()) {
    console.PauseHolds();
    console.WaitKey();
    return;
  }
  toolkit::PauseTime time(console);
  for (;;) {
    const toolkit::ClockTime now = time.Look();
    if (time.seconds() >= kTitleCardSeconds) return;
    if (console.WaitKeyOrNextSecond(now)) return;
  }
}

}  // namespace

void PlayLogo(toolkit::Lesson& lesson) {
  PaintTitleCard(lesson);
  ShowTitleCard(lesson);
  lesson.HandOverToNext();
}

}  // namespace zewp::standins
