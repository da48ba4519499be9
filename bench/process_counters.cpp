/*
 * Reduces the kernel's text files under /proc to a few numbers. CPU time and context switches are
 * summed over the threads of a process, the peak comes from one status line, and resident memory
 * is gathered from smaps. The counters are running totals, so the cost of a window is the
 * difference between two reads.
 */
#include "process_counters.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace zewp::bench {
namespace {

namespace fs = std::filesystem;

fs::path ProcessDirectory(pid_t pid) { return fs::path("/proc") / std::to_string(pid); }

// The colon in the prefix keeps a field from matching a longer name that starts the same way.
// strtol skips the blanks and stops at the unit, so "VmHWM:   5120 kB" gives 5120.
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
  // The name is in parentheses and may itself hold spaces or parentheses, so the cut is made at
  // the last one. What is left starts with field 3, hence the first index; at 100 ticks a second,
  // 7 ticks make 70 ms.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));  // after the command's name
  std::string field;
  long ticks = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14 || index == 15) ticks += std::stol(field);  // utime, stime
  }
  return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The name a mapping's pages are summed under: the file's name, or the kind of anonymous memory.
std::string MappingName(const std::string& header) {
  // address perms offset dev inode [pathname]
  std::istringstream fields(header);
  std::string address, perms, offset, device, inode, path;
  fields >> address >> perms >> offset >> device >> inode;
  // Takes the rest of the line, since a path may contain spaces; an anonymous mapping leaves it
  // empty.
  std::getline(fields >> std::ws, path);
  if (path.empty()) return "[anon]";
  if (path.front() == '[') return path;
  return fs::path(path).filename().string();
}

bool IsMappingHeader(const std::string& line) {
  // Header lines start with the address range "start-end"; field lines with "Name:".
  const auto dash = line.find('-');
  const auto space = line.find(' ');
  return dash != std::string::npos && space != std::string::npos && dash < space && line.find(':') > space;
}

}  // namespace

Counters ReadCounters(pid_t pid) {
  Counters counters;
  // Covers the threads listed at this moment; a thread that has ended no longer adds its share.
  for (const auto& task : fs::directory_iterator(ProcessDirectory(pid) / "task")) {
    counters.cpu_ms += TaskCpuMs(task.path());
    counters.wakeups += StatusField(task.path() / "status", "voluntary_ctxt_switches").value_or(0) +
                        StatusField(task.path() / "status", "nonvoluntary_ctxt_switches").value_or(0);
  }
  return counters;
}

long PeakResidentKib(pid_t pid) { return StatusField(ProcessDirectory(pid) / "status", "VmHWM").value_or(-1); }

std::vector<ResidentShare> ResidentByMapping(pid_t pid) {
  std::ifstream smaps(ProcessDirectory(pid) / "smaps");
  std::map<std::string, long> by_name;
  std::string line;
  std::string current = "[anon]";
  while (std::getline(smaps, line)) {
    if (IsMappingHeader(line)) {
      current = MappingName(line);
    } else if (line.rfind("Rss:", 0) == 0) {
      // A file can be mapped in several pieces, each with its own Rss line, and they add up under
      // one name: 4, 120 and 8 KiB become 132.
      by_name[current] += std::strtol(line.c_str() + 4, nullptr, 10);
    }
  }
  std::vector<ResidentShare> shares;
  for (const auto& [what, kib] : by_name) {
    if (kib > 0) shares.push_back({what, kib});
  }
  std::sort(shares.begin(), shares.end(), [](const ResidentShare& a, const ResidentShare& b) { return a.kib > b.kib; });
  return shares;
}

}  // namespace zewp::bench
