// The characters the speech reads a screen by: a row's cells as Unicode, and which of them are
// letters or digits, blanks, or drawing.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/text_screen.h"

namespace zewp::toolkit::speech {

// The 80 characters of a row (1-25), as the screen shows them.
std::u32string RowCharacters(const TextScreen& screen, int row);

// Letters and digits of the code page (its accented and Greek letters, ½ and ² too).
bool IsLetterOrDigit(char32_t ch);
// ASCII letters and digits, and the underscore: what a word is made of in a key label.
bool IsWordCharacter(char32_t ch);
// A blank, the code page's no-break space among them.
bool IsBlank(char32_t ch);
// The code page's lines, blocks and shading, and the square marks a lesson draws (■).
bool IsDrawing(char32_t ch);

std::u32string_view Trimmed(std::u32string_view text);
std::string Utf8(std::u32string_view text);
// A UTF-8 text as its Unicode characters; a byte that begins no whole character is left out.
std::u32string Unicode(std::string_view utf8);

}  // namespace zewp::toolkit::speech
