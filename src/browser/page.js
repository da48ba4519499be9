// The page: starts the program that the address names and runs each program of the set in a fresh
// instance of the one WebAssembly module, compiled once. A hand-over ends the running instance
// where it stands and starts the next program in a new one, the screen left as it is, as the
// terminal's exec does; zewpPage is what the programs call for the screen, keys, clock and sound.
'use strict';

const kTitle = 'ZEWP Tutorial';
const kBlankScreenText = Array(kRows).fill(' '.repeat(kColumns)).join('\n');

const elements = {
  canvas: document.getElementById('screen'),
  typing: document.getElementById('typing'),
  screenText: document.getElementById('screen-text'),
  error: document.getElementById('error'),
  ended: document.getElementById('ended'),
  restart: document.getElementById('restart'),
  sound: document.getElementById('sound'),
  notice: document.getElementById('notice'),
};

const screenCanvas = new ScreenCanvas(elements.canvas, kGlyphAtlas);
const keyboard = new Keyboard();
const speaker = new Speaker(window);
let compiledModule = null;

function showFault(line) {
  // One line: whatever a fault says, it is shown without its line breaks.
  elements.error.textContent = String(line).replace(/\s+/g, ' ').trim();
  keyboard.accept(false);
}

function decodeBase64(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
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

// Runs a program of the set (null: the first, tutor) with a state block as hexadecimal text (null:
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

// What the programs call (src/browser/page_bridge.cpp).
const zewpPage = {
  started(name) {
    document.title = kTitle + ' \u2014 ' + name;
  },

  // cells: 80x25 pairs of code page 437 byte and attribute; text: the 25 rows as Unicode lines.
  show(cells, cursorRow, cursorColumn, cursorShown, cursorStart, cursorStop, text) {
    const mirror = elements.screenText;
    if (mirror.textContent !== text) mirror.textContent = text;
    mirror.dataset.cursorRow = String(cursorRow);
    mirror.dataset.cursorColumn = String(cursorColumn);
    mirror.dataset.cursorVisible = cursorShown ? 'true' : 'false';
    screenCanvas.update(cells, (cursorRow - 1) * kColumns + (cursorColumn - 1), cursorShown, cursorStart, cursorStop);
  },

  takeKey() {
    return keyboard.take();
  },

  waitKey(deadline) {
    return keyboard.wait(deadline);
  },

  tone(frequency, seconds) {
    speaker.tone(frequency, seconds);
  },

  // The address becomes that of the next program before it draws, so that a reload starts it again.
  handOver(name, state) {
    try {
      history.replaceState(null, '', '?program=' + encodeURIComponent(name) + '&state=' + state);
    } catch (fault) {
      console.warn('The address could not be changed: ' + fault);
    }
    startProgram(name, state);
  },

  end() {
    keyboard.accept(false);
    elements.ended.hidden = false;
  },

  fail(line) {
    showFault(line);
  },
};

function listen() {
  const gesture = () => speaker.allow();
  keyboard.listen(document, elements.typing, document.querySelectorAll('#keys button'), gesture);
  // A tap on the screen brings up a touch device's keyboard.
  elements.canvas.addEventListener('click', () => {
    gesture();
    elements.typing.focus({preventScroll: true});
  });
  elements.sound.addEventListener('change', () => {
    speaker.setOn(elements.sound.checked);
    elements.sound.blur();
  });
  elements.restart.addEventListener('click', () => {
    elements.restart.blur();
    elements.ended.hidden = true;
    keyboard.accept(true);
    startProgram(null, null);
  });
}

async function boot() {
  elements.screenText.textContent = kBlankScreenText;
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showFault('This browser cannot run WebAssembly, which the tutorial needs.');
    return;
  }
  const address = new URLSearchParams(location.search);
  if (address.get('sound') === 'off') elements.sound.checked = false;
  speaker.setOn(elements.sound.checked);
  if (!speaker.available) {
    elements.notice.textContent = 'This browser has no Web Audio: the lessons run without sound.';
    elements.sound.checked = false;
    elements.sound.disabled = true;
  }
  keyboard.accept(true);
  listen();
  try {
    compiledModule = await WebAssembly.compile(decodeBase64(kZewpWasm));
  } catch (fault) {
    showFault('The tutorial cannot start: ' + fault);
    return;
  }
  startProgram(address.get('program'), address.get('state'));
}

boot();
