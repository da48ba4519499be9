#include "announcement.h"

#include <algorithm>
#include <map>
#include <set>

#include "characters.h"
#include "focus.h"
#include "instruction.h"
#include "reading_order.h"
#include "row_pieces.h"
#include "symbol_words.h"
#include "toolkit/end_lesson_texts.h"

namespace zewp::toolkit::speech {
namespace {

using Pairs = std::map<const Piece*, const Piece*>;

// A run of pieces just selected, as said: "Create, selected", and where it starts.
struct Move {
  std::u32string words;
  CellPlace place;
};

std::u32string Words(const std::vector<Piece>& pieces) {
  std::u32string words;
  for (const Piece& piece : pieces) words += (words.empty() ? U"" : U" ") + piece.says;
  return words;
}

// Each piece of a row paired with the piece the row had before in its place, with the same text;
// on a row that says the same words as before, the words only moved: they are no news.
Pairs Unchanged(const std::vector<Piece>& now, const std::vector<Piece>& before) {
  const bool moved = Words(now) == Words(before);
  Pairs pairs;
  for (std::size_t i = 0; i < now.size(); ++i) {
    const Piece& piece = now[i];
    if (moved) {
      if (i < before.size()) pairs[&piece] = &before[i];
      continue;
    }
    const auto old = std::find_if(before.begin(), before.end(), [&](const Piece& other) {
      return other.start == piece.start && other.text == piece.text;
    });
    if (old != before.end()) pairs[&piece] = &*old;
  }
  return pairs;
}

// The selector's moves among a row's pieces that stay: each run of them that has just been
// selected, as "Create, selected".
std::vector<Move> SelectionMoves(const std::vector<Piece>& pieces, const Pairs& pairs) {
  std::vector<Move> moves;
  std::u32string run;
  CellPlace place;
  const auto close = [&] {
    if (!run.empty()) moves.push_back({SymbolsAsWords(run) + U", selected", place});
    run.clear();
  };
  for (const Piece& piece : pieces) {
    const auto old = pairs.find(&piece);
    if (old == pairs.end()) continue;
    if (piece.selected && !old->second->selected) {
      if (run.empty()) place = {piece.row, static_cast<int>(piece.start) + 1};
      run += (run.empty() ? U"" : U" ") + piece.says;
    } else {
      close();
    }
  }
  close();
  return moves;
}

}  // namespace

Announced Announcement(const TextScreen* before, const TextScreen& now, const SinceSaid& since) {
  const std::vector<std::vector<Piece>> piece_rows = ScreenPieces(now);
  const std::vector<std::vector<Piece>> old_rows =
      before ? ScreenPieces(*before) : std::vector<std::vector<Piece>>(kScreenRows);
  std::set<const Piece*> said;
  std::vector<Move> moves;
  std::u32string echo;
  for (int row = 1; row <= kScreenRows; ++row) {
    const std::vector<Piece>& pieces = piece_rows[row - 1];
    if (before) {
      const std::u32string old_text = RowCharacters(*before, row);
      const std::u32string text = RowCharacters(now, row);
      if (old_text != text && IsTypingEcho(old_text, text, since.typed)) {
        echo += TypingWritten(old_text, text, since.typed);
        continue;
      }
    }
    const Pairs pairs = Unchanged(pieces, old_rows[row - 1]);
    for (const Piece& piece : pieces) {
      const auto old = pairs.find(&piece);
      // New text, or text that has just been lit as a highlight is: the eye is drawn to it.
      if (old == pairs.end() || (piece.lit && !old->second->lit && !piece.selected)) said.insert(&piece);
    }
    const std::vector<Move> row_moves = SelectionMoves(pieces, pairs);
    moves.insert(moves.end(), row_moves.begin(), row_moves.end());
  }

  // The end-lesson question is said with its keys; its hint line alone once it comes back.
  const std::u32string question = Unicode(kEndLessonMessage);
  const std::u32string hint = Unicode(kEndLessonHint);
  const auto question_piece =
      std::find_if(said.begin(), said.end(), [&](const Piece* piece) { return piece->says == question; });
  const bool asked = question_piece != said.end();
  const auto says = [&](const Piece& piece) -> std::u32string {
    if (piece.says == question) return question + U" " + SpokenHint(hint);
    if (piece.says == hint) return asked ? U"" : SpokenHint(hint);
    return piece.says;
  };
  std::vector<PlacedPiece> ordered = ReadingOrder(piece_rows);
  std::erase_if(ordered, [&](const PlacedPiece& placed) { return !said.contains(placed.piece); });

  const std::vector<Paragraph> paragraphs = InstructionsLast(Paragraphs(ordered, says));

  std::vector<std::string> lines;
  for (const std::string_view event : since.happened) {
    if (std::find(lines.begin(), lines.end(), event) == lines.end()) lines.emplace_back(event);
  }
  for (const Move& move : moves) lines.push_back(Utf8(move.words));
  for (const Paragraph& paragraph : paragraphs) lines.push_back(Utf8(paragraph.text));
  Announced announced;
  for (const std::string& line : lines) announced.words += (announced.words.empty() ? "" : "\n") + line;
  if (!moves.empty()) {
    announced.focus = moves.back().place;
  } else if (asked) {
    announced.focus = CellPlace{(*question_piece)->row, static_cast<int>((*question_piece)->start) + 1};
  } else {
    announced.focus = InstructionPlace(paragraphs);
  }
  announced.text_said = !moves.empty() || !paragraphs.empty();
  // A blank typed over a blank shows only as the cursor moving on along its row.
  const std::u32string& typed = since.typed.characters;
  const bool blanks_typed = !typed.empty() && std::all_of(typed.begin(), typed.end(), IsBlank);
  if (echo.empty() && blanks_typed && before && !announced.text_said && now.cursor_row() == before->cursor_row() &&
      now.cursor_column() - before->cursor_column() == static_cast<int>(typed.size())) {
    echo = typed;
  }
  announced.echo = Utf8(echo);
  return announced;
}

}  // namespace zewp::toolkit::speech
