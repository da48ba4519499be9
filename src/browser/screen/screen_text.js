// The screen's text: its rows as lines of one character a cell, each code page 437 byte as its
// Unicode character (the code page of the screen's facts), joined by line feeds, with no line feed
// after the last.

/**
 * @param {ArrayLike<number>} cells a code page 437 byte and an attribute for each cell, row by row
 * @param {{columns: number, rows: number, codePage: string}} facts
 * @returns {string}
 */
export function screenText(cells, { columns, rows, codePage }) {
  const lines = [];
  for (let row = 0; row < rows; ++row) {
    let line = '';
    for (let at = 2 * row * columns, end = at + 2 * columns; at < end; at += 2) line += codePage[cells[at]];
    lines.push(line);
  }
  return lines.join('\n');
}
