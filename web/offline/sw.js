// The page's service worker: keeps exactly the page's own files, as the
// build that made this file listed them, in a cache named by their hash.
// A new build is a new worker (this file changes with the hash): it keeps
// the new files, all or none, and then drops the old ones.
// Made by web/offline.py from web/offline/sw.js.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = `zardavi-${VERSION}`;
const scope = new URL(self.registration.scope);
const urlOf = (file) => new URL(file, scope).href;
const kept = new Set(FILES.map(urlOf));

self.addEventListener("install", (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(CACHE);
        // Past the browser's own cache: the files of this build, not older ones.
        await cache.addAll(FILES.map((file) => new Request(urlOf(file), { cache: "reload" })));
        await self.skipWaiting();
    })());
});

self.addEventListener("activate", (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys())
            if (name.startsWith("zardavi-") && name !== CACHE)
                await caches.delete(name);
        await self.clients.claim();
    })());
});

// The page's own files from the cache, the address's query aside (?lang=en
// is the same page); anything else is the network's.
self.addEventListener("fetch", (event) => {
    const url = new URL(event.request.url);
    url.search = "";
    url.hash = "";
    if (event.request.method !== "GET" || !kept.has(url.href))
        return;
    event.respondWith((async () => {
        const cache = await caches.open(CACHE);
        return (await cache.match(url.href)) ?? fetch(event.request);
    })());
});
