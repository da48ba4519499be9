// The first byte of each program's answer to a key beside the pseudo-terminal's own echo of a
// key, the floor no program can beat: every subject started once and waiting, then pressed in
// interleaved rounds, so that the load of the machine falls on all of them alike.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "arrival_states.h"
#include "harness/walk_player.h"
#include "measurements.h"
#include "program_run.h"
#include "programs/lesson_one_walk.h"
#include "statistics.h"

namespace zewp::bench {
namespace {

constexpr e2e::Timeout kAnswerTimeout{1000};

// One subject at its place: what to press next, and the session it answers in.
struct Subject {
  std::string name;
  std::unique_ptr<ProgramRun> run;             // a program of the set
  std::unique_ptr<e2e::PtySession> echo_only;  // a floor: the terminal's echo, or a plain program
  std::function<void(e2e::PtySession&, int press)> press;
  e2e::PtySession& session() { return run ? run->session() : *echo_only; }
};

Subject EchoFloor() {
  Subject subject{.name = "the pseudo-terminal's echo (the floor)"};
  // A reader that keeps the line empty, so that the echo is the terminal's alone.
  subject.echo_only = std::make_unique<e2e::PtySession>(
      e2e::PtyOptions{.program = "/bin/sh", .arguments = {"-c", "exec cat > /dev/null"}});
  subject.press = [](e2e::PtySession& s, int) { s.Send("a\r"); };
  return subject;
}

// A plain program's answer: cat on a raw terminal, blocked in read, writing the key back.
Subject PlainAnswer() {
  Subject subject{.name = "cat on a raw terminal (a plain program)"};
  subject.echo_only = std::make_unique<e2e::PtySession>(
      e2e::PtyOptions{.program = "/bin/sh", .arguments = {"-c", "stty raw -echo && echo ready && exec cat"}});
  if (!subject.echo_only->WaitForText("ready")) FailWithScreen(*subject.echo_only, "cat did not start");
  subject.press = [](e2e::PtySession& s, int) { s.Send("a"); };
  return subject;
}

Subject ProgramAt(const std::string& program, const std::string& programs_directory, std::string_view sound) {
  Subject subject{.name = program + (programs_directory.empty() ? "" : " (" + programs_directory + ")")};
  subject.run = std::make_unique<ProgramRun>(
      program, RunOptions{.state = ArrivalState(program), .sound = std::string(sound), .from = programs_directory});
  e2e::PtySession& s = subject.run->session();
  AwaitScreen(s, FirstScreen(program));
  if (program == "tutor") {
    // A letter typed at the question and rubbed out again.
    subject.press = [](e2e::PtySession& session, int press) { session.Send(press % 2 == 0 ? "y" : "\x7f"); };
  } else if (program == "menu") {
    subject.press = [](e2e::PtySession& session, int) { session.Send("#"); };  // a wrong key: the bell
  } else if (program == "LSN1X") {
    e2e::PlayWalkSteps(s, programs::WalkUntil("LSN1X", "1. Type cd\\zewp"));
    subject.press = [](e2e::PtySession& session, int) { session.Send("q"); };  // a wrong key: the bell
  } else if (program == "LSN1B") {
    e2e::PlayWalkSteps(s, programs::WalkUntil("LSN1B", "Press any other key when you've finished."));
    subject.press = [](e2e::PtySession& session, int) { session.Press(e2e::keys::kRight); };
  } else {
    throw std::invalid_argument("no key to press in " + program);
  }
  return subject;
}

}  // namespace

std::vector<AnswerSamples> MeasureAnswersBesideTheFloor(int rounds, int presses, e2e::Timeout gap,
                                                        const std::string& other_programs) {
  std::vector<Subject> subjects;
  subjects.push_back(EchoFloor());
  subjects.push_back(PlainAnswer());
  std::vector<std::string> directories = {""};
  if (!other_programs.empty()) directories.push_back(other_programs);
  for (const std::string& directory : directories) {
    for (const char* program : {"tutor", "menu", "LSN1X", "LSN1B"})
      subjects.push_back(ProgramAt(program, directory, "bell"));
  }
  std::vector<AnswerSamples> samples;
  for (const Subject& subject : subjects) samples.push_back({.subject = subject.name});
  int press = 0;
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < subjects.size(); ++i) {
      e2e::PtySession& s = subjects[i].session();
      std::vector<double> round_us;
      for (int each = 0; each < presses; ++each, ++press) {
        s.ReadFor(gap);  // asleep in its wait again
        round_us.push_back(UsToFirstByte(
            s, [&] { subjects[i].press(s, press); }, kAnswerTimeout, "no answer to a key in " + subjects[i].name));
      }
      samples[i].round_medians_us.push_back(Median(round_us));
      samples[i].round_lower_quartiles_us.push_back(Percentile(round_us, 0.25));
    }
  }
  return samples;
}

}  // namespace zewp::bench
