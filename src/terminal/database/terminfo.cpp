#include "terminal/database/terminfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <vector>

#include "terminal/database/terminfo_entry.h"

namespace zewp::terminal::terminfo {
namespace {

// The terminal database's directories, searched in this order as the terminal library does.
constexpr const char* kSystemDirectories[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};
// Larger than any compiled entry (extended entries are limited to 32 KiB).
constexpr std::size_t kLargestEntry = 64 * 1024;

std::vector<std::string> DatabaseDirectories(const DatabaseFolders& folders) {
  std::vector<std::string> directories;
  if (!folders.terminfo.empty()) directories.push_back(folders.terminfo);
  if (!folders.home.empty()) directories.push_back(folders.home + "/.terminfo");
  if (!folders.terminfo_dirs.empty()) {
    const std::string_view dirs = folders.terminfo_dirs;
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
std::optional<LoadResult> ReadEntry(const std::string& directory, std::string_view name, Entry& entry) {
  constexpr char kHex[] = "0123456789abcdef";
  const auto first = static_cast<unsigned char>(name.front());
  for (const std::string& subdirectory :
       {std::string(1, name.front()), std::string{kHex[first >> 4], kHex[first & 15]}}) {
    const std::optional<EntryFile> file = ReadFile(directory + "/" + subdirectory + "/" + std::string(name));
    if (!file) continue;
    if (file->fault != LoadResult::kLoaded) return file->fault;
    std::optional<Entry> parsed = ParseEntry(file->bytes);
    if (!parsed) return LoadResult::kDamagedEntry;
    entry = std::move(*parsed);
    return LoadResult::kLoaded;
  }
  return std::nullopt;
}

}  // namespace

LoadedEntry Load(std::string_view name, const DatabaseFolders& folders) {
  LoadedEntry loaded;
  bool any_database = false;
  // An entry found but unusable is told when no later directory has a good one.
  std::optional<LoadResult> unusable;
  for (const std::string& directory : DatabaseDirectories(folders)) {
    if (!IsDirectory(directory)) continue;
    any_database = true;
    // A name that would lead out of the database's directories names no terminal there.
    if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") continue;
    const std::optional<LoadResult> found = ReadEntry(directory, name, loaded.entry);
    if (found == LoadResult::kLoaded) {
      loaded.result = LoadResult::kLoaded;
      return loaded;
    }
    if (found && !unusable) unusable = found;
  }
  loaded.result = unusable ? *unusable : any_database ? LoadResult::kUnknownTerminal : LoadResult::kNoDatabase;
  return loaded;
}

std::string String(const Entry& entry, std::string_view capability) {
  return StripPadding(StringWithDelays(entry, capability));
}

std::string StringWithDelays(const Entry& entry, std::string_view capability) {
  const auto found = entry.strings.find(capability);
  return found == entry.strings.end() ? std::string() : found->second;
}

int Number(const Entry& entry, std::string_view capability) {
  const auto found = entry.numbers.find(capability);
  return found == entry.numbers.end() ? -1 : found->second;
}

bool Flag(const Entry& entry, std::string_view capability) { return entry.flags.contains(capability); }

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
