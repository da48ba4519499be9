// What the learner must do, said last: a paragraph that asks a question, or tells what to press
// or type ("Press any key to continue.", "1. Type cd\zewp", "If yes, type y", "When the name is
// complete, press ..."). The end-lesson question is said with its keys, in its hint's words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reading_order.h"

namespace zewp::toolkit::speech {

bool IsInstruction(std::u32string_view text);

// The paragraphs with the instructions after the rest, each group in its own order.
std::vector<Paragraph> InstructionsLast(std::vector<Paragraph> said);

// The hint line said as words: "Return or Execute = Yes, Escape = No" as "Return or Execute for
// Yes, Escape for No".
std::u32string SpokenHint(std::u32string_view hint);

}  // namespace zewp::toolkit::speech
