// The module's calls into the page (page_bridge.cpp declares them), as a JavaScript library of the
// emscripten link: each passes one event or question on to the page the instance was made with,
// Module.page, an implementation of the bridge's interface ZewpPage (bridge/page_bridge.d.ts). The
// type check reads this file against that interface (tsconfig.module.json), so that a method
// renamed on one side only fails the check. The runtime's names (HEAPU8, UTF8ToString ...) are
// declared for it in module_runtime.d.ts.
mergeInto(LibraryManager.library, {
  /**
   * @param {number} program
   * @param {number} length
   */
  zewp_page_started: function (program, length) {
    Module.page.started(UTF8ToString(program, length));
  },

  /**
   * @param {number} cells
   * @param {number} cellsLength
   * @param {number} row
   * @param {number} column
   * @param {number} shown
   * @param {number} start
   * @param {number} stop
   */
  zewp_page_show: function (cells, cellsLength, row, column, shown, start, stop) {
    Module.page.show({
      cells: HEAPU8.subarray(cells, cells + cellsLength),
      cursorRow: row,
      cursorColumn: column,
      cursorShown: shown !== 0,
      cursorStart: start,
      cursorStop: stop,
    });
  },

  /**
   * @param {number} words
   * @param {number} length
   */
  zewp_page_announce: function (words, length) {
    Module.page.announce(UTF8ToString(words, length));
  },

  // A key's name into the module's buffer of size bytes: its length, 0 for a name too long to be
  // a key's, -1 for no key.
  /**
   * @param {string | null} name
   * @param {number} buffer
   * @param {number} size
   */
  $zewpKeyInto: function (name, buffer, size) {
    if (name === null) return -1;
    return lengthBytesUTF8(name) < size ? stringToUTF8(name, buffer, size) : 0;
  },

  zewp_page_take_key__deps: ['$zewpKeyInto'],
  /**
   * @param {number} buffer
   * @param {number} size
   */
  zewp_page_take_key: function (buffer, size) {
    return zewpKeyInto(Module.page.takeKey(), buffer, size);
  },

  // An Asyncify import (the link lists it): the module's stack unwinds to the page until the key.
  zewp_page_wait_key__deps: ['$zewpKeyInto'],
  /**
   * @param {number} buffer
   * @param {number} size
   * @param {number} deadline
   */
  zewp_page_wait_key: function (buffer, size, deadline) {
    return Asyncify.handleAsync(async () => zewpKeyInto(await Module.page.waitKey(deadline), buffer, size));
  },

  zewp_page_milliseconds_into_day: function () {
    const now = new Date();
    return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 + now.getMilliseconds();
  },

  /**
   * @param {number} frequency
   * @param {number} seconds
   */
  zewp_page_tone: function (frequency, seconds) {
    Module.page.tone(frequency, seconds);
  },

  /**
   * @param {number} frequency
   * @param {number} seconds
   */
  zewp_page_beep: function (frequency, seconds) {
    Module.page.beep(frequency, seconds);
  },

  zewp_page_pauses_hold: function () {
    return Module.page.pausesHold() ? 1 : 0;
  },

  /**
   * @param {number} program
   * @param {number} length
   * @param {number} state
   */
  zewp_page_hand_over: function (program, length, state) {
    Module.page.handOver(UTF8ToString(program, length), UTF8ToString(state));
  },

  zewp_page_end: function () {
    Module.page.end();
  },

  /** @param {number} line */
  zewp_page_fail: function (line) {
    Module.page.fail(UTF8ToString(line));
  },

  // The await that never ends (an Asyncify import too): the instance's stack unwinds back to the
  // page, and nothing ever resumes it.
  zewp_page_stop_here: function () {
    return Asyncify.handleAsync(() => new Promise(() => {}));
  },
});
