#include "fault_programs.h"

#include <filesystem>

#include "program_environment.h"
#include "programs/lesson_one_walk.h"
#include "shell_run.h"
#include "walk_player.h"

namespace zewp::e2e {

namespace fs = std::filesystem;

toolkit::SharedState ColorBlock(std::string_view from) {
  toolkit::SharedState state;
  state.ProgramName = std::string(from);
  state.ColorMonitor = 1;
  state.ColorAdapter = 1;
  state.TutorFlag = 1;
  return state;
}

::testing::AssertionResult AtFirstScreen(PtySession& s, std::string_view program) {
  const programs::ScreenMark& arrival = programs::WalkPart(program).arrival;
  return s.WaitForRow(arrival.row, arrival.shows);
}

Program Tutor() {
  return Program{
      .name = "tutor",
      .next = "logo",
      .state = std::nullopt,
      .to_key_wait = [](PtySession& s) { return AtFirstScreen(s, "tutor"); },
      .past_key_wait =
          [](PtySession& s) {
            s.Send("y\r");
            // The hand-over to logo is the next step; the shell reports its status.
            return s.WaitForText(std::string(kStatusLine) + "0");
          },
      .to_timed_pause = nullptr,
  };
}

::testing::AssertionResult Lsn1xTitle(PtySession& s) { return AtFirstScreen(s, "LSN1X"); }
::testing::AssertionResult Lsn1xPastTitle(PtySession& s) {
  s.Send("x");
  return s.WaitForRow(9, "When you started the Tutorial, you");
}

Program Lsn1x() {
  return Program{
      .name = "LSN1X",
      .next = "logo",
      .state = ColorBlock("logo"),
      .to_key_wait = Lsn1xTitle,
      .past_key_wait = Lsn1xPastTitle,
      // The recap's pause of 8 seconds, after the title's any-key wait.
      .to_timed_pause =
          [](PtySession& s) {
            if (auto title = Lsn1xTitle(s); !title) return title;
            return Lsn1xPastTitle(s);
          },
  };
}

Program Lsn1b() {
  return Program{
      .name = "LSN1B",
      .next = "menu",
      .state = ColorBlock("menu"),
      // The Status Line's any-key wait, after two pauses cut short.
      .to_key_wait =
          [](PtySession& s) {
            if (auto title = AtFirstScreen(s, "LSN1B"); !title) return title;
            s.Send("  ");
            return s.WaitForRow(20, "Press any key to continue.");
          },
      .past_key_wait =
          [](PtySession& s) {
            s.Send("x");
            return s.WaitForText("The names of your documents.");
          },
      // The Document Directory's first pause of 5 seconds.
      .to_timed_pause = [](PtySession& s) { return AtFirstScreen(s, "LSN1B"); },
  };
}

std::vector<Program> AllPrograms() { return {Tutor(), Lsn1x(), Lsn1b()}; }

bool IsBuilt(const Program& program) { return fs::exists(BuiltProgram(program.name)); }

std::vector<Program> BuiltPrograms() {
  std::vector<Program> built;
  for (const Program& program : AllPrograms()) {
    if (IsBuilt(program)) {
      built.push_back(program);
    } else {
      ADD_FAILURE() << program.name << " is not built";
    }
  }
  return built;
}

void LSN1XToTheDosPrompt(PtySession& s) { PlayWalkSteps(s, WalkUntil("LSN1X", "1. Type cd\\zewp")); }

void LSN1BToTheCreateScene(PtySession& s) {
  PlayWalkSteps(s, WalkUntil("LSN1B", "Now that you know the Document Directory"));
}

void ToTheHandOver(const Program& program, PtySession& s) {
  if (program.name == "tutor") {
    ASSERT_TRUE(program.to_key_wait(s));
    s.Send("n\r");
  } else if (program.name == "LSN1X") {
    ASSERT_TRUE(program.to_key_wait(s));
    TypeAhead(s, WalkOf("LSN1X"));
  } else {
    // Yes in the end-lesson prompt at the first pause.
    ASSERT_TRUE(program.to_timed_pause(s));
    s.Press(keys::kEscape);
    ASSERT_TRUE(s.WaitForRow(1, "Do you want to end this lesson?"));
    s.Send("+");
  }
}

}  // namespace zewp::e2e
