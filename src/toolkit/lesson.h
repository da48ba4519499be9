// One running program of the set: its console, its copy of the shared state block, and the
// variables every program owns (WrongKey, LastKey, the requested colour pair, the end-lesson
// settings). Nothing is global: two lessons never see each other's state.
#pragma once

#include <string>
#include <string_view>

#include "console.h"
#include "shared_state.h"

namespace zewp::toolkit {

// What Yes in the end-lesson prompt does, and how many blanks No prints at row 1, column 1.
struct EndLessonSettings {
  enum class YesAction { kHandOverToMenu, kEndProgram };
  YesAction yes = YesAction::kEndProgram;
  int blanks_on_no = 39;
};

inline constexpr EndLessonSettings kLsn1xEndLesson{EndLessonSettings::YesAction::kEndProgram, 39};
inline constexpr EndLessonSettings kLsn1bEndLesson{EndLessonSettings::YesAction::kHandOverToMenu, 37};

inline constexpr std::string_view kEndLessonMessage = "Do you want to end this lesson?";
inline constexpr std::string_view kEndLessonHint = "Return or Execute = Yes, Escape = No";

// The wrong-key tone: 220 Hz for 2 clock ticks.
inline constexpr int kWrongKeyFrequency = 220;
inline constexpr int kWrongKeyTicks = 2;

class Lesson {
 public:
  Lesson(Device& device, SharedState state, EndLessonSettings settings = {});

  Console& console() { return console_; }
  TextScreen& screen() { return console_.screen(); }
  SharedState& state() { return state_; }
  const EndLessonSettings& end_lesson_settings() const { return settings_; }

  // The colour routine: the requested pair unchanged when ColorMonitor and ColorAdapter are
  // both 1, otherwise mapped for a display without colour.
  void SetColor(int foreground, int background);

  // Waits the pause length times PacingFactor seconds; Space ends it, Escape asks to end the lesson.
  void TimedPause(int seconds);
  // Waits for one key; Escape asks to end the lesson.
  void WaitAnyKey();
  // "Do you want to end this lesson?" on row 1: returns on No, ends the program on Yes.
  void ConfirmEndLesson();

  // Waits for the key a key spec names (" 2,77", " 1,43\B" ...).
  void ExpectKey(std::string_view key_spec);
  // Has the learner type a text (code page 437), echoing each right character at the cursor.
  void TypeAlong(std::string_view text);

  // Script shorthands for the console: place the cursor; print without and with a line end.
  void Locate(int row, int column);
  void Print(std::string_view text) { console_.PrintText(text); }
  void PrintLine(std::string_view text = {}) { console_.PrintLine(text); }

  // Program-wide variables of the key checkers.
  int WrongKey = 0;
  Key LastKey;
  // The requested colour pair as a script last set it.
  int requested_foreground = 0;
  int requested_background = 0;

 private:
  Console console_;
  SharedState state_;
  EndLessonSettings settings_;
};

}  // namespace zewp::toolkit
