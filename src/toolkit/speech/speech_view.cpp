#include "speech_view.h"

#include "focus.h"
#include "toolkit/cp437.h"

namespace zewp::toolkit::speech {

void SpeechView::Pressed(Key key) {
  if (key == keys::kBackspace) {
    since_.typed.erased = true;
  } else if (!key.extended() && key.character >= 0x20 && key.character != 0x7F) {
    since_.typed.characters += kCp437ToUnicode[key.character];
  }
}

SpeechView::Said SpeechView::Settled(const TextScreen& screen) {
  const bool nothing_since = since_.typed.empty() && since_.happened.empty() && !pause_held_;
  if (nothing_since && said_ && *said_ == screen) return {};
  const Announced announced = Announcement(said_ ? &*said_ : nullptr, screen, since_);
  if (announced.focus) {
    focus_ = *announced.focus;
  } else if (announced.text_said || !said_) {
    focus_ = FocusOf(screen);
  }
  Said said{announced.echo, announced.words};
  if (pause_held_) said.words += (said.words.empty() ? "" : "\n") + std::string(kHeldPauseWords);
  said_ = screen;
  since_ = {};
  pause_held_ = false;
  return said;
}

}  // namespace zewp::toolkit::speech
