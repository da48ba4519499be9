// Writes the walk of Lesson One through the whole set as JSON, for the tests that are not written
// in C++ (the browser tests): one entry a part, in order,
//   {"program": "LSN1X", "arrival": {"row": 23, "shows": "..."},
//    "steps": [{"character": 120, "scan": 0, "row": 9, "shows": "..."}, ...],
//    "handsOverTo": "logo", "sets": {"ProgramName": "LSN1X", "LessonFlag": 1, ...}}
// where handsOverTo is empty for the part that ends the tutorial, and sets holds the fields the
// hand-over leaves in the block.
#include <cstdio>
#include <string>
#include <string_view>

#include "programs/lesson_one_walk.h"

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

}  // namespace

int main() {
  std::string json = "[";
  const char* walk_separator = "";
  for (const zewp::programs::Walk& walk : zewp::programs::LessonOneWalks()) {
    json += walk_separator + std::string("\n  {\"program\": ") + JsonString(walk.program) +
            ", \"arrival\": {\"row\": " + std::to_string(walk.arrival.row) +
            ", \"shows\": " + JsonString(walk.arrival.shows) + "}, \"steps\": [";
    const char* step_separator = "";
    for (const zewp::scripted::WalkStep& step : walk.steps) {
      json += step_separator + std::string("\n    {\"character\": ") + std::to_string(step.key.character) +
              ", \"scan\": " + std::to_string(step.key.scan_code) + ", \"row\": " + std::to_string(step.row) +
              ", \"shows\": " + JsonString(step.shows) + "}";
      step_separator = ",";
    }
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
  json += "\n]\n";
  std::fputs(json.c_str(), stdout);
  return std::ferror(stdout) || std::fflush(stdout) != 0 ? 1 : 0;
}
