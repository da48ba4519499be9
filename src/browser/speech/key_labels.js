// Key labels as the lessons print them, "RETURN (◄─┘)", "EXECUTE (+)": the key's name and, in
// brackets, its cap. A listener hears the name as a word; a cap that is only a picture of the key
// or its abbreviation adds nothing, one that names another key is said too.

// Caps by what they add to the key's name (none: nothing).
export const kKeyCaps = Object.freeze([
  { cap: '◄─┘', says: null },
  { cap: '→', says: null },
  { cap: '←', says: null },
  { cap: 'Esc', says: null },
  { cap: '+', says: 'the plus key' },
]);

const kCapsByText = new Map(kKeyCaps.map(entry => [entry.cap, entry.says]));
// A name in capitals ("RIGHT ARROW") or one capitalized word ("Escape"), a blank and a bracketed
// cap; the word "key" after it, if there is.
const kLabel = /\b([A-Z]{2,}(?: [A-Z]{2,})*|[A-Z][a-z]+) \(([^()\s]{1,4})\)( keys?\b)?/g;

/**
 * Where a row's text has key labels of a known cap.
 * @param {string} text
 * @returns {{ start: number, end: number }[]}
 */
export function keyLabelSpans(text) {
  return [...text.matchAll(kLabel)]
    .filter(match => kCapsByText.has(match[2]))
    .map(match => ({ start: match.index, end: match.index + match[0].length }));
}

/** @param {string} name "RIGHT ARROW" */
function titleCase(name) {
  return name.split(' ').map(word => word[0] + word.slice(1).toLowerCase()).join(' ');
}

/**
 * The text with its key labels said as words: "Press the RETURN (◄─┘) key." as "Press the Return
 * key.", "press RETURN (◄─┘) or EXECUTE (+)." as "press Return or Execute, the plus key."
 * @param {string} text
 * @returns {string}
 */
export function sayKeyLabels(text) {
  return text.replace(kLabel, (label, name, cap, key, at, whole) => {
    if (!kCapsByText.has(cap)) return label;
    const says = kCapsByText.get(cap);
    const spoken = titleCase(name) + (key ?? '');
    if (!says) return spoken;
    // The addition is set off by commas, the second where the sentence goes on.
    const goesOn = /^ [\p{L}\p{N}]/u.test(whole.slice(at + label.length));
    return `${spoken}, ${says}${goesOn ? ',' : ''}`;
  });
}
