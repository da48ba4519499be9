#include "terminal/output/too_small_note.h"

#include <algorithm>

namespace zewp::terminal {

std::vector<std::string> TooSmallNote(int columns_needed, int rows_needed, int columns, int rows) {
  const std::string note = "The tutorial needs a terminal of " + std::to_string(columns_needed) + "x" +
                           std::to_string(rows_needed) + "; this one is " + std::to_string(columns) + "x" +
                           std::to_string(rows) + ". Make it larger, or press Ctrl-C to leave.";
  const std::size_t width = static_cast<std::size_t>(std::max(columns - 1, 1));
  const std::size_t most_lines = static_cast<std::size_t>(std::max(rows, 1));
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < note.size() && lines.size() < most_lines) {
    const std::size_t word_end = std::min(note.find(' ', at), note.size());
    std::string word = note.substr(at, word_end - at);
    at = word_end + 1;
    while (!word.empty()) {
      const std::size_t room = line.empty() ? width : width - std::min(width, line.size() + 1);
      if (word.size() <= room) {
        line += (line.empty() ? "" : " ") + word;
        word.clear();
      } else if (line.empty()) {
        line = word.substr(0, width);
        word.erase(0, width);
      }
      if (!word.empty()) {
        lines.push_back(line);
        line.clear();
        if (lines.size() == most_lines) return lines;
      }
    }
  }
  if (!line.empty() && lines.size() < most_lines) lines.push_back(line);
  return lines;
}

}  // namespace zewp::terminal
