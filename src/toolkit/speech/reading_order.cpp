#include "reading_order.h"

#include <algorithm>
#include <map>

#include "characters.h"
#include "key_labels.h"
#include "symbol_words.h"

namespace zewp::toolkit::speech {
namespace {

// Text is in columns when two columns of pieces, each starting at one column, stand side by side
// on at least this many rows; fewer could be a table's rows, which are read across.
constexpr std::size_t kColumnRows = 3;
// The blanks between the columns at the least.
constexpr std::size_t kGutter = 3;
constexpr std::u32string_view kSelected = U", selected";

// A line that begins an item of a list ("2. Press ...") or a case ("If no, type n").
bool BeginsItem(std::u32string_view text) {
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= U'0' && text[digits] <= U'9') ++digits;
  if (digits > 0 && digits + 1 < text.size() && text[digits] == U'.' && IsBlank(text[digits + 1])) return true;
  return text.starts_with(U"If") && (text.size() == 2 || !IsWordCharacter(text[2]));
}

// The pieces that start at each column, by row.
std::map<std::size_t, std::map<int, const Piece*>> RowsByStart(const std::vector<std::vector<Piece>>& piece_rows) {
  std::map<std::size_t, std::map<int, const Piece*>> starts;
  for (const std::vector<Piece>& pieces : piece_rows) {
    for (const Piece& piece : pieces) starts[piece.start][piece.row] = &piece;
  }
  return starts;
}

}  // namespace

std::optional<Columns> FindColumns(const std::vector<std::vector<Piece>>& piece_rows) {
  const auto by_start = RowsByStart(piece_rows);
  std::vector<std::pair<std::size_t, const std::map<int, const Piece*>*>> starts;
  for (const auto& [start, rows] : by_start) {
    if (rows.size() >= kColumnRows) starts.emplace_back(start, &rows);
  }
  std::optional<Columns> best;
  std::size_t best_rows = 0;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const auto& left_rows = *starts[i].second;
    for (std::size_t j = i + 1; j < starts.size(); ++j) {
      const auto [right, right_rows] = starts[j];
      std::vector<int> shared;
      bool apart = true;
      for (const auto& [row, piece] : *right_rows) {
        const auto left = left_rows.find(row);
        if (left == left_rows.end()) continue;
        shared.push_back(row);
        apart = apart && left->second->end + kGutter <= right;
      }
      if (shared.size() >= kColumnRows && apart && (!best || shared.size() > best_rows)) {
        best = Columns{right, shared.front(), shared.back()};
        best_rows = shared.size();
      }
    }
  }
  return best;
}

std::vector<PlacedPiece> ReadingOrder(const std::vector<std::vector<Piece>>& piece_rows) {
  const std::optional<Columns> columns = FindColumns(piece_rows);
  std::vector<PlacedPiece> placed;
  for (const std::vector<Piece>& pieces : piece_rows) {
    for (const Piece& piece : pieces) {
      const bool in_columns = columns && piece.row >= columns->top && piece.row <= columns->bottom;
      placed.push_back({&piece, !in_columns                    ? Side::kOutside
                                : piece.start < columns->right ? Side::kLeft
                                                               : Side::kRight});
    }
  }
  // Rows above the columns, the left column, the right column, the rows below.
  const auto band = [&](const PlacedPiece& placed_piece) {
    switch (placed_piece.side) {
      case Side::kLeft:
        return 1;
      case Side::kRight:
        return 2;
      case Side::kOutside:
        break;
    }
    return columns && placed_piece.piece->row > columns->bottom ? 3 : 0;
  };
  std::stable_sort(placed.begin(), placed.end(), [&](const PlacedPiece& a, const PlacedPiece& b) {
    if (band(a) != band(b)) return band(a) < band(b);
    if (a.piece->row != b.piece->row) return a.piece->row < b.piece->row;
    return a.piece->start < b.piece->start;
  });
  return placed;
}

std::vector<Paragraph> Paragraphs(const std::vector<PlacedPiece>& ordered,
                                  const std::function<std::u32string(const Piece&)>& says) {
  struct Line {
    int row;
    Side side;
    std::vector<const Piece*> pieces;
  };
  std::vector<Line> lines;
  for (const PlacedPiece& placed : ordered) {
    if (!lines.empty() && lines.back().row == placed.piece->row && lines.back().side == placed.side) {
      lines.back().pieces.push_back(placed.piece);
    } else {
      lines.push_back({placed.piece->row, placed.side, {placed.piece}});
    }
  }
  std::vector<Paragraph> result;
  const Line* previous = nullptr;
  std::u32string previous_text;
  for (const Line& line : lines) {
    std::vector<std::u32string> words;
    for (const Piece* piece : line.pieces) {
      if (std::u32string word = says(*piece); !word.empty()) words.push_back(std::move(word));
    }
    if (words.empty()) continue;
    const bool all_selected =
        std::all_of(line.pieces.begin(), line.pieces.end(), [](const Piece* piece) { return piece->selected; });
    std::u32string text;
    if (all_selected) {
      for (const std::u32string& word : words) text += (text.empty() ? U"" : U" ") + word;
      text += kSelected;
    } else {
      for (std::size_t i = 0; i < line.pieces.size(); ++i) {
        std::u32string word = says(*line.pieces[i]);
        if (word.empty()) continue;
        if (line.pieces[i]->selected) {
          word += kSelected;
          if (i + 1 < line.pieces.size()) word += U',';
        }
        text += (text.empty() ? U"" : U" ") + word;
      }
    }
    if (!result.empty() && previous && previous->side == line.side && previous->row + 1 == line.row) {
      // One item of a list, or one case, after another whose line does not end its sentence.
      const bool stop = BeginsItem(text) && BeginsItem(previous_text) && !previous_text.empty() &&
                        IsLetterOrDigit(previous_text.back());
      Paragraph& paragraph = result.back();
      paragraph.text += stop ? U". " : U" ";
      paragraph.text += text;
      paragraph.pieces.insert(paragraph.pieces.end(), line.pieces.begin(), line.pieces.end());
    } else {
      result.push_back({text, line.pieces});
    }
    previous = &line;
    previous_text = std::move(text);
  }
  for (Paragraph& paragraph : result) {
    std::u32string spoken;
    for (const char32_t ch : SayKeyLabels(paragraph.text)) {
      if (!IsDrawing(ch)) spoken += ch;
    }
    paragraph.text = SymbolsAsWords(spoken);
  }
  return result;
}

}  // namespace zewp::toolkit::speech
