#include "programs/lesson_length.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>

#include "programs/lesson_one_walk.h"
#include "programs/program_names.h"
#include "programs/program_table.h"
#include "toolkit/device.h"
#include "toolkit/lesson.h"

namespace zewp::programs {
namespace {

using toolkit::Key;
using toolkit::Milliseconds;
using toolkit::TextScreen;

// A word of the screen where it stands: row, first column, its letters.
using PlacedWord = std::tuple<int, int, std::string>;

bool IsWordCharacter(std::uint8_t ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '\'';
}

std::set<PlacedWord> WordsOf(const TextScreen& screen) {
  std::set<PlacedWord> words;
  for (int row = 1; row <= toolkit::kScreenRows; ++row) {
    std::string word;
    for (int column = 1; column <= toolkit::kScreenColumns + 1; ++column) {
      const std::uint8_t ch = column <= toolkit::kScreenColumns ? screen.at(row, column).character : ' ';
      if (IsWordCharacter(ch)) {
        word += static_cast<char>(ch);
        continue;
      }
      if (std::any_of(word.begin(), word.end(), [](char c) { return c != '\''; })) {
        words.emplace(row, column - static_cast<int>(word.size()), word);
      }
      word.clear();
    }
  }
  return words;
}

Milliseconds ToMilliseconds(double seconds) { return std::llround(seconds * 1000); }

// Thrown through the script to unwind it at the hand-over or the end.
struct PartEnded {
  std::string next;  // empty: the program ended
};

// The learner: the walk's keys, each pressed at a wait for a key once the new words are read and
// the key is decided on; a timed wait runs to its deadline. Typing ahead instead, it presses each
// key at once, whatever waits, and notes the keys that a timed wait takes: those only cut a pause
// short, and the paced learner, who lets the pauses run, leaves them out.
class PacedLearner : public toolkit::Device {
 public:
  PacedLearner(std::vector<Key> keys, const LearnerPace* pace) : keys_(std::move(keys)), pace_(pace) {}

  const std::vector<bool>& taken_by_a_pause() const { return taken_by_a_pause_; }
  bool keys_left() const { return next_ < keys_.size(); }
  Milliseconds paused() const { return paused_; }
  int words() const { return words_; }

  void Show(const TextScreen& screen) override { shown_ = screen; }
  // The pace counts the words new on the screen, as a sighted learner reads them.
  void Announce(std::string_view) override {}
  void EchoTyping(std::string_view) override {}

  std::optional<Key> ReadKey(std::optional<Milliseconds> deadline) override {
    if (pace_ == nullptr) {
      if (!keys_left()) throw std::logic_error("the program waits for a key that the walk does not give");
      taken_by_a_pause_.push_back(deadline.has_value());
      return keys_[next_++];
    }
    const int words = WordsNewOnScreen(seen_, shown_);
    words_ += words;
    unread_ += ToMilliseconds(words * 60.0 / pace_->words_a_minute);
    seen_ = shown_;
    if (deadline) {
      // The pause is time to read.
      const Milliseconds waited = std::max<Milliseconds>(*deadline - now_, 0);
      now_ += waited;
      paused_ += waited;
      unread_ = std::max<Milliseconds>(unread_ - waited, 0);
      return std::nullopt;
    }
    if (!keys_left()) throw std::logic_error("the program waits for a key that the walk does not give");
    now_ += unread_ + ToMilliseconds(pace_->deciding_seconds + pace_->pressing_seconds);
    unread_ = 0;
    return keys_[next_++];
  }
  Milliseconds Now() override { return now_; }
  toolkit::ClockTime TimeOfDay() override { return toolkit::Later(toolkit::ClockTime::At(10, 0, 0), now_); }
  void Tone(int, int) override {}
  void Beep() override {}
  bool DisplayIsMonochrome() override { return false; }
  bool PausesHold() override { return false; }
  [[noreturn]] void HandOver(std::string_view program, const toolkit::SharedState&) override {
    throw PartEnded{std::string(program)};
  }
  [[noreturn]] void EndProgram() override { throw PartEnded{}; }

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
  const LearnerPace* pace_;  // nullptr: typing ahead
  std::vector<bool> taken_by_a_pause_;
  TextScreen shown_;
  TextScreen seen_;
  Milliseconds now_ = 0;
  Milliseconds unread_ = 0;
  Milliseconds paused_ = 0;
  int words_ = 0;
};

// The part's program played on the learner from its start-up to its hand-over, which must be the
// walk's.
void Play(const Walk& part, PacedLearner& learner) {
  toolkit::Lesson lesson(learner, BlockArrivingAt(part), ProgramNamed(part.program));
  try {
    toolkit::PlayProgram(lesson.program(), lesson);
  } catch (const PartEnded& ended) {
    if (ended.next != part.hands_over_to || learner.keys_left()) {
      throw std::logic_error("the paced walk of " + std::string(part.program) + " does not end as the walk does");
    }
  }
}

PartLength Measure(const Walk& part, const LearnerPace& pace) {
  std::vector<Key> keys;
  for (const WalkStep& step : part.steps) keys.push_back(step.key);
  PacedLearner typing_ahead(keys, nullptr);
  Play(part, typing_ahead);
  std::vector<Key> pressed;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!typing_ahead.taken_by_a_pause()[i]) pressed.push_back(keys[i]);
  }
  PacedLearner learner(pressed, &pace);
  Play(part, learner);
  return {part.program, static_cast<double>(learner.Now()) / 1000, static_cast<double>(learner.paused()) / 1000,
          learner.words(), static_cast<int>(pressed.size())};
}

}  // namespace

std::vector<PartLength> LessonLengthFrom(std::string_view program, const LearnerPace& pace) {
  const std::span<const Walk> walk = LessonOneWalks();
  const Walk* first = &WalkPart(program);
  std::vector<PartLength> parts;
  for (const Walk* part = first; part != walk.data() + walk.size() && part->program != names::kMenu; ++part) {
    parts.push_back(Measure(*part, pace));
  }
  return parts;
}

int WordsNewOnScreen(const TextScreen& seen, const TextScreen& now) {
  const std::set<PlacedWord> before = WordsOf(seen);
  int count = 0;
  for (const PlacedWord& word : WordsOf(now)) count += before.contains(word) ? 0 : 1;
  return count;
}

double TotalSeconds(std::span<const PartLength> parts) {
  double seconds = 0;
  for (const PartLength& part : parts) seconds += part.seconds;
  return seconds;
}

std::string RoundedLength(double seconds) {
  const long minutes = std::lround(seconds / 60);
  return "about " + std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
}

}  // namespace zewp::programs
