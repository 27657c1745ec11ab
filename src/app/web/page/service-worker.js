// The game's offline copy: every file of one build, kept in a cache named after
// the build's version and served from there first. A new build is fetched whole
// in the background (install fails, and the old build keeps serving, if any file
// of it does not arrive); once complete it takes over and the old caches go, so
// the next visit plays the new build. The build writes the two lines below.
'use strict';
const VERSION = '@VERSION@';
const FILES = [/* @FILES@ */];
const CACHE = 'skyputt-' + VERSION;
const PAGE = 'index.html';

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    // Every file arrives before the version's cache is made: a build missing one is never kept.
    // A name with its content's hash in it may come from the browser's HTTP cache (the
    // visit that installs the worker has just fetched it); every other file past that
    // cache: a stale copy must not land in a new version.
    const fetched = await Promise.all(FILES.map(async (name) => {
      const mode = /\.[0-9a-f]{10}\.[A-Za-z0-9]+$/.test(name) ? 'default' : 'reload';
      const response = await fetch(new Request(name, { cache: mode }));
      if (!response.ok) throw new Error(`${name}: ${response.status}`);
      // Read whole at once: a body left waiting holds its connection, and the rest queue behind.
      const body = await response.blob();
      return [name, new Response(body, { status: response.status, headers: response.headers })];
    }));
    const cache = await caches.open(CACHE);
    try {
      await Promise.all(fetched.map(([name, response]) => cache.put(name, response)));
    } catch (e) {
      await caches.delete(CACHE);  // no room for all of it: no half version stays
      throw e;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('skyputt-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // Every address of the page (its query is the game's options) is the one page.
    const hit = request.mode === 'navigate'
      ? await cache.match(new URL(PAGE, self.registration.scope).href)
      : await cache.match(request, { ignoreSearch: true });
    return hit || fetch(request);
  })());
});
