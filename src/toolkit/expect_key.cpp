#include "lesson.h"

namespace zewp::toolkit {
namespace {

bool Matches(const KeySpec& wanted, Key key) {
  if (key.length() != wanted.length) return false;
  return key.last_code() == wanted.code || (wanted.accepts_return && key == keys::kReturn);
}

}  // namespace

KeyAnswer Lesson::ExpectKey(const KeySpec& wanted) {
  if (!wanted.beep_mode) wrong_key_ = 0;

  for (int press = 0; press < wanted.count; ++press) {  // a count below 1 reads no key
    for (;;) {
      last_key_ = console_.WaitKey();
      if (Matches(wanted, last_key_)) break;
      if (!wanted.beep_mode) {
        wrong_key_ = 1;  // the wrong key still counts as this press
        break;
      }
      console_.WrongKeyTone();
    }
  }
  return KeyAnswer{wrong_key_ == 0, last_key_};
}

}  // namespace zewp::toolkit
