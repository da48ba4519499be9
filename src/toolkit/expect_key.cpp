#include "key_spec.h"
#include "lesson.h"

namespace zewp::toolkit {
namespace {

constexpr unsigned char kReturn = 13;

bool Matches(const KeySpec& wanted, const Key& key) {
  if (key.empty() || static_cast<long long>(key.size()) != wanted.length) return false;
  const auto last = static_cast<unsigned char>(key.back());
  return last == wanted.code || (wanted.accepts_return && last == kReturn);
}

}  // namespace

void Lesson::ExpectKey(std::string_view key_spec) {
  const KeySpec wanted = ReadKeySpec(key_spec);
  if (!wanted.beep_mode) WrongKey = 0;

  for (int press = 0; press < wanted.count; ++press) {  // a count below 1 reads no key
    for (;;) {
      LastKey = console_.WaitKey();
      if (Matches(wanted, LastKey)) break;
      if (!wanted.beep_mode) {
        WrongKey = 1;  // the wrong key still counts as this press
        break;
      }
      console_.Tone(kWrongKeyFrequency, kWrongKeyTicks);
    }
  }
}

}  // namespace zewp::toolkit
