// The screen as text, for the page's screen readers and its tests: the 25 rows as 25 lines of 80
// characters, code page 437 shown as Unicode as on the terminal, joined by line feeds.
#pragma once

#include <string>

#include "toolkit/text_screen.h"

namespace zewp::browser {

std::string ScreenText(const toolkit::TextScreen& screen);

}  // namespace zewp::browser
