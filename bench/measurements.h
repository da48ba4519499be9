// What zewp_bench measures. Each measurement starts the programs it needs afresh and throws
// std::runtime_error, with the screen, when a program does not get where it should.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/pty_session.h"
#include "minimal_encoding.h"
#include "output_breakdown.h"
#include "peers.h"
#include "process_counters.h"
#include "waiting_places.h"

namespace zewp::bench {

// ZEWP_TUTORIAL_SOUND for the programs; none: their own default.
using SoundSetting = std::optional<std::string>;

// Milliseconds from the start to the first full screen, one figure per start.
std::vector<double> StartUpTimes(std::string_view program, int starts, const SoundSetting& sound);
std::vector<double> PeerStartUpTimes(const Peer& peer, int starts);

// Milliseconds to tutor's first full screen, typed as `make run` in the built source tree (this
// build's, or another tree built in its build/) and started as build/bin/tutor directly, one
// figure per start.
struct MakeRunTimes {
  std::vector<double> make_run;
  std::vector<double> direct;
};
MakeRunTimes MeasureMakeRun(int starts, const std::string& tree = "");

struct WaitingCost {
  double seconds = 0;  // measured, over all windows
  double cpu_ms = 0;
  long wakeups = 0;
  int windows = 0;  // a timed pause is measured in several starts to fill the time asked for
};

// Leaves the program waiting at the place for `seconds` (a timed pause: in as many starts as it
// takes, each within the pause) and counts what the wait costs. Fails when the program writes
// anything or moves on meanwhile.
WaitingCost MeasureWaiting(const WaitingPlace& place, double seconds, const SoundSetting& sound);

struct KeyAnswers {
  std::string key;                      // in words
  std::vector<double> first_byte_us;    // from the key to the first byte of the answer
  std::vector<double> whole_answer_us;  // to the whole answer on the screen; empty where not taken
};

// Keys that the program answers without moving on: "lsn1x-wrong-key" (a wrong key in the
// type-along, answered by the bell) or "lsn1b-right-arrow" (RIGHT ARROW in the Main Menu tour).
KeyAnswers MeasureKeyAnswers(std::string_view which, int presses, e2e::Timeout gap);

// The first byte of the answer to a key, beside the floor: the pseudo-terminal's own echo first,
// then cat on a raw terminal (a plain program's answer), then tutor, menu, LSN1X and LSN1B, then the same programs from
// `other_programs` (another build's directory; empty for none), each pressed `presses` times in each of the interleaved
// rounds.
struct AnswerSamples {
  std::string subject;
  std::vector<double> round_medians_us;          // the median of each round's presses
  std::vector<double> round_lower_quartiles_us;  // and their lower quartile, less touched by the load
};
std::vector<AnswerSamples> MeasureAnswersBesideTheFloor(int rounds, int presses, e2e::Timeout gap,
                                                        const std::string& other_programs);

// The calls that name a file (open, stat, access ...) while the program answers its part of the
// walk of Lesson One, from its first key to its hand-over, as strace sees them.
struct FilesAtKeys {
  int keys = 0;
  int calls = 0;
  std::string first;  // strace's line of the first call; empty with none
};
// `programs_directory`: another build's programs; empty for this build's.
FilesAtKeys MeasureFilesAtKeys(std::string_view program, const std::string& programs_directory);

// Milliseconds from the key that ends the program to the next program's first full screen.
// `from`: tutor, LSN1X, logo, LSN1B or menu.
std::vector<double> HandOverTimes(std::string_view from, int runs, const SoundSetting& sound);

struct ScreenBytes {
  long written = 0;
  long minimal = 0;
};

struct ProgramBytes {
  std::string program;
  std::vector<ScreenBytes> screens;  // each screen sent, in order
  long peak_kib = -1;                // VmHWM at the last wait, before the hand-over
  OutputBreakdown written;           // what the program wrote
  OutputBreakdown yardstick;         // the minimal encoding of the same screens
};

// Lesson One as the learner meets it: menu hands over to LSN1X, which is played to its hand-over;
// logo hands over to LSN1B, which is played to its hand-over. Each program's bytes are what came
// after the key that ended the program before it. The programs are told the colour mode
// (ZEWP_TUTORIAL_COLORS: 16, 256 or 24bit) and the minimal encoding uses it too.
std::vector<ProgramBytes> MeasureLessonOneBytes(const SoundSetting& sound,
                                                MinimalWriter::Colors colors = MinimalWriter::Colors::kFixed256);

struct MemoryUse {
  long peak_kib = -1;
  std::vector<ResidentShare> resident;  // at the same moment
};

// At the program's last wait before its hand-over (tutor's question, logo's card, menu's
// choice, the last key wait of LSN1X and of LSN1B).
MemoryUse MeasureMemory(std::string_view program, const SoundSetting& sound);

struct FirstToneMemory {
  MemoryUse before;  // at a key wait, no sound yet
  MemoryUse after;   // at the same wait, once a wrong key has sounded the first tone
};

// menu at its choice, or LSN1X in its type-along: a wrong key, then the program waits on.
FirstToneMemory MeasureMemoryAroundTheFirstTone(std::string_view program, const SoundSetting& sound);

// At the peer's first key wait.
MemoryUse MeasurePeerMemory(const Peer& peer);

}  // namespace zewp::bench
