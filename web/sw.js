// The page's service worker: keeps this version of the page and the game's files, so the game
// starts with no server or network at all, and serves them first (scripts/pack-web-page writes
// the version and the list). A new version installs beside the one playing and waits until the
// page offers it and the player takes it.
const kCache = 'rovane-@VERSION@';
const kPrecached = @PRECACHED@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kPrecached)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('rovane-') && name !== kCache) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page asks for the waiting version when the player accepts the offer.
self.addEventListener('message', (event) => {
  if (event.data === 'take-new-version') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    // The page comes with any query ("?lang=Spanish"); the game's files by their versioned address.
    const kept = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
    return kept ?? fetch(request);
  })());
});
