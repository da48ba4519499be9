/*
 * Maps a program name to the texts that mark its first screen, and tests a terminal session
 * against such a list by looking for each text on its row.
 */
#include "first_screens.h"

#include <stdexcept>
#include <string>

namespace zewp::bench {
namespace {

constexpr ScreenMark kTutor[] = {{14, "Are you using a color monitor? "},
                                 {20, "2. Press RETURN (◄─┘) on the right side of the keyboard."}};
constexpr ScreenMark kLsn1x[] = {{3, "L E S S O N   O N E"}, {23, "Press any key to continue."}};
constexpr ScreenMark kLsn1b[] = {
    {2, "ZU RUZE VERADIDAZU"}, {11, "information about every document you write."}, {20, "╚═"}};
constexpr ScreenMark kLogo[] = {{9, "Z E W P"}, {15, "one key at a time."}, {17, "╚═"}};
constexpr ScreenMark kMenu[] = {{3, "T U T O R I A L   D I R E C T O R Y"}, {19, "Press the number of your choice."}};

}  // namespace

// Names are matched exactly, case included, so "lsn1x" throws. The span points into constant
// arrays with static storage and stays valid after the return.
std::span<const ScreenMark> FirstScreen(std::string_view program) {
  if (program == "tutor") return kTutor;
  if (program == "LSN1X") return kLsn1x;
  if (program == "LSN1B") return kLsn1b;
  if (program == "logo") return kLogo;
  if (program == "menu") return kMenu;
  throw std::invalid_argument("no first screen known for " + std::string(program));
}

bool Shows(const e2e::PtySession& session, std::span<const ScreenMark> marks) {
  for (const ScreenMark& mark : marks) {
    // The text may start in any column; one absent mark decides for false, and an empty list gives
    // true.
    if (session.Text(mark.row, 1, session.columns()).find(mark.text) == std::string::npos) return false;
  }
  return true;
}

}  // namespace zewp::bench
