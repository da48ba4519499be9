// Where a listener's attention is on a screen taken as a whole, for a screen reader that follows
// the cursor: the item selected last; else the question or prompt being asked, the instruction
// said last; else the cursor's place. (The speech's view moves it to what it has just said:
// speech_view.h.)
#pragma once

#include <optional>

#include "reading_order.h"
#include "toolkit/text_screen.h"

namespace zewp::toolkit::speech {

CellPlace FocusOf(const TextScreen& screen);

// Where the paragraphs said last point: their last, if it is an instruction.
std::optional<CellPlace> InstructionPlace(const std::vector<Paragraph>& paragraphs);

}  // namespace zewp::toolkit::speech
