// What the terminal database says about the terminal, asked once at start-up: the few strings,
// numbers and flags the terminal's settings are made from. A plain struct, so that a test gives
// the answers of any terminal without a database.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "terminal/database/terminfo_entry.h"

namespace zewp::terminal {

struct DatabaseAnswers {
  // Strings with their padding removed; empty where the entry has none.
  std::string cursor_address;      // cup
  std::string clear_screen;        // clear
  std::string clear_to_end;        // ed
  std::string enter_alternate;     // smcup
  std::string leave_alternate;     // rmcup
  std::string hide_cursor;         // civis
  std::string show_cursor;         // cnorm
  std::string set_cursor_style;    // Ss
  std::string reset_cursor_style;  // Se
  std::string flash;               // flash, its delays kept: "\x1b[?5h$<100/>\x1b[?5l"
  int colors = -1;                 // colors; -1 where the entry has none
  bool direct_color = false;       // the extended RGB (a flag, number or string) or Tc: 24-bit colour
  int lines = -1;
  int columns = -1;                  // cols
  bool auto_margins = false;         // am
  bool deferred_wrap = false;        // xenl
  bool erase_in_background = false;  // bce
  // The bytes of each key the entry names, by capability name ("kcuf1": "\x1bOC").
  std::map<std::string, std::string> keys;
  // Fills two numbers into a parameterised string, in the database's own language.
  std::function<std::string(const std::string& capability, int first, int second)> format;
};

// The answers of an entry, with every key the settings can use.
DatabaseAnswers AskDatabase(const terminfo::Entry& entry);

}  // namespace zewp::terminal
