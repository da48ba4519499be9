// What the scene tests of LSN1B share: a lesson on the scripted device with the block the scenes
// see, key lists, the rows of the simulated directory and of the note box, and the checks of them.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "programs/program_table.h"
#include "scripted/scripted_device.h"
#include "support/screen_expect.h"
#include "support/test_keys.h"
#include "toolkit/lesson.h"

namespace zewp::lesson1b {

// The block of a scene test: in colour or monochrome, every pause at its plain length.
inline toolkit::SharedState SceneState(bool color = true) {
  toolkit::SharedState state;
  state.PacingFactor = 1;
  state.ColorMonitor = color ? 1 : 0;
  state.ColorAdapter = color ? 1 : 0;
  return state;
}

// A lesson with LSN1B's end-lesson prompt on a scripted device (or one derived from it), kept
// for the test to read after the script stopped.
template <class Device = scripted::ScriptedDevice>
struct SceneLesson {
  explicit SceneLesson(const toolkit::SharedState& state = SceneState())
      : lesson(device, state, programs::ProgramNamed("LSN1B")) {}

  // Queues the keys, then plays the script until it returns, hands over, ends or waits for a key.
  scripted::Stop Play(const testing::KeyList& keys, const std::function<void(toolkit::Lesson&)>& script) {
    for (const toolkit::Key key : keys) device.Press(key);
    return scripted::RunScript(lesson, script);
  }
  const toolkit::TextScreen& screen() { return lesson.screen(); }

  Device device;  // before the lesson, which is built on it
  toolkit::Lesson lesson;
};

// The key lists one after another.
inline testing::KeyList Keys(std::initializer_list<testing::KeyList> parts) {
  testing::KeyList all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
using testing::Typed;

// The longest name the name entry takes.
inline const std::string kThirtyCharacterName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";

// Rows of the Document Directory and the Main Menu.
inline const std::string kTitle = " 3:00pm   10-3-86                ZU RUZE VERADIDAZU      Version 1.3a (9/30/86)";
inline const std::string kStatus = "CURRENT FOLDER: INITIAL DOCUMENT FOLDER              CURRENT DRAWER: B";
inline const std::string kHeadings = "         Document Name               Pages  Last Date  Time   Create Date  Time";
inline const std::string kStandardRow =
    "Standard Document                      1     10-3-86   3:00p    10-1-86   3:00p";
inline const std::string kRule = "───────────────────────────────────────────────────────────────────────────────";
inline const std::string kBar = " Edit  Print  Create  Delete  Copy  Rename  Move  Archive  Folder  Utilities";

// The note box, its frame in columns 10 to 68.
inline const std::string kBoxTop = "         ╔═════════════════════════════════════════════════════════╗";
inline const std::string kBoxBottom = "         ╚═════════════════════════════════════════════════════════╝";
inline const std::string kBoxBottomWithPrompt = "         ╚═══════════════Press any key to continue.════════════════╝";

// One inner row of the note box with a note line from a column.
inline std::string BoxLine(const std::string& text = "", int column = 13) {
  std::string inside = std::string(static_cast<std::size_t>(column - 11), ' ') + text;
  inside.resize(57, ' ');
  return "         ║" + inside + "║";
}

// Each row strictly between top and bottom still has the box's sides: no note ran over them.
inline void ExpectBoxSides(const toolkit::TextScreen& screen, int top, int bottom) {
  for (int row = top + 1; row < bottom; ++row) {
    ExpectText(screen, row, 10, "║");
    ExpectText(screen, row, 68, "║");
  }
}

// "RETURN (◄─┘) or EXECUTE (+)" from the column: both key caps in yellow, the "or" in note colour.
inline void ExpectReturnOrExecuteColors(const toolkit::TextScreen& screen, int row, int column) {
  ExpectColors(screen, row, column, 12, 14, 0);
  ExpectColors(screen, row, column + 12, 4, 3, 0);
  ExpectColors(screen, row, column + 16, 11, 14, 0);
}

}  // namespace zewp::lesson1b
