// Writes the walk of Lesson One through the whole set as JSON, for the tests that are not written
// in C++ (the browser tests): one entry a part, in order,
//   {"program": "LSN1X", "arrival": {"row": 23, "shows": "..."},
//    "steps": [{"character": 120, "scan": 0, "row": 9, "shows": "..."}, ...],
//    "handsOverTo": "logo", "sets": {"ProgramName": "LSN1X", "LessonFlag": 1, ...}}
// where handsOverTo is empty for the part that ends the tutorial, and sets holds the fields the
// hand-over leaves in the block. With --screens, for the page's speech tests, the list is
// {"parts": [...], "asides": [...]}: the arrival and each step also carry the screen at that wait
// as the page receives it (a step that hands over or ends: the screen the learner saw then),
//   "screen": {"cells": "<hexadecimal: code page 437 byte, attribute; row by row>", "cursor": [21, 3, true]},
//   "said": "<what the speech said as the program came to that wait, one line each>"
// and the asides are screens off the walk, each with the sounds of its keys,
//   {"name": "the end-lesson question", "program": "LSN1X", "afterSteps": 1, "wrongKeyTones": 0,
//    "beeps": 0, "screen": {...}, "said": "..."}.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "programs/lesson_one_walk.h"
#include "walk_screens.h"

namespace {

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char ch : text) {
    if (ch == '"' || ch == '\\') {
      json += '\\';
      json += ch;
    } else if (static_cast<unsigned char>(ch) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(ch));
      json += escaped;
    } else {
      json += ch;  // UTF-8 passes through
    }
  }
  return json + "\"";
}

// ', "screen": {...}' for a screen, as the page's show() receives it.
std::string JsonScreen(const zewp::toolkit::TextScreen& screen) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string cells;
  for (int row = 1; row <= zewp::toolkit::kScreenRows; ++row) {
    for (int column = 1; column <= zewp::toolkit::kScreenColumns; ++column) {
      const zewp::toolkit::Cell& cell = screen.at(row, column);
      for (const std::uint8_t byte : {cell.character, cell.attribute.value}) {
        cells += kHex[byte >> 4];
        cells += kHex[byte & 15];
      }
    }
  }
  return ", \"screen\": {\"cells\": \"" + cells + "\", \"cursor\": [" + std::to_string(screen.cursor_row()) + ", " +
         std::to_string(screen.cursor_column()) + ", " + (screen.cursor_shown() ? "true" : "false") + "]}";
}

// The screen and ', "said": "..."', what the speech said there.
std::string JsonSaidScreen(const zewp::tools::SaidScreen& at) {
  return JsonScreen(at.screen) + ", \"said\": " + JsonString(at.said);
}

}  // namespace

int main(int argc, char** argv) {
  const bool with_screens = argc == 2 && std::strcmp(argv[1], "--screens") == 0;
  if (argc > 2 || (argc == 2 && !with_screens)) {
    std::fputs("usage: lesson_walk [--screens]\n", stderr);
    return 2;
  }
  std::string json = "[";
  const char* walk_separator = "";
  zewp::toolkit::SharedState block;
  for (const zewp::programs::Walk& walk : zewp::programs::LessonOneWalks()) {
    zewp::tools::PartScreens screens;
    if (with_screens) screens = zewp::tools::ScreensOfPart(walk, block);
    json += walk_separator + std::string("\n  {\"program\": ") + JsonString(walk.program) +
            ", \"arrival\": {\"row\": " + std::to_string(walk.arrival.row) +
            ", \"shows\": " + JsonString(walk.arrival.shows) + (with_screens ? JsonSaidScreen(screens.arrival) : "") +
            "}, \"steps\": [";
    const char* step_separator = "";
    for (std::size_t i = 0; i < walk.steps.size(); ++i) {
      const zewp::programs::WalkStep& step = walk.steps[i];
      json += step_separator + std::string("\n    {\"character\": ") + std::to_string(step.key.character) +
              ", \"scan\": " + std::to_string(step.key.scan_code) + ", \"row\": " + std::to_string(step.row) +
              ", \"shows\": " + JsonString(step.shows) + (with_screens ? JsonSaidScreen(screens.steps[i]) : "") + "}";
      step_separator = ",";
    }
    block = zewp::programs::BlockHandedOn(walk, block);
    json += "\n  ], \"handsOverTo\": " + JsonString(walk.hands_over_to) + ", \"sets\": {";
    if (!walk.hands_over_to.empty()) {
      json += "\"ProgramName\": " + JsonString(walk.program);
      for (const zewp::programs::BlockField& set : walk.sets) {
        json += ", " + JsonString(zewp::programs::BlockFieldName(set.field)) + ": " + std::to_string(set.value);
      }
    }
    json += "}}";
    walk_separator = ",";
  }
  json += "\n]";
  if (with_screens) {
    json += ",\n \"asides\": [";
    const char* aside_separator = "";
    for (const zewp::tools::AsideScreen& aside : zewp::tools::AsideScreens()) {
      json += aside_separator + std::string("\n  {\"name\": ") + JsonString(aside.name) +
              ", \"program\": " + JsonString(aside.program) + ", \"afterSteps\": " + std::to_string(aside.steps) +
              ", \"wrongKeyTones\": " + std::to_string(aside.wrong_key_tones) +
              ", \"beeps\": " + std::to_string(aside.beeps) + JsonScreen(aside.screen) +
              ", \"said\": " + JsonString(aside.said) + "}";
      aside_separator = ",";
    }
    json = "{\"parts\": " + json + "\n]}";
  }
  json += "\n";
  std::fputs(json.c_str(), stdout);
  return std::ferror(stdout) || std::fflush(stdout) != 0 ? 1 : 0;
}
