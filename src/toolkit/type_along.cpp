#include <string>

#include "lesson.h"

namespace zewp::toolkit {

bool Lesson::TypeAlong(std::string_view text) {
  const bool beep_mode = HasBeepMarker(text);
  // Our own copy: the length is fixed before the first key is read.
  const std::string prepared(beep_mode ? WithoutBeepMarker(text) : text);
  if (!beep_mode) wrong_key_ = 0;

  for (const char expected : prepared) {
    for (;;) {
      const Key typed = Key::Char(console_.WaitChar());
      // Without the marker Return always ends the typing, even where it is the expected character.
      if (!beep_mode && typed == keys::kReturn) {
        wrong_key_ = 1;
        return false;
      }
      if (typed == Key::Char(expected)) {
        console_.PrintText(std::string(1, expected));
        break;
      }
      if (!beep_mode) {
        wrong_key_ = 1;  // the expected character counts as done
        break;
      }
      console_.WrongKeyTone();
    }
  }
  return wrong_key_ == 0;
}

}  // namespace zewp::toolkit
