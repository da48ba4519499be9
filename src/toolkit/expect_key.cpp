#include "key_spec.h"
#include "lesson.h"

namespace zewp::toolkit {
namespace {

constexpr unsigned char kReturn = 13;

bool Matches(const KeySpec& spec, const Key& key) {
  if (key.empty() || static_cast<long long>(key.size()) != spec.length) return false;
  const auto last = static_cast<unsigned char>(key.back());
  return last == spec.code || (spec.accepts_return && last == kReturn);
}

}  // namespace

void Lesson::ExpectKey(std::string_view key_spec) {
  const KeySpec spec = ReadKeySpec(key_spec);
  if (!spec.beep_mode) WrongKey = 0;

  for (int press = 0; press < spec.count; ++press) {  // a count below 1 reads no key
    for (;;) {
      LastKey = console_.WaitKey();
      if (Matches(spec, LastKey)) break;
      if (!spec.beep_mode) {
        WrongKey = 1;  // the wrong key still counts as this press
        break;
      }
      console_.Tone(kWrongKeyFrequency, kWrongKeyTicks);
    }
  }
}

}  // namespace zewp::toolkit
