// Served over http(s), the page keeps its files with a service worker so that it starts with no
// network; opened from file://, where there is none, it runs as it is. Registered once the page
// has loaded, so that it never delays the first screen.
// A page kept by an older worker is that version's; when the browser finds the changed page, the
// new worker takes over at once (service_worker.js.in), and the page says so in one line with a
// link that loads the new version: never the old page for good without a word.

/**
 * line: the element of the one line, hidden until then; laidOut: called once it is shown, for the
 * window's fit.
 * @param {HTMLElement} line
 * @param {() => void} laidOut
 */
export function keepPageUpToDate(line, laidOut) {
  if (!('serviceWorker' in navigator) || !(location.protocol === 'http:' || location.protocol === 'https:')) return;
  const workers = navigator.serviceWorker;
  // The first worker of all takes a page that it did not serve: no new version, no line.
  const keptBefore = workers.controller !== null;
  workers.addEventListener('controllerchange', () => {
    if (!keptBefore || !line.hidden) return;
    showNewVersion(line);
    laidOut();
  });
  window.addEventListener('load', () => {
    workers
      .register('service_worker.js')
      .catch((fault) => console.warn('The page cannot be kept for use offline: ' + fault));
  });
}

/** @param {HTMLElement} line */
function showNewVersion(line) {
  const link = document.createElement('a');
  link.textContent = 'Load it';
  // The address as it is by then, so that the program running starts again in the new version.
  link.href = location.href;
  link.addEventListener('click', () => {
    link.href = location.href;
  });
  line.replaceChildren('A new version of the tutorial is ready. ', link, ' (this part of the lesson starts again).');
  line.hidden = false;
}
