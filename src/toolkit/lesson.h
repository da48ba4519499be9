// One running program of the set: its console, its copy of the shared state block, its entry in
// the set's table, and the variables every program owns (WrongKey, LastKey, the requested colour
// pair). Nothing is global: two lessons never see each other's state.
#pragma once

#include <string>
#include <string_view>

#include "console.h"
#include "end_lesson_texts.h"
#include "key_spec.h"
#include "pc_speaker.h"
#include "program.h"
#include "shared_state.h"

namespace zewp::toolkit {

// A foreground and a background as a script asks SetColor for them.
struct ColorPair {
  int foreground;
  int background;
};

// The colours a monochrome monitor shows for those a script asks for.
ColorPair MonochromeMapping(int foreground, int background);

// What ExpectKey read: whether the last key was the one the key spec names, and that key.
struct KeyAnswer {
  bool named = false;
  Key key;
};

class Lesson {
 public:
  Lesson(Device& device, SharedState state, const Program& program);

  Console& console() { return console_; }
  TextScreen& screen() { return console_.screen(); }
  SharedState& state() { return state_; }
  const Program& program() const { return program_; }
  // The ProgramName of the block as it arrived: the program that handed over, if it said.
  const std::string& arrived_from() const { return arrived_from_; }

  // The colour routine: the requested pair unchanged when ColorMonitor and ColorAdapter are
  // both 1, otherwise mapped for a display without colour.
  void SetColor(int foreground, int background);
  void SetColor(ColorPair colors) { SetColor(colors.foreground, colors.background); }

  // Waits the pause length times PacingFactor seconds; Space ends it, Escape asks to end the lesson.
  // On a device whose pauses hold, only Space ends it.
  void TimedPause(int seconds);
  // Waits for one key; Escape asks to end the lesson.
  void WaitAnyKey();
  // "Do you want to end this lesson?" on row 1: returns on No, ends the program on Yes.
  void ConfirmEndLesson();

  // Waits for the key a key spec names (" 2,77", " 1,43\B" ...).
  KeyAnswer ExpectKey(KeySpecText key_spec) { return ExpectKey(ReadKeySpec(key_spec.text())); }
  KeyAnswer ExpectKey(const KeySpec& wanted);
  // Has the learner type a text (code page 437), echoing each right character at the cursor;
  // true when every key was the one named.
  bool TypeAlong(std::string_view text);

  // Script shorthands for the console: place the cursor; print without and with a line end.
  void Locate(int row, int column);
  void Print(std::string_view text) { console_.PrintText(text); }
  void PrintLine(std::string_view text = {}) { console_.PrintLine(text); }
  // Prints the item the selector now stands on, which a listener is told is selected.
  void PrintSelected(std::string_view text) { console_.PrintSelected(text); }

  // The program's hand-over at the end of its script, to the next program its entry names for
  // where the lesson arrived from.
  [[noreturn]] void HandOverToNext();
  [[noreturn]] void HandOver(std::string_view program) { console_.HandOver(program, state_); }

  // The program-wide variables of the key checkers.
  int WrongKey() const { return wrong_key_; }
  Key LastKey() const { return last_key_; }

 private:
  void HeldPause();

  Console console_;
  SharedState state_;
  const Program& program_;
  std::string arrived_from_;
  int wrong_key_ = 0;
  Key last_key_;
};

}  // namespace zewp::toolkit
