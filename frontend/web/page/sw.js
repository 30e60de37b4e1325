// Keeps the whole app in one cache, named after the build's version, so the
// page runs with no network after its first visit and an update replaces it.
importScripts("files.js");
const CACHE = "mathmeadow-" + self.MM_VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(self.MM_FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("mathmeadow-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});
