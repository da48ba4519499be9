// What a program of the set is, as its entry in the set's table gives it: its name, where it
// hands over, what its end-lesson prompt does, the choices it offers, its start-up and its scenes. The toolkit knows
// the shape of an entry only; the table of the set's programs lives above the scenes.
#pragma once

#include <span>
#include <string_view>

namespace zewp::toolkit {

class Lesson;

// What Yes in the end-lesson prompt does, and how many blanks No prints at row 1, column 1.
struct EndLessonSettings {
  std::string_view yes_hands_over_to;  // the program Yes hands over to; empty: Yes ends the program
  int blanks_on_no = 39;
};

// A way on that depends on where the learner came from: after that program, on to another.
struct Route {
  std::string_view arrived_from;
  std::string_view next;
};

// A choice a program offers on one key: its text, the program it starts (empty: the choice
// leaves the tutorial) and how long that takes a learner.
struct Choice {
  char key;
  std::string_view title;
  std::string_view subject;
  std::string_view program;
  std::string_view length = {};  // "about 8 minutes"; empty for the way out
  // What a program the choice starts past would have written into the block that the programs
  // after it read; made before the hand-over. nullptr: nothing is passed over.
  void (*passed_over)(Lesson&) = nullptr;
};

struct Program {
  std::string_view name;
  std::string_view summary;  // one line for --help
  std::string_view next;     // the program handed over to at the end of the script
  EndLessonSettings end_lesson;
  void (*start_up)(Lesson&);             // between being started and the first screen
  void (*play)(Lesson&);                 // the scenes, ending with a hand-over or the end of the program
  std::span<const Route> routes = {};    // taken at the end of the script instead of next
  std::span<const Choice> choices = {};  // what a directory offers
};

// The program the end of the script hands over to, for a lesson that arrived from that program:
// the route's where one starts there, otherwise the program's next.
std::string_view NextProgram(const Program& program, std::string_view arrived_from);

// The program of that name in the set; nullptr for a name that is not in it.
const Program* FindProgram(std::span<const Program> set, std::string_view name);

// The program's start-up, then its scenes; a script that returns ends the program. It never
// returns: the program goes on in the next one, or ends.
[[noreturn]] void PlayProgram(const Program& program, Lesson& lesson);

}  // namespace zewp::toolkit
