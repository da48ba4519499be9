// How long Lesson One takes a learner, measured on the walk of the set at the lesson's own pace.
// A learner presses the walk's keys but lets every timed pause run to its end, reads every word
// that is new on the screen, and takes a while to decide on each key and to press it. The clock
// is a virtual one, so the timed pauses last exactly what they last in the lesson; the reading
// and the keys are paced by the figures of LearnerPace, each from a published measure. The
// Tutorial Directory's "about N minutes" is this, rounded.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/text_screen.h"

namespace zewp::programs {

struct LearnerPace {
  // Reading: the average silent reading rate of adults for English non-fiction, from a review of
  // 190 studies (2019).
  double words_a_minute = 238;
  // Each key, as the keystroke-level model of user performance times it: mental preparation (M),
  // then the keystroke of a typist unfamiliar with the keyboard (K).
  double deciding_seconds = 1.35;
  double pressing_seconds = 1.20;
};

// One program's stay in the walk, as the paced learner spends it.
struct PartLength {
  std::string_view program;
  double seconds = 0;         // from its first screen to its hand-over
  double paused_seconds = 0;  // of which the timed pauses, while the learner reads
  int words = 0;              // new on the screen, all read
  int keys = 0;               // pressed; the walk's keys that only cut a pause short are not
};

// The parts of the walk that a learner goes through when the Tutorial Directory starts that
// program: from its first part up to the hand-over back to the directory. Throws
// std::invalid_argument for a program the walk does not reach, and std::logic_error when the
// paced learner leaves the walk (a key that the walk does not give, a hand-over it does not name).
std::vector<PartLength> LessonLengthFrom(std::string_view program, const LearnerPace& pace = {});

double TotalSeconds(std::span<const PartLength> parts);

// The words on the screen now that were not where they stand when the learner last looked: a
// note put up, a message changed, a letter the learner typed. A word is a run of letters, digits
// and apostrophes on one row; a change of colours alone shows no new word.
int WordsNewOnScreen(const toolkit::TextScreen& seen, const toolkit::TextScreen& now);

// The figure a learner is told: "about N minutes", N the whole minutes nearest to the seconds.
std::string RoundedLength(double seconds);

}  // namespace zewp::programs
