#include "terminal/database/database_answers.h"

#include "terminal/database/database_keys.h"
#include "terminal/database/terminfo.h"

namespace zewp::terminal {

DatabaseAnswers AskDatabase() {
  DatabaseAnswers answers;
  answers.cursor_address = terminfo::String("cup");
  answers.clear_screen = terminfo::String("clear");
  answers.clear_to_end = terminfo::String("ed");
  answers.enter_alternate = terminfo::String("smcup");
  answers.leave_alternate = terminfo::String("rmcup");
  answers.hide_cursor = terminfo::String("civis");
  answers.show_cursor = terminfo::String("cnorm");
  answers.set_cursor_style = terminfo::String("Ss");
  answers.reset_cursor_style = terminfo::String("Se");
  answers.flash = terminfo::StringWithDelays("flash");
  answers.colors = terminfo::Number("colors");
  answers.direct_color =
      terminfo::Flag("RGB") || terminfo::Number("RGB") > 0 || !terminfo::String("RGB").empty() || terminfo::Flag("Tc");
  answers.lines = terminfo::Number("lines");
  answers.columns = terminfo::Number("cols");
  answers.auto_margins = terminfo::Flag("am");
  answers.deferred_wrap = terminfo::Flag("xenl");
  answers.erase_in_background = terminfo::Flag("bce");
  for (const char* name : KeyCapabilities()) {
    std::string bytes = terminfo::String(name);
    if (!bytes.empty()) answers.keys.emplace(name, std::move(bytes));
  }
  answers.format = terminfo::Format;
  return answers;
}

}  // namespace zewp::terminal
