// Keeps one build of the page for play with no network. scripts/web-page.py fills in the
// build's version and its files (its big files are named by their content), and serves this
// as sw.js beside the page. A new build is a new worker: it fills a cache of its own, then takes
// over and drops the old one, so the visit after an update runs the new build.
'use strict';
const version = '@VERSION@';
const files = @FILES@;
const cacheName = 'zabo-' + version;
const scope = self.registration.scope;
const kept = new Set(files.map((file) => new URL(file, scope).href));

self.addEventListener('install', (event) => {
  // Most of these are already in the browser's own cache from the visit that installs this:
  // the files named by their content are taken from there whatever their age, never fetched
  // twice.
  const named = /\.[0-9a-f]{16}\./;
  const requests = files.map((file) => new Request(file, named.test(file) ? { cache: 'force-cache' } : {}));
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(requests))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('zabo-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page under any query (the game's arguments) is the one kept page. Whatever is not kept,
// the house ad first, is left to the network, as with no worker: offline it fails as before.
function keyOf(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  const key = url.href === scope + 'index.html' ? scope : url.href;
  return kept.has(key) ? key : null;
}

self.addEventListener('fetch', (event) => {
  const key = keyOf(event.request);
  if (!key) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(key))
    .then((hit) => hit || fetch(event.request)));
});
