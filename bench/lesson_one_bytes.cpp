// The bytes of Lesson One on the terminal, against the minimal encoding of the same screens.
#include "arrival_states.h"
#include "harness/walk_player.h"
#include "measurements.h"
#include "minimal_encoding.h"
#include "program_run.h"
#include "programs/lesson_one_walk.h"
#include "screen_snapshot.h"

namespace zewp::bench {
namespace {

constexpr e2e::Timeout kSettle{100};

// The program before hands over on `ending_key`; from there on every byte is the lesson's. Each
// screen it sends (the first, then the answer to each key of its script) is encoded minimally
// from the screen before.
ProgramBytes PlayLesson(ProgramRun& run, std::string_view before, std::string_view lesson, toolkit::Key ending_key,
                        std::span<const scripted::WalkStep> script, MinimalWriter::Colors colors) {
  e2e::PtySession& session = run.session();
  AwaitScreen(session, FirstScreen(before));
  session.WaitUntilQuiet(kSettle);

  ProgramBytes counted{.program = std::string(lesson)};
  MinimalWriter yardstick(MinimalWriter::Start::kTakenOver, colors);
  ScreenSnapshot shown = TakeSnapshot(session);
  const std::size_t start = session.Output().size();
  std::size_t counted_up_to = start;
  const auto count_screen = [&] {
    const ScreenSnapshot now = TakeSnapshot(session);
    const OutputBreakdown minimal = BreakDown(yardstick.Update(shown, now));
    counted.yardstick += minimal;
    shown = now;
    const std::size_t end = session.Output().size();
    counted.screens.push_back({static_cast<long>(end - counted_up_to), minimal.total()});
    counted_up_to = end;
  };

  session.Press(ending_key);
  e2e::WaitForWholeAnswer(session, start, kScreenTimeout);
  AwaitScreen(session, FirstScreen(lesson));
  count_screen();

  e2e::PlayWalkSteps(session, script.first(script.size() - 1), [&](const scripted::WalkStep&) { count_screen(); });
  counted.peak_kib = PeakResidentKib(session.pid());
  e2e::PlayWalkSteps(session, script.last(1), [&](const scripted::WalkStep&) { count_screen(); });
  counted.written = BreakDown(std::string_view(session.Output()).substr(start));
  return counted;
}

// The key with which the walk ends the stay in the program before a lesson: the choice in menu, a
// key that cuts logo's card short.
toolkit::Key EndingKey(std::string_view before) { return programs::WalkOf(before).back().key; }

}  // namespace

std::vector<ProgramBytes> MeasureLessonOneBytes(const SoundSetting& sound, MinimalWriter::Colors colors) {
  const std::string mode = colors == MinimalWriter::Colors::kPalette    ? "16"
                           : colors == MinimalWriter::Colors::kFixed256 ? "256"
                                                                        : "24bit";
  std::vector<ProgramBytes> programs;
  ProgramRun menu("menu", {.state = ArrivalState("menu"), .real = {"LSN1X"}, .sound = sound, .colors = mode});
  programs.push_back(PlayLesson(menu, "menu", "LSN1X", EndingKey("menu"), programs::WalkOf("LSN1X"), colors));

  // logo is given what LSN1X handed over, and cut short with a key.
  const std::optional<std::string> handed = menu.bin().ReceivedState("logo");
  const toolkit::StateDecoding from_lsn1x = toolkit::DecodeState(handed.value_or(""));
  if (!from_lsn1x.state) throw std::runtime_error("LSN1X handed logo no usable block: " + from_lsn1x.fault);
  ProgramRun logo("logo", {.state = from_lsn1x.state, .real = {"LSN1B"}, .sound = sound, .colors = mode});
  programs.push_back(PlayLesson(logo, "logo", "LSN1B", EndingKey("logo"), programs::WalkOf("LSN1B"), colors));
  if (!logo.bin().ReceivedState("menu")) throw std::runtime_error("LSN1B did not hand over to menu");
  return programs;
}

}  // namespace zewp::bench
