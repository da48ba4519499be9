// The focus stays where the lesson takes its keys. A click or a tap on a setting, its box or its
// word, changes it and leaves the focus where it is, as the key buttons do (keyboard.js): a
// phone's keyboard stays open, and the next key is the lesson's; from the keyboard a setting is
// reached with Tab. A click or a tap on the screen gives the typing field the focus, which it
// keeps.

/** @param {HTMLInputElement} setting a checkbox inside its label */
export function keepFocusAt(setting) {
  const label = setting.parentElement;
  if (!label) return;
  for (const type of ['pointerdown', 'mousedown']) label.addEventListener(type, (event) => event.preventDefault());
  // A click on the word would focus the box before it changes it.
  label.addEventListener('click', (event) => {
    if (event.target === setting) return;
    event.preventDefault();
    setting.click();
  });
}

// A touch device's keyboard comes up as a field takes the focus from a tap: the field the page
// focused at its start gives it up and takes it again. gesture() is called at each click or tap.
/**
 * @param {HTMLCanvasElement} screen
 * @param {HTMLInputElement} typing
 * @param {() => void} gesture
 */
export function typeAtScreen(screen, typing, gesture) {
  for (const type of ['pointerdown', 'mousedown']) screen.addEventListener(type, (event) => event.preventDefault());
  screen.addEventListener('click', (event) => {
    gesture();
    const tapped = event instanceof PointerEvent && event.pointerType === 'touch';
    if (tapped && typing.ownerDocument.activeElement === typing) typing.blur();
    typing.focus({ preventScroll: true });
  });
}
