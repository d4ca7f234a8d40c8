// Keeps the game's files on the device so the page plays without a network. The build writes
// the list and its version into this file (see scripts/web), so a new build replaces the old cache.
// The list has every sound the game fetches later, so a visit that installed this worker leaves
// all of them on the device.
const VERSION = '@VERSION@';
const FILES = ['./', 'index.html', 'manifest.webmanifest', 'brightowl.js', 'brightowl.wasm',
               'brightowl.data', 'icon-192.png', 'icon-512.png', 'level-screen.webp', @SOUNDS@];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(VERSION).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== VERSION).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The game's own files come from the cache first; anything else (the publisher's server) goes to
// the network and is never cached here.
self.addEventListener('fetch', (e) => {
  const url = new URL(e.request.url);
  if (url.origin !== self.location.origin) return;
  e.respondWith(caches.match(e.request, {ignoreSearch: true}).then((hit) => hit || fetch(e.request)));
});
