// Prints how long Lesson One takes a learner at the lesson's own pace (src/programs/lesson_length.h):
// each part the Tutorial Directory's choices start, with its timed pauses, words and keys, and the
// figure the directory shows for the choice.
#include <cmath>
#include <cstdio>
#include <string>

#include "programs/lesson_length.h"
#include "programs/program_table.h"

namespace {

std::string MinutesAndSeconds(double seconds) {
  const long whole = std::lround(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  return text;
}

}  // namespace

int main(int argc, char**) {
  if (argc != 1) {
    std::fputs("usage: lesson_length\n", stderr);
    return 2;
  }
  const zewp::programs::LearnerPace pace;
  std::printf("Reading %.0f words a minute; each key %.2f s to decide and %.2f s to press.\n", pace.words_a_minute,
              pace.deciding_seconds, pace.pressing_seconds);
  for (const zewp::toolkit::Choice& choice : zewp::programs::ProgramNamed("menu").choices) {
    if (choice.program.empty()) continue;
    const auto parts = zewp::programs::LessonLengthFrom(choice.program, pace);
    const double total = zewp::programs::TotalSeconds(parts);
    std::printf("\n%c  %.*s, %.*s: %s (%s; the directory says %.*s)\n", choice.key,
                static_cast<int>(choice.title.size()), choice.title.data(), static_cast<int>(choice.subject.size()),
                choice.subject.data(), MinutesAndSeconds(total).c_str(), zewp::programs::RoundedLength(total).c_str(),
                static_cast<int>(choice.length.size()), choice.length.data());
    for (const zewp::programs::PartLength& part : parts) {
      std::printf("   %-6.*s %6s  timed pauses %s, %d words read, %d keys\n", static_cast<int>(part.program.size()),
                  part.program.data(), MinutesAndSeconds(part.seconds).c_str(),
                  MinutesAndSeconds(part.paused_seconds).c_str(), part.words, part.keys);
    }
  }
  return std::ferror(stdout) || std::fflush(stdout) != 0 ? 1 : 0;
}
