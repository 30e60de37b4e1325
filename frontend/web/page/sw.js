// Keeps the whole app in one cache, named after the build's version, so the
// page runs with no network after its first visit and an update replaces it.
importScripts("files.js");
const CACHE = "mathmeadow-" + self.MM_VERSION;

// Every file is asked of the server (a copy the browser kept may be of an older version;
// an unchanged one costs the server's short "not modified").
self.addEventListener("install", (event) => {
  const files = self.MM_FILES.map((f) => new Request(f, {cache: "no-cache"}));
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

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, {ignoreSearch: true}).then((hit) => (hit ? part(event.request, hit) : fetch(event.request)))));
});
