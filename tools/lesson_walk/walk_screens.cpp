#include "walk_screens.h"

#include <span>

#include "programs/program_table.h"
#include "scripted/scripted_device.h"
#include "toolkit/pc_speaker.h"

namespace zewp::tools {
namespace {

using toolkit::Key;

struct Played {
  SaidScreen at;
  int wrong_key_tones = 0;
  int beeps = 0;
};

// The program played from its start with those keys, up to the wait after them, the hand-over or
// the end.
Played PlayThrough(std::string_view program, const toolkit::SharedState& arrived, const std::vector<Key>& keys) {
  scripted::ScriptedDevice device;
  device.set_stop_at_any_wait(true);
  device.set_programs(programs::AllPrograms());
  for (const Key key : keys) device.Press(key);
  toolkit::Lesson lesson(device, arrived, programs::ProgramNamed(program));
  scripted::RunScript(lesson, [](toolkit::Lesson& l) { toolkit::PlayProgram(l.program(), l); });
  Played played{{lesson.screen(), {}}};
  // What was said once the last key had been read.
  for (const scripted::AnnouncementRecord& said : device.announcements()) {
    if (said.keys_read == keys.size()) played.at.said += (played.at.said.empty() ? "" : "\n") + said.words;
  }
  for (const scripted::ToneRecord& tone : device.tones()) {
    if (tone.frequency == toolkit::kWrongKeyFrequency && tone.ticks == toolkit::kWrongKeyTicks) {
      ++played.wrong_key_tones;
    }
  }
  played.beeps = static_cast<int>(device.beeps().size());
  return played;
}

std::vector<Key> KeysOf(std::span<const programs::WalkStep> steps) {
  std::vector<Key> keys;
  for (const programs::WalkStep& step : steps) keys.push_back(step.key);
  return keys;
}

struct Aside {
  std::string_view name;
  std::string_view program;
  std::string_view after;  // the walk's step after which the keys come
  std::vector<Key> keys;
};

}  // namespace

PartScreens ScreensOfPart(const programs::Walk& part, const toolkit::SharedState& arrived) {
  PartScreens screens{PlayThrough(part.program, arrived, {}).at, {}};
  for (std::size_t i = 1; i <= part.steps.size(); ++i) {
    screens.steps.push_back(PlayThrough(part.program, arrived, KeysOf(part.steps.first(i))).at);
  }
  return screens;
}

std::vector<AsideScreen> AsideScreens() {
  using namespace toolkit::keys;
  const Aside asides[] = {
      {"the end-lesson question", "LSN1X", "When you started the Tutorial, you", {kEscape}},
      {"a wrong answer to the end-lesson question",
       "LSN1X",
       "When you started the Tutorial, you",
       {kEscape, Key::Char('x')}},
      {"a wrong key at the DOS prompt", "LSN1X", "1. Type cd\\zewp", {Key::Char('x')}},
      {"a character a document's name cannot have", "LSN1B", "Enter Document Name:", {Key::Char('*')}},
  };
  std::vector<AsideScreen> screens;
  for (const Aside& aside : asides) {
    const std::span<const programs::WalkStep> steps = programs::WalkUntil(aside.program, aside.after);
    std::vector<Key> keys = KeysOf(steps);
    keys.insert(keys.end(), aside.keys.begin(), aside.keys.end());
    // The walk's keys are all right: the sounds are those of the aside's keys.
    const Played played =
        PlayThrough(aside.program, programs::BlockArrivingAt(programs::WalkPart(aside.program)), keys);
    screens.push_back({aside.name, aside.program, steps.size(), played.at.screen, played.at.said,
                       played.wrong_key_tones, played.beeps});
  }
  return screens;
}

}  // namespace zewp::tools
