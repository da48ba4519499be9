#include "terminal/database/database_answers.h"

#include "terminal/database/database_keys.h"
#include "terminal/database/terminfo.h"

namespace zewp::terminal {

DatabaseAnswers AskDatabase(const terminfo::Entry& entry) {
  DatabaseAnswers answers;
  answers.cursor_address = terminfo::String(entry, "cup");
  answers.clear_screen = terminfo::String(entry, "clear");
  answers.clear_to_end = terminfo::String(entry, "ed");
  answers.enter_alternate = terminfo::String(entry, "smcup");
  answers.leave_alternate = terminfo::String(entry, "rmcup");
  answers.hide_cursor = terminfo::String(entry, "civis");
  answers.show_cursor = terminfo::String(entry, "cnorm");
  answers.set_cursor_style = terminfo::String(entry, "Ss");
  answers.reset_cursor_style = terminfo::String(entry, "Se");
  answers.flash = terminfo::StringWithDelays(entry, "flash");
  answers.colors = terminfo::Number(entry, "colors");
  answers.direct_color = terminfo::Flag(entry, "RGB") || terminfo::Number(entry, "RGB") > 0 ||
                         !terminfo::String(entry, "RGB").empty() || terminfo::Flag(entry, "Tc");
  answers.lines = terminfo::Number(entry, "lines");
  answers.columns = terminfo::Number(entry, "cols");
  answers.auto_margins = terminfo::Flag(entry, "am");
  answers.deferred_wrap = terminfo::Flag(entry, "xenl");
  answers.erase_in_background = terminfo::Flag(entry, "bce");
  for (const DatabaseKey& key : DatabaseKeys()) {
    std::string bytes = terminfo::String(entry, key.capability);
    if (!bytes.empty()) answers.keys.emplace(key.capability, std::move(bytes));
  }
  answers.format = terminfo::Format;
  return answers;
}

}  // namespace zewp::terminal
