// What the LSN1X scene tests share: the program run on the scripted device for each kind of
// display, and a check of the colours that a learner sees on a whole screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson1x/scenes.h"
#include "programs/lesson_one_walk.h"
#include "programs/program_table.h"
#include "scripted/scripted_device.h"
#include "support/screen_expect.h"
#include "support/test_keys.h"
#include "toolkit/lesson.h"

namespace zewp::lesson1x {

using scripted::ScriptedDevice;
using scripted::Stop;
using toolkit::Key;
using toolkit::SharedState;
using toolkit::TextScreen;

// The display LSN1X finds and what the learner told tutor about the monitor.
struct Display {
  const char* name;
  bool monochrome;
  int color_monitor;
  bool shows_colors;  // both switches end up 1
};
inline const Display kColorDisplay{"colour display, colour monitor", false, 1, true};
inline const Display kMonochromeDisplay{"monochrome display", true, 1, false};
inline const Display kNoColorMonitor{"colour display, ColorMonitor 0", false, 0, false};
inline const std::vector<Display> kDisplays = {kColorDisplay, kMonochromeDisplay, kNoColorMonitor};

// The block as logo passes it after tutor: nothing of LSN1X in it yet.
inline SharedState BlockFromLogo(const Display& display) {
  SharedState state;
  state.ProgramName = "logo";
  state.ColorMonitor = static_cast<std::int16_t>(display.color_monitor);
  state.TutorFlag = 1;
  return state;
}

// LSN1X from its start-up on, with the keys the test gives.
struct Lsn1xRun {
  explicit Lsn1xRun(const Display& display = kColorDisplay) : Lsn1xRun(display, BlockFromLogo(display)) {}
  Lsn1xRun(const Display& display, SharedState arriving)
      : lesson((device.set_monochrome(display.monochrome), device), std::move(arriving),
               programs::ProgramNamed("LSN1X")) {}
  // The lesson holds the device by reference.
  Lsn1xRun(const Lsn1xRun&) = delete;
  Lsn1xRun& operator=(const Lsn1xRun&) = delete;

  // The program as a terminal plays it: its start-up, then its screens.
  Stop Play() {
    return scripted::RunScript(lesson, [](toolkit::Lesson& l) { toolkit::PlayProgram(l.program(), l); });
  }
  const TextScreen& screen() { return lesson.screen(); }

  ScriptedDevice device;
  toolkit::Lesson lesson;
};

// The title and the recap passed at once: a key, five Spaces for the pauses, a key.
inline std::span<const scripted::WalkStep> ThroughTheOpeningScreens() {
  return programs::WalkUntil("LSN1X", "1. Type cd\\zewp");
}

// A run of cells in one colour, by the letter of a legend.
struct ColorRun {
  int row;
  int column;
  int length;
  char letter;
};
struct Legend {
  char letter;
  int foreground;
  int background;
};

// The letters of the lesson's colours as the console shows them, on each kind of display.
inline const std::vector<Legend> kColorLegend = {{'c', 3, 0}, {'w', 15, 0}, {'y', 14, 0}, {'l', 11, 0}, {'n', 7, 0}};
inline const std::vector<Legend> kMonochromeLegend = {
    {'c', 7, 0}, {'w', 15, 0}, {'y', 15, 0}, {'l', 15, 0}, {'n', 7, 0}};
inline const std::vector<Legend>& LegendFor(const Display& display) {
  return display.shows_colors ? kColorLegend : kMonochromeLegend;
}

// Every cell of a run has its colour exactly; every other cell shows nothing (a blank on black).
inline ::testing::AssertionResult ColorsSeenAre(const TextScreen& screen, const std::vector<ColorRun>& runs,
                                                const std::vector<Legend>& legend) {
  std::string differences;
  std::vector<int> covered(toolkit::kScreenRows * toolkit::kScreenColumns, 0);
  for (const ColorRun& run : runs) {
    const Legend* entry = nullptr;
    for (const Legend& l : legend) {
      if (l.letter == run.letter) entry = &l;
    }
    if (entry == nullptr) return ::testing::AssertionFailure() << "no legend entry for '" << run.letter << "'";
    const auto expected = toolkit::Attribute::From(entry->foreground, entry->background);
    for (int column = run.column; column < run.column + run.length; ++column) {
      covered[(run.row - 1) * toolkit::kScreenColumns + column - 1] = 1;
      const auto actual = screen.at(run.row, column).attribute;
      if (actual != expected) {
        differences += "row " + std::to_string(run.row) + ", column " + std::to_string(column) + ": " +
                       std::to_string(actual.value) + ", expected " + std::to_string(expected.value) + "\n";
      }
    }
  }
  for (int row = 1; row <= toolkit::kScreenRows; ++row) {
    for (int column = 1; column <= toolkit::kScreenColumns; ++column) {
      if (covered[(row - 1) * toolkit::kScreenColumns + column - 1]) continue;
      const toolkit::Cell& cell = screen.at(row, column);
      if (cell.character != ' ' || cell.attribute.background() != 0) {
        differences += "row " + std::to_string(row) + ", column " + std::to_string(column) + " shows something\n";
      }
    }
  }
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences << testing::Dump(screen);
}

}  // namespace zewp::lesson1x
