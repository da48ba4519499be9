// Served over http(s), the page keeps its files with a service worker so that it starts with no
// network; opened from file://, where there is none, it runs as it is. Registered once the page
// has loaded, so that it never delays the first screen.

if ('serviceWorker' in navigator && (location.protocol === 'http:' || location.protocol === 'https:')) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service_worker.js')
        .catch((fault) => console.warn('The page cannot be kept for use offline: ' + fault));
  });
}
