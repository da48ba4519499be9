#include "focus.h"

#include "instruction.h"
#include "row_pieces.h"

namespace zewp::toolkit::speech {

std::optional<CellPlace> InstructionPlace(const std::vector<Paragraph>& paragraphs) {
  if (paragraphs.empty() || !IsInstruction(paragraphs.back().text)) return std::nullopt;
  const Piece& first = *paragraphs.back().pieces.front();
  return CellPlace{first.row, static_cast<int>(first.start) + 1};
}

CellPlace FocusOf(const TextScreen& screen) {
  if (!screen.selections().empty()) {
    const CellSpan& last = screen.selections().back();
    return {last.row, last.column};
  }
  const std::vector<std::vector<Piece>> piece_rows = ScreenPieces(screen);
  const std::optional<CellPlace> asked = InstructionPlace(
      InstructionsLast(Paragraphs(ReadingOrder(piece_rows), [](const Piece& piece) { return piece.says; })));
  return asked.value_or(CellPlace{screen.cursor_row(), screen.cursor_column()});
}

}  // namespace zewp::toolkit::speech
