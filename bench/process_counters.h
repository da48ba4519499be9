// What the kernel counts for a running program, read from /proc: the CPU time and the context
// switches of all its threads, its peak resident memory, and where its resident pages are.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace zewp::bench {

struct Counters {
  double cpu_ms = 0;  // run time of all threads
  long wakeups = 0;   // voluntary and involuntary context switches of all threads
};

Counters ReadCounters(pid_t pid);

// VmHWM in KiB; -1 when it cannot be read.
long PeakResidentKib(pid_t pid);

// Resident memory of one mapped file (or one kind of anonymous memory: "[heap]", "[anon]" ...).
struct ResidentShare {
  std::string what;
  long kib = 0;
};

// The resident pages now, summed by what they map, largest first.
std::vector<ResidentShare> ResidentByMapping(pid_t pid);

}  // namespace zewp::bench
