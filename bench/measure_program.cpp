// zewp_bench, the measuring helper of bench/run: one measurement of the built programs per call,
// printed as one tab-separated line (several for "bytes"), for bench/run to put in its report.
//
//   zewp_bench startup PROGRAM [--starts N]      median, fastest, slowest ms to the first full screen
//   zewp_bench wait PLACE [--seconds S]          seconds, CPU ms, wake-ups, windows
//   zewp_bench answer KEY [--presses N] [--gap MS]
//                                                presses, first byte median/p90/max us, whole answer median us
//   zewp_bench answers-beside-floor [--rounds N] [--presses N] [--gap MS] [--programs DIR] [--cpu N]
//                                                per subject (the pty's echo, cat on a raw terminal, then
//                                                tutor, menu, LSN1X and LSN1B, and the same from DIR,
//                                                another build's programs): first byte median us of the
//                                                medians of the interleaved rounds, the median of their
//                                                lower quartiles, against the echo's median, against cat's
//                                                lower quartile round by round (the median of the rounds'
//                                                ratios), and the subject; with --cpu the bench and every
//                                                subject on that one CPU, the reader and the program placed
//                                                alike
//   zewp_bench files-at-keys PROGRAM [--programs DIR]
//                                                keys pressed, calls naming a file meanwhile, the first of them
//   zewp_bench handover FROM [--runs N]          next program, median, fastest, slowest ms
//   zewp_bench bytes [--screens yes] [--colors 16|256|24bit]
//                                                per lesson program: screens, bytes, minimal, the same two
//                                                for the first screen alone, peak KiB, and
//                                                the breakdowns of the program's bytes and the minimal ones
//                                                (glyphs, moves, SGR, modes, bells, other, then count and bytes
//                                                of the absolute moves to the next row after the last column,
//                                                over 1-3 cells, over 4 or more, elsewhere); with --screens
//                                                each screen's bytes and minimal bytes after it; in the
//                                                colour mode given (default 256, as xterm-256color has it)
//   zewp_bench memory PROGRAM                    peak KiB, resident KiB by mapping
//   zewp_bench tone-memory menu|LSN1X            peak KiB before the first tone, after it, and the
//                                                resident KiB by mapping after it
//   zewp_bench make-run [--starts N] [--tree DIR]
//                                                median, fastest, slowest ms to tutor's first full screen
//                                                by `make run` in the built tree (or in DIR, built in
//                                                DIR/build), then the same for its tutor started directly
//   zewp_bench peer-startup PEER [--starts N]    as startup, for gtypist, plain-shared or plain-static
//   zewp_bench peer-memory PEER                  as memory, at the peer's first key wait
//   zewp_bench peers                             the peers: name, executable ("-" if absent), what
//   zewp_bench places                            the waiting places: name, program, kind, what
// Every command takes --sound MODE for ZEWP_TUTORIAL_SOUND (default: the programs' own).
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "measurements.h"
#include "statistics.h"
#include "waiting_places.h"

namespace {

using namespace zewp::bench;

struct Command {
  std::string name;
  std::string subject;
  std::map<std::string, std::string> options;

  int Number(const std::string& option, int fallback) const {
    const auto found = options.find(option);
    return found == options.end() ? fallback : std::max(1, std::atoi(found->second.c_str()));
  }
  SoundSetting Sound() const {
    const auto found = options.find("--sound");
    return found == options.end() ? SoundSetting{} : SoundSetting{found->second};
  }
};

[[noreturn]] void Usage() {
  std::cerr << "usage: zewp_bench startup PROGRAM [--starts N]\n"
               "       zewp_bench wait PLACE [--seconds S]\n"
               "       zewp_bench answer lsn1x-wrong-key|lsn1b-right-arrow [--presses N] [--gap MS]\n"
               "       zewp_bench handover tutor|LSN1X|logo|LSN1B|menu [--runs N]\n"
               "       zewp_bench bytes [--screens yes] [--colors 16|256|24bit]\n"
               "       zewp_bench memory PROGRAM\n"
               "       zewp_bench tone-memory menu|LSN1X\n"
               "       zewp_bench make-run [--starts N] [--tree DIR]\n"
               "       zewp_bench peer-startup gtypist|plain-shared|plain-static [--starts N]\n"
               "       zewp_bench peer-memory gtypist|plain-shared|plain-static\n"
               "       zewp_bench peers\n"
               "       zewp_bench places\n"
               "  each also takes --sound MODE (ZEWP_TUTORIAL_SOUND for the programs)\n";
  std::exit(2);
}

Command ParseCommand(int argc, char** argv) {
  if (argc < 2) Usage();
  Command command{.name = argv[1]};
  int at = 2;
  const bool needs_subject = command.name != "bytes" && command.name != "answers-beside-floor" &&
                             command.name != "places" && command.name != "peers" && command.name != "make-run";
  if (needs_subject) {
    if (argc < 3) Usage();
    command.subject = argv[at++];
  }
  for (; at < argc; at += 2) {
    if (at + 1 >= argc || std::string(argv[at]).rfind("--", 0) != 0) Usage();
    command.options[argv[at]] = argv[at + 1];
  }
  return command;
}

void PrintBreakdown(const OutputBreakdown& counts) {
  std::printf("\t%ld\t%ld\t%ld\t%ld\t%ld\t%ld", counts.glyphs, counts.moves, counts.sgr, counts.modes, counts.bells,
              counts.other);
  for (const MoveCount& kind : {counts.to_next_row_after_last_column, counts.over_one_to_three_cells,
                                counts.over_four_or_more_cells, counts.elsewhere}) {
    std::printf("\t%ld\t%ld", kind.moves, kind.bytes);
  }
}

void PrintMemory(const MemoryUse& use) {
  std::printf("%ld\t", use.peak_kib);
  for (std::size_t i = 0; i < use.resident.size(); ++i) {
    std::printf("%s%s %ld", i ? ", " : "", use.resident[i].what.c_str(), use.resident[i].kib);
  }
  std::printf("\n");
}

// This process, and every subject it starts from now on, on that CPU alone.
void PinToCpu(int cpu) {
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(cpu, &one);
  if (sched_setaffinity(0, sizeof one, &one) != 0) {
    std::fprintf(stderr, "zewp_bench: cannot run on CPU %d alone\n", cpu);
    std::exit(1);
  }
}

void Run(const Command& command) {
  const SoundSetting sound = command.Sound();
  if (command.name == "startup") {
    const std::vector<double> times = StartUpTimes(command.subject, command.Number("--starts", 9), sound);
    std::printf("%.2f\t%.2f\t%.2f\n", Median(times), Percentile(times, 0), Percentile(times, 1));
  } else if (command.name == "wait") {
    const WaitingPlace& place = FindWaitingPlace(command.subject);
    const double seconds =
        std::atof(command.options.count("--seconds") ? command.options.at("--seconds").c_str() : "10");
    const WaitingCost cost = MeasureWaiting(place, std::max(seconds, 0.5), sound);
    std::printf("%.2f\t%.3f\t%ld\t%d\n", cost.seconds, cost.cpu_ms, cost.wakeups, cost.windows);
  } else if (command.name == "answer") {
    const KeyAnswers answers = MeasureKeyAnswers(command.subject, command.Number("--presses", 200),
                                                 zewp::e2e::Timeout(command.Number("--gap", 20)));
    std::printf("%zu\t%.1f\t%.1f\t%.1f\t", answers.first_byte_us.size(), Median(answers.first_byte_us),
                Percentile(answers.first_byte_us, 0.9), Percentile(answers.first_byte_us, 1));
    if (answers.whole_answer_us.empty()) {
      std::printf("-");
    } else {
      std::printf("%.1f", Median(answers.whole_answer_us));
    }
    std::printf("\t%s\n", answers.key.c_str());
  } else if (command.name == "answers-beside-floor") {
    const std::string other = command.options.count("--programs") ? command.options.at("--programs") : "";
    if (command.options.count("--cpu")) PinToCpu(command.Number("--cpu", 0));
    const std::vector<AnswerSamples> subjects =
        MeasureAnswersBesideTheFloor(command.Number("--rounds", 11), command.Number("--presses", 20),
                                     zewp::e2e::Timeout(command.Number("--gap", 20)), other);
    const double floor = Median(subjects.front().round_medians_us);
    const AnswerSamples& cat = subjects.at(1);
    for (const AnswerSamples& subject : subjects) {
      const double median = Median(subject.round_medians_us);
      std::vector<double> against_cat;
      for (std::size_t round = 0; round < subject.round_lower_quartiles_us.size(); ++round) {
        against_cat.push_back(subject.round_lower_quartiles_us[round] / cat.round_lower_quartiles_us[round]);
      }
      std::printf("%.1f\t%.1f\t%.2f\t%.2f\t%s\n", median, Median(subject.round_lower_quartiles_us), median / floor,
                  Median(against_cat), subject.subject.c_str());
    }
  } else if (command.name == "files-at-keys") {
    const FilesAtKeys files = MeasureFilesAtKeys(
        command.subject, command.options.count("--programs") ? command.options.at("--programs") : "");
    std::printf("%d\t%d\t%s\n", files.keys, files.calls, files.first.empty() ? "-" : files.first.c_str());
  } else if (command.name == "handover") {
    const std::vector<double> times = HandOverTimes(command.subject, command.Number("--runs", 5), sound);
    std::printf("%.2f\t%.2f\t%.2f\n", Median(times), Percentile(times, 0), Percentile(times, 1));
  } else if (command.name == "bytes") {
    const std::string mode = command.options.count("--colors") ? command.options.at("--colors") : "256";
    const std::map<std::string, MinimalWriter::Colors> modes = {{"16", MinimalWriter::Colors::kPalette},
                                                                {"256", MinimalWriter::Colors::kFixed256},
                                                                {"24bit", MinimalWriter::Colors::kTrueColor}};
    if (!modes.contains(mode)) Usage();
    for (const ProgramBytes& program : MeasureLessonOneBytes(sound, modes.at(mode))) {
      const ScreenBytes first = program.screens.empty() ? ScreenBytes{} : program.screens.front();
      std::printf("%s\t%zu\t%ld\t%ld\t%ld\t%ld\t%ld", program.program.c_str(), program.screens.size(),
                  program.written.total(), program.yardstick.total(), first.written, first.minimal, program.peak_kib);
      PrintBreakdown(program.written);
      PrintBreakdown(program.yardstick);
      std::printf("\n");
      if (command.options.count("--screens")) {
        for (const ScreenBytes& screen : program.screens) std::printf("\t%ld\t%ld\n", screen.written, screen.minimal);
      }
    }
  } else if (command.name == "memory") {
    PrintMemory(MeasureMemory(command.subject, sound));
  } else if (command.name == "tone-memory") {
    const FirstToneMemory use = MeasureMemoryAroundTheFirstTone(command.subject, sound);
    std::printf("%ld\t", use.before.peak_kib);
    PrintMemory(use.after);
  } else if (command.name == "make-run") {
    const auto tree = command.options.find("--tree");
    const MakeRunTimes times =
        MeasureMakeRun(command.Number("--starts", 10), tree == command.options.end() ? "" : tree->second);
    for (const std::vector<double>* series : {&times.make_run, &times.direct}) {
      std::printf("%.2f\t%.2f\t%.2f\t", Median(*series), Percentile(*series, 0), Percentile(*series, 1));
    }
    std::printf("\n");
  } else if (command.name == "peer-startup") {
    const std::vector<double> times = PeerStartUpTimes(FindPeer(command.subject), command.Number("--starts", 9));
    std::printf("%.2f\t%.2f\t%.2f\n", Median(times), Percentile(times, 0), Percentile(times, 1));
  } else if (command.name == "peer-memory") {
    PrintMemory(MeasurePeerMemory(FindPeer(command.subject)));
  } else if (command.name == "peers") {
    for (const Peer& peer : Peers()) {
      const std::string executable = PeerExecutable(peer);
      std::printf("%.*s\t%s\t%.*s\n", static_cast<int>(peer.name.size()), peer.name.data(),
                  executable.empty() ? "-" : executable.c_str(), static_cast<int>(peer.what.size()), peer.what.data());
    }
  } else if (command.name == "places") {
    for (const WaitingPlace& place : WaitingPlaces()) {
      std::printf("%.*s\t%.*s\t%s\t%.*s\n", static_cast<int>(place.name.size()), place.name.data(),
                  static_cast<int>(place.program.size()), place.program.data(),
                  place.pause_seconds > 0 ? "timed pause" : "key wait", static_cast<int>(place.what.size()),
                  place.what.data());
    }
  } else {
    Usage();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Command command = ParseCommand(argc, argv);
  try {
    Run(command);
  } catch (const std::exception& failure) {
    std::cerr << "zewp_bench " << command.name << " " << command.subject << ": " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
