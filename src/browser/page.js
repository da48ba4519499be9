// The page: starts the program that the address names and runs each program of the set in a fresh
// instance of the one WebAssembly module, compiled once. A hand-over ends the running instance
// where it stands and starts the next program in a new one, the screen left as it is, as the
// terminal's exec does; each instance is given the page's side of the bridge (zewpPage), what the
// programs call for the screen, keys, clock and sound. This module puts the page's parts together.
// The module's own script (zewp_wasm.js, loaded before this bundle) declares createZewpModule and
// kZewpCompiling, the compilation of its bytes already under way.
import {kGlyphAtlas} from './glyph_atlas.js';
import {Keyboard} from './keyboard.js';
import {ScreenCanvas} from './screen_canvas.js';
import {kScreenFacts} from './screen_facts.js';
import {fitScreen} from './screen_fit.js';
import './service_worker_registration.js';
import {Speaker} from './speaker.js';
import {Announcer} from './speech/announcer.js';

const kTitle = 'ZEWP Tutorial';
const kBlankScreenText = Array(kScreenFacts.rows).fill(' '.repeat(kScreenFacts.columns)).join('\n');
const kSoundSetting = 'zewp-tutorial-sound';
// A frame around the screen flashes this long for a tone that cannot be heard.
const kFlashMs = 100;

const elements = {
  main: document.querySelector('main'),
  monitor: document.getElementById('monitor'),
  canvas: document.getElementById('screen'),
  typing: document.getElementById('typing'),
  touchHint: document.getElementById('touch-hint'),
  screenText: document.getElementById('screen-text'),
  announcer: document.getElementById('announcer'),
  error: document.getElementById('error'),
  ended: document.getElementById('ended'),
  restart: document.getElementById('restart'),
  panel: document.getElementById('panel'),
  sound: document.getElementById('sound'),
  notice: document.getElementById('notice'),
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
const timers = {
  setTimeout: (callback, ms) => setTimeout(callback, ms),
  clearTimeout: (timer) => clearTimeout(timer),
  now: () => performance.now(),
};
const keyboard = new Keyboard(kScreenFacts, timers);
const speaker = new Speaker(window);
const announcer = new Announcer(elements.announcer, timers, kScreenFacts);
let compiledModule = null;

// The Sound control as the learner last left it, where the page may keep it.
function storedSound() {
  try {
    return localStorage.getItem(kSoundSetting);
  } catch {
    return null;
  }
}

function storeSound(on) {
  try {
    localStorage.setItem(kSoundSetting, on ? 'on' : 'off');
  } catch {
    // A page that may not keep anything starts with sound on the next time.
  }
}

// The address of a program with its block (none: the program's own start), sound=off with it
// while the sound is off, so that a reload or a hand-over keeps it off.
function addressOf(name, state) {
  let search = '?program=' + encodeURIComponent(name);
  if (state !== null) search += '&state=' + state;
  if (!elements.sound.checked && !elements.sound.disabled) search += '&sound=off';
  return search;
}

function replaceAddress(search) {
  try {
    history.replaceState(null, '', search);
  } catch (fault) {
    console.warn('The address could not be changed: ' + fault);
  }
}

function showFault(line) {
  // One line: whatever a fault says, it is shown without its line breaks, and a way back to the start.
  elements.error.textContent = String(line).replace(/\s+/g, ' ').trim() + ' ';
  const start = document.createElement('a');
  start.href = addressOf(kScreenFacts.firstProgram, null);
  start.textContent = 'Start the tutorial from the beginning.';
  elements.error.append(start);
  keyboard.accept(false);
  fitToWindow();
}

// A part of the address in the module's heap, as [pointer, length] (null: [0, -1]). An address can
// be of any length: at most the room the module names is copied, and the module refuses a part
// that fills it. The copy lives as long as the instance.
function copyIntoModule(instance, text) {
  if (text === null) return [0, -1];
  const room = instance._zewp_address_part_room();
  const bytes = new TextEncoder().encode(text.slice(0, room)).subarray(0, room);
  const pointer = instance._malloc(Math.max(bytes.length, 1));
  instance.HEAPU8.set(bytes, pointer);
  return [pointer, bytes.length];
}

// Runs a program of the set (null: the first) with a state block as hexadecimal text (null:
// all zero), in an instance of its own.
async function startProgram(name, state) {
  let instance;
  try {
    instance = await createZewpModule({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(compiledModule, imports)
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

let flashTimer = 0;

// A tone that cannot be heard is seen: the frame around the screen flashes (or, for a learner who
// asks for less motion, shows a steady outline) for a moment. The screen's pixels stay the PC's.
function flashFrame() {
  elements.monitor.classList.remove('flash');
  if (flashTimer) clearTimeout(flashTimer);
  void elements.monitor.offsetWidth;  // the animation starts again at each flash
  elements.monitor.classList.add('flash');
  flashTimer = setTimeout(() => {
    flashTimer = 0;
    elements.monitor.classList.remove('flash');
  }, kFlashMs);
}

// What the programs call (src/browser/page_bridge.cpp), given to each instance as its page.
const zewpPage = {
  started(name) {
    document.title = kTitle + ' \u2014 ' + name;
  },

  // cells: the screen's pairs of code page 437 byte and attribute; text: its rows as Unicode lines.
  show(cells, cursorRow, cursorColumn, cursorShown, cursorStart, cursorStop, text) {
    const mirror = elements.screenText;
    if (mirror.textContent !== text) mirror.textContent = text;
    // The speech reads the colours too: the selector moves without a change of text.
    announcer.show(cells);
    mirror.dataset.cursorRow = String(cursorRow);
    mirror.dataset.cursorColumn = String(cursorColumn);
    mirror.dataset.cursorVisible = cursorShown ? 'true' : 'false';
    screenCanvas.update(cells, (cursorRow - 1) * kScreenFacts.columns + (cursorColumn - 1), cursorShown, cursorStart,
                        cursorStop);
  },

  takeKey() {
    return keyboard.take();
  },

  waitKey(deadline) {
    return keyboard.wait(deadline);
  },

  tone(frequency, seconds) {
    announcer.tone(frequency, seconds);
    if (speaker.sounding) speaker.tone(frequency, seconds);
    else flashFrame();
  },

  // The address becomes that of the next program before it draws, so that a reload starts it again.
  handOver(name, state) {
    replaceAddress(addressOf(name, state));
    startProgram(name, state);
  },

  // The end is said, and the focus goes to the one thing left to do.
  end() {
    keyboard.accept(false);
    elements.ended.hidden = false;
    fitToWindow();
    announcer.end();
    elements.restart.focus({preventScroll: true});
  },

  fail(line) {
    showFault(line);
  },
};

// The screen as large as the window lets it be, with the panel of buttons and lines under it, or
// beside it in a window too low for both.
function fitToWindow() {
  const width = window.innerWidth, height = window.innerHeight;
  const beside = width > height && height < 560;
  elements.main.classList.toggle('beside', beside);
  const main = getComputedStyle(elements.main);
  const frame = 2 * parseFloat(getComputedStyle(elements.monitor).borderTopWidth);
  let roomWidth = width - parseFloat(main.paddingLeft) - parseFloat(main.paddingRight) - frame;
  let roomHeight = height - parseFloat(main.paddingTop) - parseFloat(main.paddingBottom) - frame;
  const panel = elements.panel.getBoundingClientRect();
  if (beside) roomWidth -= panel.width + parseFloat(main.columnGap || '0');
  else roomHeight -= panel.height;
  const size = fitScreen(roomWidth, roomHeight, window.devicePixelRatio || 1,
                         {width: elements.canvas.width, height: elements.canvas.height});
  elements.monitor.style.width = size.width + 'px';
  elements.canvas.style.height = size.height + 'px';
}

// The lessons take the keys while the screen, its typing field or the page itself has the focus;
// with a button or the Sound control focused, the keys are theirs.
function takesKeys() {
  const focused = document.activeElement;
  return !focused || focused === document.body || focused === document.documentElement ||
      focused === elements.canvas || focused === elements.typing;
}

function listen() {
  const gesture = () => speaker.allow();
  keyboard.listen({
    document,
    typing: elements.typing,
    buttons: document.querySelectorAll('#keys button'),
    takesKeys,
    gesture,
    pressed: (name) => announcer.pressed(name),
  });
  // A tap on the screen brings up a touch device's keyboard.
  elements.canvas.addEventListener('click', () => {
    gesture();
    elements.typing.focus({preventScroll: true});
  });
  // A click or a tap on the Sound control leaves the focus where it is, as the key buttons do;
  // from the keyboard it is reached with Tab.
  for (const type of ['pointerdown', 'mousedown']) {
    elements.sound.parentElement.addEventListener(type, (event) => event.preventDefault());
  }
  elements.sound.addEventListener('change', () => {
    speaker.setOn(elements.sound.checked);
    gesture();
    storeSound(elements.sound.checked);
    const address = new URLSearchParams(location.search);
    if (elements.sound.checked) address.delete('sound');
    else address.set('sound', 'off');
    const search = address.toString();
    replaceAddress(search ? '?' + search : location.pathname);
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
}

async function boot() {
  if (navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches) elements.touchHint.hidden = false;
  if (kZewpCompiling === null) {
    elements.screenText.textContent = kBlankScreenText;
    showFault('This browser cannot run WebAssembly, which the tutorial needs.');
    return;
  }
  const address = new URLSearchParams(location.search);
  if (address.get('sound') === 'off' || (!address.has('sound') && storedSound() === 'off')) {
    elements.sound.checked = false;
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
  // The start's one layout, once the panel has its lines: the focus needs it, and the window's fit
  // reads it as it is. The first screen's text is laid out with the fit's sizes, at the next frame.
  elements.canvas.focus({preventScroll: true});
  fitToWindow();
  elements.screenText.textContent = kBlankScreenText;
  try {
    compiledModule = await kZewpCompiling;
  } catch (fault) {
    showFault('The tutorial cannot start: ' + fault);
    return;
  }
  startProgram(address.get('program'), address.get('state'));
}

boot();
