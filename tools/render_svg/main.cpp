// Plays a program of the set on the scripted device with the keys given, and writes what the
// screen shows when the keys have run out (or the program has handed over) as an SVG picture.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "key_script.h"
#include "programs/lesson_one_walk.h"
#include "programs/program_table.h"
#include "scripted/scripted_device.h"
#include "svg_render.h"

namespace {

using zewp::scripted::Stop;
using zewp::toolkit::Lesson;

const char* const kUsage =
    "usage: render_svg PROGRAM [--keys KEYS | --walk STEPS] [--color] [--from NAME] [--output FILE]\n"
    "  Plays PROGRAM on a scripted keyboard and clock until the keys run out at a key wait, or until\n"
    "  it hands over or ends, and writes the screen at that moment as SVG (to standard output).\n"
    "  --keys KEYS   the keys: characters as themselves, {Return} {Escape} {Space} {Right} {F1} ...,\n"
    "                {wait N} for N seconds before the next key, {{ for a brace\n"
    "  --walk STEPS  the first STEPS keys of the program's walk of Lesson One; the picture is the\n"
    "                screen just after the last of them, before any pause runs out\n"
    "  --color       the block arrives with ColorMonitor and ColorAdapter 1: real colours\n"
    "  --from NAME   the block arrives with ProgramName NAME\n";

int Fail(const std::string& message) {
  std::fprintf(stderr, "render_svg: %s\n%s", message.c_str(), kUsage);
  return 2;
}

const char* StopName(Stop stop) {
  switch (stop) {
    case Stop::kHandedOver:
      return "handed over";
    case Stop::kEnded:
      return "ended";
    case Stop::kWaitingForKey:
      return "waiting for a key";
    case Stop::kReturned:
      return "returned";
  }
  return "";
}

// The first steps of the program's walk, as many as the text says.
std::optional<std::span<const zewp::scripted::WalkStep>> WalkSteps(std::string_view program, const std::string& text) {
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  for (const zewp::programs::Walk& walk : zewp::programs::LessonOneWalks()) {
    if (walk.program == program && count <= walk.steps.size()) return walk.steps.first(count);
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  std::string program_name, keys_text, output, from, walk_text;
  bool color = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (argument == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (argument == "--keys") {
      if (!value(keys_text)) return Fail("--keys needs the keys");
    } else if (argument == "--walk") {
      if (!value(walk_text)) return Fail("--walk needs a number of steps");
    } else if (argument == "--output") {
      if (!value(output)) return Fail("--output needs a file");
    } else if (argument == "--from") {
      if (!value(from)) return Fail("--from needs a program name");
    } else if (argument == "--color") {
      color = true;
    } else if (!argument.empty() && argument[0] != '-' && program_name.empty()) {
      program_name = argument;
    } else {
      return Fail("unexpected argument " + std::string(argument));
    }
  }
  const zewp::toolkit::Program* program = zewp::programs::FindProgram(program_name);
  if (program == nullptr) return Fail(program_name.empty() ? "no program named" : "no program " + program_name);
  auto keys = zewp::render_svg::ReadKeyScript(keys_text);
  if (!keys.keys) return Fail("--keys: " + keys.fault);
  zewp::scripted::ScriptedDevice device;
  if (!walk_text.empty()) {
    if (!keys_text.empty()) return Fail("--keys and --walk cannot be given together");
    const auto steps = WalkSteps(program->name, walk_text);
    if (!steps)
      return Fail("--walk: " + walk_text + " is not a number of steps of " + std::string(program->name) + "'s walk");
    for (const auto& step : *steps) keys.keys->push_back({0, step.key});
    device.set_stop_at_any_wait(true);
  }
  for (const auto& press : *keys.keys) {
    if (press.after_seconds > 0) {
      device.After(press.after_seconds, press.key);
    } else {
      device.Press(press.key);
    }
  }
  zewp::toolkit::SharedState state;
  state.ProgramName = from;
  if (color) state.ColorMonitor = state.ColorAdapter = 1;
  device.set_programs([](std::string_view name) { return zewp::programs::FindProgram(name) != nullptr; });
  Lesson lesson(device, state, *program);
  const auto stop =
      zewp::scripted::RunScript(lesson, [program](Lesson& l) { zewp::toolkit::PlayProgram(*program, l); });
  // After a hand-over or the end the picture is what the learner saw at that moment.
  const auto& screen = device.hand_over() ? device.hand_over()->screen : lesson.screen();
  const std::string svg = zewp::render_svg::RenderSvg(screen);
  std::fprintf(stderr, "render_svg: %s %s after %zu keys at %.1f s\n", std::string(program->name).c_str(),
               StopName(stop), keys.keys->size() - device.keys_left(), device.now());
  if (output.empty()) {
    std::fwrite(svg.data(), 1, svg.size(), stdout);
    return 0;
  }
  std::ofstream file(output, std::ios::binary);
  file << svg;
  file.close();
  if (!file) {
    std::fprintf(stderr, "render_svg: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
