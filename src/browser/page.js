// The page: starts the program that the address names and runs each program of the set in a fresh
// instance of the one WebAssembly module, compiled once. A hand-over ends the running instance
// where it stands and starts the next program in a new one, the screen left as it is, as the
// terminal's exec does; each instance is given the page's side of the bridge (zewpPage), what the
// programs call for the screen, keys, clock and sound. This module puts the page's parts together.
// The module's own script (zewp_wasm.js, loaded before this bundle) declares createZewpModule and
// kZewpCompiling, the compilation of its bytes already under way.
import {FrameFlash} from './frame_flash.js';
import {kGlyphAtlas} from './glyph_atlas.js';
import {Keyboard} from './keyboard.js';
import {takesKey as takesKeyAt} from './keys_taken.js';
import {addressOf as addressWith, copyIntoModule, readAddress, withPauses, withSound} from './page_address.js';
import {showEnd, showFault as showFaultLine} from './page_end.js';
import {ScreenCanvas} from './screen_canvas.js';
import {kScreenFacts} from './screen_facts.js';
import {fitScreen} from './screen_fit.js';
import {pausesHoldAtStart, storePauses, storedPauses} from './pauses_setting.js';
import {ScreenMirror} from './screen_mirror.js';
import {keepPageUpToDate} from './service_worker_registration.js';
import {soundAtStart, storeSound, storedSound} from './sound_setting.js';
import {Speaker} from './speaker.js';
import {Announcer} from './speech/announcer.js';

const kTitle = 'ZEWP Tutorial';
const kBlankScreenText = Array(kScreenFacts.rows).fill(' '.repeat(kScreenFacts.columns)).join('\n');

/**
 * The element of index.html with that id, of the kind the page expects there.
 * @template {HTMLElement} T
 * @param {string} id
 * @param {{new (): T, prototype: T}} kind
 * @returns {T}
 */
function byId(id, kind) {
  const found = document.getElementById(id);
  if (!(found instanceof kind)) throw new Error(`The page has no ${kind.name} #${id}.`);
  return found;
}

const elements = {
  main: /** @type {HTMLElement} */ (document.querySelector('main')),
  monitor: byId('monitor', HTMLElement),
  canvas: byId('screen', HTMLCanvasElement),
  typing: byId('typing', HTMLInputElement),
  touchHint: byId('touch-hint', HTMLElement),
  screenText: byId('screen-text', HTMLElement),
  announcer: byId('announcer', HTMLElement),
  error: byId('error', HTMLElement),
  ended: byId('ended', HTMLElement),
  restart: byId('restart', HTMLButtonElement),
  panel: byId('panel', HTMLElement),
  sound: byId('sound', HTMLInputElement),
  pauses: byId('pauses', HTMLInputElement),
  notice: byId('notice', HTMLElement),
  update: byId('update', HTMLElement),
};

const reducedMotion = matchMedia('(prefers-reduced-motion: reduce)');
const screenCanvas = new ScreenCanvas(elements.canvas, {
  glyphs: kGlyphAtlas,
  facts: kScreenFacts,
  steady: reducedMotion.matches,
  host: {
    requestAnimationFrame: (callback) => requestAnimationFrame(callback),
    setInterval: (callback, ms) => setInterval(callback, ms),
    clearInterval: (timer) => clearInterval(timer),
  },
});
/** @type {import('./keyboard.js').Timers} */
const timers = {
  setTimeout: (callback, ms) => setTimeout(callback, ms),
  clearTimeout: (timer) => clearTimeout(timer),
  now: () => performance.now(),
};
const keyboard = new Keyboard(kScreenFacts, timers);
const speaker = new Speaker(window);
const announcer = new Announcer(elements.announcer, timers, kScreenFacts);
const frameFlash = new FrameFlash(elements.monitor, timers, kScreenFacts.flashMs);
const mirror = new ScreenMirror(elements.screenText, {
  requestAnimationFrame: (callback) => requestAnimationFrame(callback),
  setTimeout: (callback, ms) => setTimeout(callback, ms),
});
/** @type {WebAssembly.Module | null} */
let compiledModule = null;
// Until the learner's first key no answer waits on a frame: the start's screens, which may come
// in several pieces, lay their text out after their frames.
let keyPressed = false;

// The address of a program with its block (none: the program's own start), as the Sound control
// and Hold pauses are.
/**
 * @param {string} name
 * @param {string | null} state
 */
function addressOf(name, state) {
  return addressWith(name, state, !elements.sound.checked && !elements.sound.disabled, elements.pauses.checked);
}

/** @param {string} search */
function replaceAddress(search) {
  try {
    history.replaceState(null, '', search);
  } catch (fault) {
    console.warn('The address could not be changed: ' + fault);
  }
}

/** @param {unknown} line */
function showFault(line) {
  mirror.flush();
  showFaultLine({keyboard, error: elements.error, document}, line, addressOf(kScreenFacts.firstProgram, null));
  fitToWindow();
}

// Runs a program of the set (null: the first) with a state block as hexadecimal text (null:
// all zero), in an instance of its own.
/**
 * @param {string | null} name
 * @param {string | null} state
 */
async function startProgram(name, state) {
  const compiled = compiledModule;
  if (!compiled) return;
  let instance;
  try {
    instance = await createZewpModule({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(compiled, imports)
            .then(receive, (fault) => showFault('The tutorial cannot start: ' + fault));
        return {};
      },
      page: zewpPage,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    });
  } catch (fault) {
    showFault('The tutorial cannot start: ' + fault);
    return;
  }
  try {
    const [namePart, statePart] = [name, state].map((text) => copyIntoModule(instance, text));
    await instance.ccall('zewp_run', null, ['number', 'number', 'number', 'number'], [...namePart, ...statePart],
        {async: true});
  } catch (fault) {
    showFault('The tutorial stopped on a fault: ' + fault);
  }
}

// What the programs call (src/browser/page_bridge.cpp), given to each instance as its page.
const zewpPage = {
  /** @param {string} name */
  started(name) {
    document.title = kTitle + ' \u2014 ' + name;
  },

  // cells: the screen's pairs of code page 437 byte and attribute; text: its rows as Unicode lines.
  /**
   * @param {Uint8Array} cells
   * @param {number} cursorRow
   * @param {number} cursorColumn
   * @param {boolean} cursorShown
   * @param {number} cursorStart
   * @param {number} cursorStop
   * @param {string} text
   */
  show(cells, cursorRow, cursorColumn, cursorShown, cursorStart, cursorStop, text) {
    // The start's screens go on the canvas at once, and their text after their frames; an answer's
    // text in its own frame.
    mirror.show(text, cursorRow, cursorColumn, cursorShown, !keyPressed);
    // The speech reads the cells: the selector moves in colour alone.
    announcer.show(cells);
    screenCanvas.update(cells, (cursorRow - 1) * kScreenFacts.columns + (cursorColumn - 1), cursorShown, cursorStart,
                        cursorStop);
  },

  // The module's speech (its words: what is new on the settled screen, the end); the live region
  // says the announcer's own words from the cells until it is given these.
  announce() {},

  takeKey() {
    return keyboard.take();
  },

  /** @param {number} deadline */
  waitKey(deadline) {
    return keyboard.wait(deadline);
  },

  // Every tone is seen as well as heard: a learner may not hear what the speaker plays.
  /**
   * @param {number} frequency
   * @param {number} seconds
   */
  tone(frequency, seconds) {
    announcer.tone(frequency, seconds);
    if (speaker.sounding) speaker.tone(frequency, seconds);
    frameFlash.flash();
  },

  pausesHold() {
    if (elements.pauses.checked) announcer.holdsPause();
    return elements.pauses.checked;
  },

  // The address becomes that of the next program before it draws, so that a reload starts it again.
  /**
   * @param {string} name
   * @param {string} state
   */
  handOver(name, state) {
    mirror.flush();
    replaceAddress(addressOf(name, state));
    startProgram(name, state);
  },

  // The end is said, and the focus goes to the one thing left to do.
  end() {
    mirror.flush();
    showEnd({keyboard, ended: elements.ended});
    fitToWindow();
    announcer.end();
    elements.restart.focus({preventScroll: true});
  },

  /** @param {string} line */
  fail(line) {
    showFault(line);
  },
};

// The window as the learner sees it: the visual viewport, which a phone's on-screen keyboard
// shrinks where the window itself keeps its size; at the page's own scale, so that zooming in
// changes nothing.
function windowSize() {
  const viewport = window.visualViewport;
  if (!viewport) return {width: window.innerWidth, height: window.innerHeight};
  return {width: viewport.width * viewport.scale, height: viewport.height * viewport.scale};
}

// A window lower than this may have the panel beside the screen.
const kLowWindow = 560;
// The screen keeps at least this share of the window's width where the window's height allows it:
// the panel is made compact (smaller buttons, no hint) before the screen goes under it.
const kLeastScreenShare = 0.6;

/**
 * @typedef {object} Arrangement
 * @property {boolean} beside  the panel beside the screen, not under it
 * @property {boolean} compact
 * @property {boolean} fits  the panel is inside the window
 * @property {{width: number, height: number}} size  the screen's
 */

// The screen's size with the panel as the classes put it, in a window of width x height, and
// whether the panel fits beside it or under it.
/**
 * @param {number} width
 * @param {number} height
 * @param {{beside: boolean, compact: boolean}} classes
 * @returns {Arrangement}
 */
function arrangedIn(width, height, {beside, compact}) {
  elements.main.classList.toggle('beside', beside);
  elements.main.classList.toggle('compact', compact);
  // The panel as it lays itself out, with nothing beside it.
  elements.monitor.style.width = '0px';
  const main = getComputedStyle(elements.main);
  const frame = 2 * parseFloat(getComputedStyle(elements.monitor).borderTopWidth);
  let roomWidth = width - parseFloat(main.paddingLeft) - parseFloat(main.paddingRight) - frame;
  let roomHeight = height - parseFloat(main.paddingTop) - parseFloat(main.paddingBottom) - frame;
  const panel = elements.panel.getBoundingClientRect();
  const fits = beside ? panel.height <= roomHeight + frame : panel.height < roomHeight;
  if (beside) roomWidth -= panel.width + parseFloat(main.columnGap || '0');
  else roomHeight -= panel.height;
  const size = fitScreen(roomWidth, roomHeight, window.devicePixelRatio || 1,
                         {width: elements.canvas.width, height: elements.canvas.height});
  return {beside, compact, fits, size};
}

// Better: a panel that fits in the window, then a wider screen.
/**
 * @param {Arrangement} a
 * @param {Arrangement} b
 */
function betterArrangement(a, b) {
  return a.fits !== b.fits ? a.fits : a.size.width > b.size.width + 1;
}

// The screen as large as the window lets it be, with the panel of buttons and lines under it, or
// beside it where that gives a larger screen in a low window; compact where otherwise the panel
// would not fit or the screen would be narrower than its least share of the window.
function fitToWindow() {
  const {width, height} = windowSize();
  /** @param {boolean} compact */
  const arrangements = (compact) =>
    (height < kLowWindow ? [false, true] : [false]).map((beside) => arrangedIn(width, height, {beside, compact}));
  /** @type {(a: Arrangement, b: Arrangement) => Arrangement} */
  const better = (a, b) => (betterArrangement(b, a) ? b : a);
  let best = arrangements(false).reduce(better);
  if (!best.fits || best.size.width < kLeastScreenShare * width) best = arrangements(true).reduce(better, best);
  elements.main.classList.toggle('beside', best.beside);
  elements.main.classList.toggle('compact', best.compact);
  elements.monitor.style.width = best.size.width + 'px';
  elements.canvas.style.height = best.size.height + 'px';
}

/** @param {string} key */
function takesKey(key) {
  return takesKeyAt(document.activeElement, {document, canvas: elements.canvas, typing: elements.typing}, key);
}

// A click or a tap on a setting, its box or its word, changes it and leaves the focus where it
// is, as the key buttons do: a phone's keyboard stays open, and the next key is the lesson's.
// From the keyboard a setting is reached with Tab.
/** @param {HTMLInputElement} setting */
function keepFocusAt(setting) {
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

function listen() {
  const gesture = () => speaker.allow();
  keyboard.listen({
    document,
    typing: elements.typing,
    buttons: document.querySelectorAll('#keys button'),
    takesKey,
    gesture,
    pressed: (name) => {
      keyPressed = true;
      announcer.pressed(name);
    },
  });
  // A tap on the screen brings up a touch device's keyboard.
  elements.canvas.addEventListener('click', () => {
    gesture();
    elements.typing.focus({preventScroll: true});
  });
  keepFocusAt(elements.sound);
  keepFocusAt(elements.pauses);
  elements.sound.addEventListener('change', () => {
    speaker.setOn(elements.sound.checked);
    gesture();
    storeSound(window, elements.sound.checked);
    replaceAddress(withSound(location.search, elements.sound.checked, location.pathname));
  });
  // Asked at each pause: a change counts from the next pause on.
  elements.pauses.addEventListener('change', () => {
    storePauses(window, elements.pauses.checked);
    replaceAddress(withPauses(location.search, elements.pauses.checked, location.pathname));
  });
  elements.restart.addEventListener('click', () => {
    elements.ended.hidden = true;
    announcer.reset();
    fitToWindow();
    replaceAddress(addressOf(kScreenFacts.firstProgram, null));
    keyboard.accept(true);
    elements.canvas.focus({preventScroll: true});
    startProgram(null, null);
  });
  reducedMotion.addEventListener('change', () => screenCanvas.setSteady(reducedMotion.matches));
  window.addEventListener('resize', fitToWindow);
  window.visualViewport?.addEventListener('resize', fitToWindow);
}

async function boot() {
  if (navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches) elements.touchHint.hidden = false;
  if (kZewpCompiling === null) {
    elements.screenText.textContent = kBlankScreenText;
    showFault('This browser cannot run WebAssembly, which the tutorial needs.');
    return;
  }
  const address = readAddress(location.search);
  if (!soundAtStart(address.sound, storedSound(window))) elements.sound.checked = false;
  elements.pauses.checked = pausesHoldAtStart(address.pauses, storedPauses(window));
  // The sound starts at the first key or tap, not before.
  speaker.setOn(elements.sound.checked);
  if (!speaker.available) {
    elements.notice.textContent = 'This browser has no Web Audio: the lessons run without sound.';
    elements.sound.checked = false;
    elements.sound.disabled = true;
  }
  keyboard.accept(true);
  listen();
  keepPageUpToDate(elements.update, fitToWindow);
  // The start's one layout, once the panel has its lines: the focus needs it, and the window's fit
  // reads it as it is. The first screen's text is laid out after the first frame.
  elements.canvas.focus({preventScroll: true});
  fitToWindow();
  mirror.show(kBlankScreenText, 1, 1, false, true);
  try {
    compiledModule = await kZewpCompiling;
  } catch (fault) {
    showFault('The tutorial cannot start: ' + fault);
    return;
  }
  startProgram(address.program, address.state);
}

boot();
