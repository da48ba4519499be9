/*
 * Keeps the table of places where a program is left waiting, and looks them up by name. The
 * references and the span point into that constant table, so they stay valid for the whole run.
 */
#include "waiting_places.h"

#include <stdexcept>
#include <string>

namespace zewp::bench {
namespace {

// An entry without a last number is a key wait, with pause_seconds 0. For a timed one,
// MeasureWaiting closes its window 1.3 s before the stated length: 3 s leaves at most 1.7 s, less
// the settling.
constexpr WaitingPlace kPlaces[] = {
    {"tutor-question", "tutor", "the colour-monitor question", "", {14, "Are you using a color monitor? "}},
    {"lsn1x-title", "LSN1X", "\"Press any key to continue.\" on the title", "", {23, "Press any key to continue."}},
    {"lsn1x-recap-pause", "LSN1X", "the recap's 8 s pause", "x", {9, "When you started the Tutorial, you"}, 8},
    {"lsn1b-first-pause", "LSN1B", "the directory's first 5 s pause", "", {11, "information about every document"}, 5},
    {"lsn1b-first-key", "LSN1B", "the first any-key wait (the Status Line)", "  ", {20, "Press any key to continue."}},
    // The card is not counted in seconds of a pause but of the clock: 3 of them.
    {"logo-card", "logo", "the title card, 3 s", "", {15, "one key at a time."}, 3},
    {"menu-choice", "menu", "the Tutorial Directory's choice", "", {19, "Press the number of your choice."}},
};

}  // namespace

std::span<const WaitingPlace> WaitingPlaces() { return kPlaces; }

const WaitingPlace& FindWaitingPlace(std::string_view name) {
  for (const WaitingPlace& place : kPlaces) {
    if (place.name == name) return place;
  }
  throw std::invalid_argument("no waiting place named " + std::string(name));
}

}  // namespace zewp::bench
