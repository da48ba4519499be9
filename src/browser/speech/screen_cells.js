// The screen's cells as the page receives them (a code page 437 byte and an attribute for each
// cell, row by row) read into rows of characters and attributes.

/**
 * @typedef {{ text: string, attributes: number[] }} ScreenRow
 *   text: one character for each cell (Unicode); attributes: the cells' attribute bytes.
 * @typedef {{ columns: number, rows: number, codePage: string }} CellFacts
 */

/**
 * @param {ArrayLike<number>} cells
 * @param {CellFacts} facts
 * @returns {ScreenRow[]}
 */
export function screenRows(cells, facts) {
  const rows = [];
  for (let row = 0; row < facts.rows; ++row) {
    let text = '';
    const attributes = [];
    for (let column = 0; column < facts.columns; ++column) {
      const at = 2 * (row * facts.columns + column);
      text += facts.codePage[cells[at]];
      attributes.push(cells[at + 1]);
    }
    rows.push({ text, attributes });
  }
  return rows;
}
