// The walk of Lesson One through the whole set, as data: tutor (answered y), logo, menu (Lesson
// One chosen), LSN1X, logo, LSN1B, menu and out. Each part is one program's stay: the screen it
// waits at first, the keys a learner presses with what the screen shows after each, and the
// hand-over with the fields of the state block it sets. The learner cuts every timed pause short
// with Space, types every command right the first time, tours the whole Main Menu once, names the
// document "demo" and types "Ann" on the editing screen. The scene tests, the end-to-end tests,
// the bench, the pictures and the browser tests all play this one walk.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "scripted/walk_step.h"
#include "toolkit/key.h"
#include "toolkit/shared_state.h"

namespace zewp::programs {

using scripted::WalkStep;

// A row of the screen and a text it shows (UTF-8).
struct ScreenMark {
  int row;
  std::string_view shows;
};

// A 16-bit field of the state block and the value a hand-over leaves in it.
struct BlockField {
  std::int16_t toolkit::SharedState::*field;
  std::int16_t value;
};

struct Walk {
  std::string_view program;
  ScreenMark arrival;  // the screen at the program's first wait for a key
  std::span<const WalkStep> steps;
  std::string_view hands_over_to;  // empty: the last key ends the tutorial
  // What the hand-over changes in the block besides ProgramName, which becomes the program's.
  std::span<const BlockField> sets;
};

// The parts in the order a learner meets them.
std::span<const Walk> LessonOneWalks();

// The first part of the program of that name; throws std::invalid_argument for a program the
// walk does not reach.
const Walk& WalkPart(std::string_view program);
// The steps of the first part of the program of that name.
std::span<const WalkStep> WalkOf(std::string_view program);
// Those steps up to and including the one whose answer shows that text: the keys that take a
// learner there. Throws std::invalid_argument when no step shows it.
std::span<const WalkStep> WalkUntil(std::string_view program, std::string_view shows);

// The block as the part's hand-over leaves it, from the block the part arrived with.
toolkit::SharedState BlockHandedOn(const Walk& part, toolkit::SharedState arrived);
// The block the part arrives with when the walk starts tutor with the given one: every hand-over
// of the parts before it applied in order.
toolkit::SharedState BlockArrivingAt(const Walk& part, toolkit::SharedState start = {});
// The name the block gives the field ("TutorFlag").
std::string_view BlockFieldName(std::int16_t toolkit::SharedState::*field);

}  // namespace zewp::programs
