#include "terminal/database/terminfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "terminal/database/terminfo_entry.h"

namespace zewp::terminal::terminfo {
namespace {

// The terminal database's directories, searched in this order as the terminal library does.
constexpr const char* kSystemDirectories[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};
// Larger than any compiled entry (extended entries are limited to 32 KiB).
constexpr std::size_t kLargestEntry = 64 * 1024;

std::optional<Entry> loaded;

std::vector<std::string> DatabaseDirectories() {
  std::vector<std::string> directories;
  if (const char* terminfo = std::getenv("TERMINFO"); terminfo && *terminfo) directories.emplace_back(terminfo);
  if (const char* home = std::getenv("HOME"); home && *home) directories.push_back(std::string(home) + "/.terminfo");
  if (const char* list = std::getenv("TERMINFO_DIRS"); list && *list) {
    const std::string_view dirs = list;
    for (std::size_t start = 0; start <= dirs.size();) {
      const std::size_t end = std::min(dirs.find(':', start), dirs.size());
      // An empty element stands for the system's directories, which follow anyway.
      if (end > start) directories.emplace_back(dirs.substr(start, end - start));
      start = end + 1;
    }
  }
  directories.insert(directories.end(), std::begin(kSystemDirectories), std::end(kSystemDirectories));
  return directories;
}

bool IsDirectory(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// What a file of the database held: none for a file that is not there.
struct EntryFile {
  LoadResult fault = LoadResult::kLoaded;  // kEntryNotAFile or kDamagedEntry when not read
  std::string bytes;
};

std::optional<EntryFile> ReadFile(const std::string& path) {
  // Never waiting: a FIFO or a device in the database's place must not hold the program, nor
  // become its controlling terminal.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  EntryFile file;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    file.fault = LoadResult::kEntryNotAFile;
  } else if (status.st_size <= 0 || static_cast<std::size_t>(status.st_size) > kLargestEntry) {
    file.fault = LoadResult::kDamagedEntry;
  } else {
    // One byte more than the file, so that a file grown meanwhile is seen to be too large.
    file.bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t size = 0;
    while (size < file.bytes.size()) {
      const ssize_t got = read(fd, file.bytes.data() + size, file.bytes.size() - size);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      size += static_cast<std::size_t>(got);
    }
    file.bytes.resize(size);
    if (size > kLargestEntry) file.fault = LoadResult::kDamagedEntry;
  }
  close(fd);
  return file;
}

// The entry's file in a directory: under the name's first letter, or under that letter's code in
// hexadecimal, as some systems file them. None when neither is there; kDamagedEntry or
// kEntryNotAFile for one that is there but cannot be used.
std::optional<LoadResult> ReadEntry(const std::string& directory, std::string_view name) {
  constexpr char kHex[] = "0123456789abcdef";
  const auto first = static_cast<unsigned char>(name.front());
  for (const std::string& subdirectory :
       {std::string(1, name.front()), std::string{kHex[first >> 4], kHex[first & 15]}}) {
    const std::optional<EntryFile> file = ReadFile(directory + "/" + subdirectory + "/" + std::string(name));
    if (!file) continue;
    if (file->fault != LoadResult::kLoaded) return file->fault;
    loaded = ParseEntry(file->bytes);
    return loaded ? LoadResult::kLoaded : LoadResult::kDamagedEntry;
  }
  return std::nullopt;
}

}  // namespace

LoadResult Load(int) {
  loaded.reset();
  const char* term = std::getenv("TERM");
  const std::string_view name = term ? term : "";
  bool any_database = false;
  // An entry found but unusable is told when no later directory has a good one.
  std::optional<LoadResult> unusable;
  for (const std::string& directory : DatabaseDirectories()) {
    if (!IsDirectory(directory)) continue;
    any_database = true;
    // A name that would lead out of the database's directories names no terminal there.
    if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") continue;
    const std::optional<LoadResult> found = ReadEntry(directory, name);
    if (found == LoadResult::kLoaded) return LoadResult::kLoaded;
    if (found && !unusable) unusable = found;
  }
  if (unusable) return *unusable;
  return any_database ? LoadResult::kUnknownTerminal : LoadResult::kNoDatabase;
}

std::string String(const char* capability) {
  if (!loaded) return {};
  const auto found = loaded->strings.find(capability);
  return found == loaded->strings.end() ? std::string() : StripPadding(found->second);
}

std::string StringWithDelays(const char* capability) {
  if (!loaded) return {};
  const auto found = loaded->strings.find(capability);
  return found == loaded->strings.end() ? std::string() : found->second;
}

int Number(const char* capability) {
  if (!loaded) return -1;
  const auto found = loaded->numbers.find(capability);
  return found == loaded->numbers.end() ? -1 : found->second;
}

bool Flag(const char* capability) { return loaded && loaded->flags.contains(capability); }

std::string StripPadding(std::string_view capability) {
  std::string out;
  for (std::size_t i = 0; i < capability.size(); ++i) {
    if (capability[i] == '$' && i + 1 < capability.size() && capability[i + 1] == '<') {
      const std::size_t close = capability.find('>', i + 2);
      if (close != std::string_view::npos &&
          capability.substr(i + 2, close - i - 2).find_first_not_of("0123456789.*/ ") == std::string_view::npos) {
        i = close;
        continue;
      }
    }
    out += capability[i];
  }
  return out;
}

}  // namespace zewp::terminal::terminfo
