// What a listener hears: a view of the screen beside the canvas and the terminal's bytes. Once the
// screen has settled (the lesson waits for the learner), what is new on it since it was last said
// (announcement.h), after the device's events in words, with a held pause's words last; and the
// end. It knows no lesson: the console feeds it the keys read and the sounds made.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "announcement.h"
#include "toolkit/key.h"
#include "toolkit/text_screen.h"

namespace zewp::toolkit::speech {

inline constexpr std::string_view kWrongKeyWords = "Wrong key.";
inline constexpr std::string_view kRefusedKeyWords = "Key refused.";
// A held pause ends only at Space, and nothing on the screen says so.
inline constexpr std::string_view kHeldPauseWords = "Press Space to go on.";
inline constexpr std::string_view kEndWords = "The tutorial has ended.";

class SpeechView {
 public:
  // A key the learner pressed: what it typed is not said back.
  void Pressed(Key key);
  // The wrong-key tone sounded; the console's beep refused a key.
  void WrongKey() { since_.happened.push_back(kWrongKeyWords); }
  void KeyRefused() { since_.happened.push_back(kRefusedKeyWords); }
  // The lesson waits in a pause that only Space ends.
  void PauseHolds() { pause_held_ = true; }

  // Of the settled screen: what the typing since wrote on it, which is not said but a device that
  // writes the speech as text shows; and what to say (UTF-8 lines). Either is empty for nothing.
  // From then on it is the screen said.
  struct Said {
    std::string echo;
    std::string words;
  };
  Said Settled(const TextScreen& screen);
  // Where the listener's attention is on the screen last settled: where the words said last took
  // it (the item just selected, the instruction said last), and where they said nothing of the
  // screen (the echo of typing, a wrong key), still where it was; where they said the screen's
  // text but pointed nowhere, the screen's own focus (focus.h).
  CellPlace focus() const { return focus_; }

 private:
  std::optional<TextScreen> said_;  // none: a blank screen
  SinceSaid since_;
  bool pause_held_ = false;
  CellPlace focus_;
};

}  // namespace zewp::toolkit::speech
