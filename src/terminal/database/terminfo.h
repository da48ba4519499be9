// The terminal database, read by our own small reader (terminfo_entry.cpp): the terminal
// library would cost every program about a third of its memory at start, for a handful of strings.
#pragma once

#include <string>
#include <string_view>

#include "terminal/database/terminfo_entry.h"

namespace zewp::terminal::terminfo {

// kEntryNotAFile: the entry's place holds something other than a regular file (a FIFO, a link to
// a device); kDamagedEntry: a file too large or not in the compiled form.
enum class LoadResult { kLoaded, kNoDatabase, kUnknownTerminal, kDamagedEntry, kEntryNotAFile };

// Where the environment says the database is, as it was found (empty for a variable not set).
struct DatabaseFolders {
  std::string terminfo;       // TERMINFO: one directory, searched first
  std::string home;           // HOME, whose .terminfo is searched next
  std::string terminfo_dirs;  // TERMINFO_DIRS: directories separated by ':'
};

struct LoadedEntry {
  LoadResult result = LoadResult::kNoDatabase;
  Entry entry;  // empty unless kLoaded
};

// The entry of the terminal type from the database's directories (TERMINFO, ~/.terminfo,
// TERMINFO_DIRS, then the system's). The first usable entry is taken; one that is not usable is
// reported only when no directory has another.
LoadedEntry Load(std::string_view term, const DatabaseFolders& folders);
// A string capability with its padding removed; empty when the entry lacks it.
std::string String(const Entry& entry, std::string_view capability);
// A string capability as the entry has it, delays and all (the flash's delay is its length).
std::string StringWithDelays(const Entry& entry, std::string_view capability);
// A numeric capability; -1 when the entry lacks it.
int Number(const Entry& entry, std::string_view capability);
bool Flag(const Entry& entry, std::string_view capability);
// A parameterised string with two numbers filled in (cup takes the 0-based row and column), in
// the database's stack language (%p1, %i, %d, %{n}, %?...%t...%e...%;).
std::string Format(const std::string& capability, int first, int second);

// The capability without its delays ("$<5>", "$<2*/>"), which only a terminal of old needs.
std::string StripPadding(std::string_view capability);

}  // namespace zewp::terminal::terminfo
