// The page's service worker: it keeps every file of the site in a cache from the first visit on,
// so that the page opens and runs with the network off, and an installed app starts without one.
// The build writes the version (a hash of the site's files) and the list of files in below
// (web/site/worker.mjs); a deployed build with any other file is another worker, which the
// browser finds at the next visit, caches whole and then serves alone. Until a new version is
// cached completely, the old one goes on serving.
//
// Files of the site are answered from the cache first. Anything else of the same origin (a
// lesson a teacher put beside the page) comes from the network while there is one, and from the
// copy kept at its last fetch when there is none.

const version = '@QUILLON_SITE_VERSION@';
const files = @QUILLON_SITE_FILES@;

const siteCache = `quillon-site-${version}`;
const visitedCache = 'quillon-visited';

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(siteCache);
    // Past the browser's HTTP cache, which may still hold a file of the build before.
    await cache.addAll(files.map((file) => new Request(new URL(file, self.registration.scope), { cache: 'reload' })));
    // The page already open goes on with the files it has loaded; the next one is the new build.
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('quillon-site-') && name !== siteCache) await caches.delete(name);
    await self.clients.claim();
  })());
});

async function fromSite(request) {
  const cache = await caches.open(siteCache);
  // The page's address carries a start (?r0=15&...): any query opens the same page.
  const options = { ignoreSearch: request.mode === 'navigate' };
  return cache.match(request, options);
}

async function fromNetwork(request) {
  const cache = await caches.open(visitedCache);
  try {
    const response = await fetch(request);
    if (response.ok && response.type === 'basic') await cache.put(request, response.clone());
    return response;
  } catch (error) {
    const kept = await cache.match(request);
    if (kept) return kept;
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => (await fromSite(request)) ?? fromNetwork(request))());
});
