// The page: its parts put together and started. The address names the program that starts and
// the settings beside the screen; each program of the set runs in an instance of the module
// (bridge/program_runner.js), made with the page's side of the bridge (bridge/page_side.js),
// which passes each of the module's events on to the parts below. This module only wires them.
import { PageSide } from '../bridge/page_side.js';
import { showEnd, showFault as showFaultLine } from '../bridge/page_end.js';
import { ProgramRunner } from '../bridge/program_runner.js';
import { kGlyphAtlas } from '../facts/glyph_atlas.js';
import { kScreenFacts } from '../facts/screen_facts.js';
import { keepFocusAt, typeAtScreen } from '../input/focus_kept.js';
import { Keyboard } from '../input/keyboard.js';
import { takesKey } from '../input/keys_taken.js';
import { keepPageUpToDate } from '../offline/service_worker_registration.js';
import { ScreenCanvas } from '../screen/canvas/screen_canvas.js';
import { FrameFlash } from '../screen/frame_flash.js';
import { ScreenMirror } from '../screen/screen_mirror.js';
import { WindowLayout } from '../screen/window_layout.js';
import { addressOf as addressWith, readAddress, withSetting } from '../settings/page_address.js';
import { addressValue, keepChoice, keptValue, onAtStart, pageSettings } from '../settings/page_settings.js';
import { Speaker } from '../sound/speaker.js';
import { LiveRegion } from '../speech/live_region.js';

const kTitle = 'ZEWP Tutorial';
const kSettings = pageSettings(kScreenFacts.settings);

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
  endedLine: byId('ended-line', HTMLElement),
  restart: byId('restart', HTMLButtonElement),
  panel: byId('panel', HTMLElement),
  sound: byId('sound', HTMLInputElement),
  pauses: byId('pauses', HTMLInputElement),
  notice: byId('notice', HTMLElement),
  update: byId('update', HTMLElement),
};
/** @param {import('../settings/page_settings.js').PageSetting} setting */
const controlOf = (setting) => byId(setting.control, HTMLInputElement);

const reducedMotion = matchMedia('(prefers-reduced-motion: reduce)');
const timers = {
  setTimeout: (/** @type {() => void} */ callback, /** @type {number} */ ms) => setTimeout(callback, ms),
  clearTimeout: (/** @type {number} */ timer) => clearTimeout(timer),
  now: () => performance.now(),
};
const frames = {
  requestAnimationFrame: (/** @type {() => void} */ callback) => requestAnimationFrame(callback),
  setTimeout: timers.setTimeout,
};
const screenCanvas = new ScreenCanvas(elements.canvas, {
  glyphs: kGlyphAtlas,
  facts: kScreenFacts,
  steady: reducedMotion.matches,
  host: {
    requestAnimationFrame: frames.requestAnimationFrame,
    setInterval: (callback, ms) => setInterval(callback, ms),
    clearInterval: (timer) => clearInterval(timer),
  },
});
const keyboard = new Keyboard(kScreenFacts, timers);
const speaker = new Speaker(window);
const liveRegion = new LiveRegion(elements.announcer);
const mirror = new ScreenMirror(elements.screenText, frames, kScreenFacts);
const layout = new WindowLayout(window, elements);
// Until the learner's first key no answer waits on a frame: the start's screens, which may come
// in several pieces, lay their text out after their frames.
let keyPressed = false;
// The panel beside the screen, its lines and buttons, is laid out once the first screen's frame is
// out, as that screen's text is: the first frame draws the screen alone, at the size the style
// gives it; then the screen is fitted to the window with the panel. A fault or the end before then
// shows it at once.
let panel = /** @type {'hidden' | 'coming' | 'shown'} */ ('hidden');

function showPanel() {
  panel = 'shown';
  elements.panel.hidden = false;
}

function showPanelAfterFrame() {
  if (panel !== 'hidden') return;
  panel = 'coming';
  requestAnimationFrame(() =>
    setTimeout(() => {
      if (panel === 'shown') return;
      showPanel();
      layout.fit();
    }, 0),
  );
}

// The learner's choice: a control that the browser cannot honour (Sound without Web Audio) is
// left at its default.
/** @param {import('../settings/page_settings.js').PageSetting} setting */
function chosen(setting) {
  const control = controlOf(setting);
  return control.disabled ? setting.onByDefault : control.checked;
}

// The address of a program with its block (none: the program's own start), as the settings are.
/**
 * @param {string} name
 * @param {string | null} state
 */
function addressOf(name, state) {
  return addressWith(
    name,
    state,
    kSettings.map((setting) => [setting.name, addressValue(setting, chosen(setting))]),
  );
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
  showFaultLine({ keyboard, error: elements.error, document }, line, addressOf(kScreenFacts.firstProgram, null));
  showPanel();
  layout.fit();
}

const runner = new ProgramRunner(
  new PageSide({
    document,
    title: kTitle,
    columns: kScreenFacts.columns,
    canvas: screenCanvas,
    mirror,
    liveRegion,
    speaker,
    flash: new FrameFlash(elements.monitor, timers, kScreenFacts.flashMs),
    keyboard,
    pausesHeld: () => elements.pauses.checked,
    keyPressed: () => keyPressed,
    shown: showPanelAfterFrame,
    program: {
      // The address becomes that of the next program before it draws, so that a reload starts it again.
      handOver(name, state) {
        replaceAddress(addressOf(name, state));
        runner.start(name, state);
      },
      // The focus goes to the one thing left to do, whose name begins with the end's words.
      end(words) {
        if (words) elements.endedLine.textContent = words;
        showEnd({ keyboard, ended: elements.ended });
        showPanel();
        layout.fit();
        elements.restart.focus({ preventScroll: true });
      },
      fail: showFault,
    },
  }),
  showFault,
);

// A blank screen: every cell's byte 0, a blank.
const blankScreen = () => ({
  cells: new Uint8Array(2 * kScreenFacts.rows * kScreenFacts.columns),
  cursorRow: 1,
  cursorColumn: 1,
  cursorShown: false,
});

function listen() {
  const gesture = () => speaker.allow();
  keyboard.listen({
    document,
    typing: elements.typing,
    buttons: document.querySelectorAll('#keys button'),
    takesKey: (key) => takesKey(document.activeElement, { document, typing: elements.typing }, key),
    gesture,
    pressed: () => {
      keyPressed = true;
    },
  });
  typeAtScreen(elements.canvas, elements.typing, gesture);
  // Each setting is kept and in the address as the learner leaves it. Hold pauses is asked at each
  // pause: a change counts from the next pause on.
  for (const setting of kSettings) {
    const control = controlOf(setting);
    keepFocusAt(control);
    control.addEventListener('change', () => {
      keepChoice(window, setting, control.checked);
      const value = addressValue(setting, control.checked);
      replaceAddress(withSetting(location.search, setting.name, value, location.pathname));
    });
  }
  elements.sound.addEventListener('change', () => {
    speaker.setOn(elements.sound.checked);
    gesture();
  });
  elements.restart.addEventListener('click', () => {
    elements.ended.hidden = true;
    liveRegion.reset();
    layout.fit();
    replaceAddress(addressOf(kScreenFacts.firstProgram, null));
    keyboard.accept(true);
    elements.typing.focus({ preventScroll: true });
    runner.start(null, null);
  });
  reducedMotion.addEventListener('change', () => screenCanvas.setSteady(reducedMotion.matches));
  layout.follow();
}

async function boot() {
  if (navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches) elements.touchHint.hidden = false;
  if (kZewpCompiling === null) {
    mirror.show(blankScreen());
    mirror.flush();
    showFault('This browser cannot run WebAssembly, which the tutorial needs.');
    return;
  }
  const address = readAddress(
    location.search,
    kSettings.map((setting) => setting.name),
  );
  for (const setting of kSettings) {
    controlOf(setting).checked = onAtStart(setting, address.settings[setting.name], keptValue(window, setting));
  }
  // The sound starts at the first key or tap, not before.
  speaker.setOn(elements.sound.checked);
  if (!speaker.available) {
    elements.notice.textContent = 'This browser has no Web Audio: the lessons run without sound.';
    elements.sound.checked = false;
    elements.sound.disabled = true;
  }
  keyboard.accept(true);
  listen();
  keepPageUpToDate(elements.update, () => layout.fit());
  // The focus at once, for a screen reader; nothing else is laid out before the first frame: the
  // first screen's text and the panel after it.
  elements.typing.focus({ preventScroll: true });
  mirror.show(blankScreen(), true);
  if (await runner.compile()) runner.start(address.program, address.state);
}

boot();
