#include <string>

#include "key_spec.h"
#include "lesson.h"

namespace zewp::toolkit {
namespace {

constexpr char kReturn = 13;

}  // namespace

void Lesson::TypeAlong(std::string_view text) {
  const bool beep_mode = HasBeepMarker(text);
  // Our own copy: the length is fixed before the first key is read.
  const std::string prepared(beep_mode ? WithoutBeepMarker(text) : text);
  if (!beep_mode) WrongKey = 0;

  for (const char expected : prepared) {
    for (;;) {
      const char typed = console_.WaitChar();
      // Without the marker Return always ends the typing, even where it is the expected character.
      if (!beep_mode && typed == kReturn) {
        WrongKey = 1;
        return;
      }
      if (typed == expected) {
        console_.PrintText(std::string(1, typed));
        break;
      }
      if (!beep_mode) {
        WrongKey = 1;  // the expected character counts as done
        break;
      }
      console_.Tone(kWrongKeyFrequency, kWrongKeyTicks);
    }
  }
}

}  // namespace zewp::toolkit
