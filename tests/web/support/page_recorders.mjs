// Recorders put into the page before its own script runs: every OscillatorNode the page makes
// and how it is started, and every change of the address with what the screen showed then.
// They only watch; the page's calls go through unchanged.
export function installRecorders() {
  const log = { audioContexts: 0, oscillators: [], addressChanges: [], historyPushes: 0 };
  Object.defineProperty(window, '__webTestLog', { value: log });

  const entries = new WeakMap();
  const noteOscillator = (node) => {
    // The times as asked for, and the context's time at each call.
    const entry = { type: null, frequency: null, when: null, startedAt: null, stopWhen: null };
    entries.set(node, entry);
    log.oscillators.push(entry);
    return node;
  };
  const Context = window.AudioContext ?? window.webkitAudioContext;
  if (Context) {
    class RecordedAudioContext extends Context {
      constructor(...args) {
        super(...args);
        log.audioContexts += 1;
      }
    }
    window.AudioContext = RecordedAudioContext;
    if (window.webkitAudioContext) window.webkitAudioContext = RecordedAudioContext;
    const createOscillator = BaseAudioContext.prototype.createOscillator;
    BaseAudioContext.prototype.createOscillator = function createRecordedOscillator() {
      return noteOscillator(createOscillator.call(this));
    };
    const proto = OscillatorNode.prototype;
    window.OscillatorNode = new Proxy(OscillatorNode, {
      construct: (target, args, newTarget) => noteOscillator(Reflect.construct(target, args, newTarget)),
    });
    const { start, stop } = AudioScheduledSourceNode.prototype;
    proto.start = function recordedStart(when = 0, ...rest) {
      const entry = entries.get(this);
      if (entry) {
        entry.type = this.type;
        entry.frequency = this.frequency.value;
        entry.when = when;
        entry.startedAt = this.context.currentTime;
      }
      return start.call(this, when, ...rest);
    };
    proto.stop = function recordedStop(when = 0, ...rest) {
      const entry = entries.get(this);
      if (entry) entry.stopWhen = Math.max(when, this.context.currentTime);
      return stop.call(this, when, ...rest);
    };
  }

  const noteAddress = (url, pushed) => {
    const mirror = document.getElementById('screen-text');
    log.addressChanges.push({
      url: new URL(url ?? location.href, location.href).href,
      screenText: mirror ? mirror.textContent : null,
      title: document.title,
      pushed,
    });
  };
  const { replaceState, pushState } = History.prototype;
  History.prototype.replaceState = function recordedReplaceState(state, unused, url) {
    const result = replaceState.call(this, state, unused, url);
    noteAddress(url, false);
    return result;
  };
  History.prototype.pushState = function recordedPushState(state, unused, url) {
    log.historyPushes += 1;
    const result = pushState.call(this, state, unused, url);
    noteAddress(url, true);
    return result;
  };
}
