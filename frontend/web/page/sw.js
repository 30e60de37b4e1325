// Keeps the whole app in one cache, named after the build's version, so the
// page runs with no network after its first visit and an update replaces it.
// Videos are fetched when first played and kept then; of the sounds, only the
// format the page plays (sw.js?sound=ogg or m4a) is kept.
importScripts("files.js");
const CACHE = "mathmeadow-" + self.MM_VERSION;
const SOUND = new URL(self.location).searchParams.get("sound") === "m4a" ? "m4a" : "ogg";
const VIDEO = /^assets\/media\//;
const kept = (f) => !VIDEO.test(f) && !(/^assets\/sounds\//.test(f) && !f.endsWith(`.${SOUND}`));

// A file asked for by its content hash may come from the browser's own copy, however old
// the server's headers make it: it is of this version. The others are asked of the server.
const ask = (f) => new Request(self.MM_URL(f), {cache: f in self.MM_HASHES ? "force-cache" : "no-cache"});
self.addEventListener("install", (event) => {
  const files = self.MM_FILES.filter(kept).map(ask);
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("mathmeadow-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// A video element asks for parts of its file; the cached file answers with just that part.
async function part(request, whole) {
  const range = /^bytes=(\d*)-(\d*)$/.exec(request.headers.get("Range") || "");
  if (!range || whole.status !== 200 || (range[1] === "" && range[2] === "")) return whole;
  const body = await whole.blob(), size = body.size;
  const start = range[1] === "" ? Math.max(0, size - Number(range[2])) : Number(range[1]);
  const end = range[1] === "" || range[2] === "" ? size - 1 : Math.min(Number(range[2]), size - 1);
  if (start > end) return new Response(null, {status: 416, headers: {"Content-Range": `bytes */${size}`}});
  return new Response(body.slice(start, end + 1), {status: 206, headers: {
    "Content-Type": whole.headers.get("Content-Type") || "", "Content-Range": `bytes ${start}-${end}/${size}`,
    "Content-Length": String(end - start + 1)}});
}

// A video is fetched whole on its first play (once, however many parts are asked meanwhile)
// and kept; its parts come from that.
const fetching = new Map();
function whole(cache, file) {
  if (!fetching.has(file)) {
    const request = ask(file);
    fetching.set(file, fetch(request)
      .then((response) => (response.ok ? cache.put(request, response.clone()).then(() => response) : response))
      .finally(() => fetching.delete(file)));
  }
  return fetching.get(file).then((response) => response.clone());
}

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const url = new URL(event.request.url), scope = new URL(".", self.location);
  const file = url.origin === scope.origin && url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, {ignoreSearch: true}).then((hit) => {
      if (hit) return part(event.request, hit);
      if (file !== null && VIDEO.test(file) && self.MM_FILES.includes(file)) {
        return whole(cache, file).then((response) => part(event.request, response));
      }
      return fetch(event.request);
    })));
});
