// The measuring helper of bench/run: starts one built program in a pseudo-terminal (from a
// scratch copy, with stand-ins for the programs it could hand over to), times it to its first
// full screen, then lets it wait for the learner and counts what the wait costs.
//
// Prints one line, tab-separated: start-up ms (median of the starts), CPU ms while waiting,
// wake-ups while waiting, peak memory KiB, bytes written while waiting.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/pty_session.h"
#include "harness/scratch_bin.h"

namespace {

using namespace zewp::e2e;
namespace fs = std::filesystem;

struct Request {
  std::string program;
  int row = 0;
  std::string text;
  std::optional<std::string> state;
  std::optional<std::string> sound;  // none: the program's own default
  int idle_seconds = 10;
  int starts = 5;
};

// What the kernel has counted for a process, over all its threads.
struct Counters {
  double cpu_ms = 0;
  long wakeups = 0;  // voluntary and involuntary context switches
};

std::optional<long> StatusField(const fs::path& status_file, const std::string& field) {
  std::ifstream in(status_file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  }
  return std::nullopt;
}

// Run time from schedstat (nanoseconds); from the clock ticks of stat where there is none.
double TaskCpuMs(const fs::path& task) {
  std::ifstream schedstat(task / "schedstat");
  double nanoseconds = 0;
  if (schedstat >> nanoseconds) return nanoseconds / 1e6;
  std::ifstream stat_file(task / "stat");
  std::string stat;
  std::getline(stat_file, stat);
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));  // after the command's name
  std::string field;
  long ticks = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14 || index == 15) ticks += std::stol(field);  // utime, stime
  }
  return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Counters ReadCounters(pid_t pid) {
  Counters counters;
  for (const auto& task : fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "task")) {
    counters.cpu_ms += TaskCpuMs(task.path());
    counters.wakeups += StatusField(task.path() / "status", "voluntary_ctxt_switches").value_or(0) +
                        StatusField(task.path() / "status", "nonvoluntary_ctxt_switches").value_or(0);
  }
  return counters;
}

PtyOptions OptionsFor(ScratchBin& bin, const Request& request) {
  PtyOptions options{.program = bin.CopyProgram(request.program)};
  if (request.state) options.environment["ZEWP_TUTORIAL_STATE"] = *request.state;
  options.environment.erase("ZEWP_TUTORIAL_SOUND");
  if (request.sound) options.environment["ZEWP_TUTORIAL_SOUND"] = *request.sound;
  return options;
}

// Thrown so that the program under test is killed and the scratch copy removed on the way out.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Usage() {
  std::cerr << "usage: zewp_bench PROGRAM ROW TEXT [--state HEX] [--sound MODE] [--idle SECONDS] [--starts N]\n"
               "  starts the built PROGRAM until ROW shows TEXT (its first full screen), N times,\n"
               "  and lets the last start wait for SECONDS\n";
  std::exit(2);
}

Request ParseRequest(int argc, char** argv) {
  if (argc < 4) Usage();
  Request request;
  request.program = argv[1];
  request.row = std::atoi(argv[2]);
  request.text = argv[3];
  for (int i = 4; i < argc; i += 2) {
    const std::string option = argv[i];
    if (i + 1 >= argc) Usage();
    const std::string value = argv[i + 1];
    if (option == "--state") {
      request.state = value;
    } else if (option == "--sound") {
      request.sound = value;
    } else if (option == "--idle") {
      request.idle_seconds = std::atoi(value.c_str());
    } else if (option == "--starts") {
      request.starts = std::max(1, std::atoi(value.c_str()));
    } else {
      Usage();
    }
  }
  if (request.row < 1 || request.row > 25 || request.idle_seconds < 0) Usage();
  return request;
}

}  // namespace

void Measure(const Request& request) {
  std::vector<double> start_ms;
  for (int run = 1; run <= request.starts; ++run) {
    ScratchBin bin;
    bin.AddStandIn("logo");
    bin.AddStandIn("menu");
    PtyOptions options = OptionsFor(bin, request);
    const auto started = std::chrono::steady_clock::now();
    PtySession session(std::move(options));
    const ::testing::AssertionResult shown = session.WaitForRow(request.row, request.text);
    if (!shown) throw Failure(request.program + ": " + shown.message());
    start_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    if (run < request.starts) continue;

    // The last start waits for the learner; nothing is sent to it meanwhile.
    const Counters before = ReadCounters(session.pid());
    const std::size_t bytes_before = session.Output().size();
    session.ReadFor(std::chrono::seconds(request.idle_seconds));
    if (!session.WaitForExit(Timeout(0)).running()) throw Failure(request.program + " ended while it should have waited");
    const Counters after = ReadCounters(session.pid());
    const long peak_kib = StatusField(fs::path("/proc") / std::to_string(session.pid()) / "status", "VmHWM").value_or(-1);

    std::sort(start_ms.begin(), start_ms.end());
    std::printf("%.1f\t%.2f\t%ld\t%ld\t%zu\n", start_ms[start_ms.size() / 2], after.cpu_ms - before.cpu_ms,
                after.wakeups - before.wakeups, peak_kib, session.Output().size() - bytes_before);
  }
}

int main(int argc, char** argv) {
  const Request request = ParseRequest(argc, argv);
  try {
    Measure(request);
  } catch (const std::exception& failure) {
    std::cerr << "zewp_bench: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
