// The page's side of the browser host (frontend/web/web_host.cpp calls into MM,
// made of painter.js, audio.js, video.js and device.js): the primary pointer and the
// keys into the engine, the service worker, and the module started once the fonts are in.
"use strict";

self.MM = {painter, audio, video, store, keepAwake, openUrl, quit, running: false};

// Input: only the primary pointer drives the game, as on the desktop.
let held = null, last = {x: 0, y: 0}, running = false;
function reference(event) {
  const bounds = canvas.getBoundingClientRect(), ratio = canvas.width / Math.max(1, bounds.width);
  const v = painter.view, clamp = (x, hi) => Math.min(hi, Math.max(0, x));
  return {x: clamp(((event.clientX - bounds.left) * ratio - v.x) / v.scale, REFERENCE_WIDTH),
          y: clamp(((event.clientY - bounds.top) * ratio - v.y) / v.scale, REFERENCE_HEIGHT)};
}
function pointer(type, event) {
  last = reference(event);
  if (running) Module._mm_web_pointer(type, last.x, last.y);
}
canvas.addEventListener("pointerdown", (event) => {
  audio.unlock();
  video.unlock();
  if (!event.isPrimary || held !== null || (event.pointerType === "mouse" && event.button !== 0)) return;
  held = event.pointerId;
  canvas.setPointerCapture(event.pointerId);
  pointer(0, event);
  event.preventDefault();
});
canvas.addEventListener("pointermove", (event) => { if (event.pointerId === held) pointer(1, event); });
for (const name of ["pointerup", "pointercancel"]) {
  canvas.addEventListener(name, (event) => {
    if (event.pointerId !== held) return;
    held = null;
    pointer(2, event);
  });
}
window.addEventListener("blur", () => {
  if (held === null) return;
  held = null;
  if (running) Module._mm_web_pointer(2, last.x, last.y);
});
canvas.addEventListener("contextmenu", (event) => event.preventDefault());

const KEYS = {Escape: 0, GoBack: 0, BrowserBack: 0, " ": 1, ArrowLeft: 2, a: 2, A: 2, ArrowRight: 3, d: 3, D: 3,
  Tab: 4, Enter: 5, ArrowUp: 6, ArrowDown: 7};
for (const [name, down] of [["keydown", 1], ["keyup", 0]]) {
  window.addEventListener(name, (event) => {
    if (event.key === "F11" && document.fullscreenEnabled) {
      event.preventDefault();
      if (down && !event.repeat) toggleFullscreen();
      return;
    }
    const key = event.key === "Tab" && event.shiftKey ? KEYS.ArrowUp : KEYS[event.key];  // Shift+Tab steps back
    if (key === undefined) return;
    event.preventDefault();
    if (down) { audio.unlock(); video.unlock(); }
    if (event.repeat || !running) return;
    Module._mm_web_key(key, down);
  });
}
window.addEventListener("resize", () => { painter.dirty = true; });

// The worker's files.js names the build's version: an update check asks the server for it,
// never the browser's own copy.
if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js", {updateViaCache: "none"}).catch(() => {});

// A browser that cannot run the module says so in words, rather than staying black.
function cannotStart(why) {
  running = MM.running = false;
  console.log(`start: ${why}`);
  canvas.hidden = true;
  document.getElementById("trouble").hidden = false;
}

// The engine starts once the faces are in, so the first frame shows its text in Andika.
self.Module = {canvas, onRuntimeInitialized: () => { running = MM.running = true; },
               onAbort: (what) => cannotStart(`the module stopped (${what})`)};
Promise.all([document.fonts.load("400 48px Andika"), document.fonts.load("700 72px Andika")])
  .catch(() => {})
  .then(() => {
    if (typeof WebAssembly !== "object") return cannotStart("this browser runs no WebAssembly");
    const script = document.createElement("script");
    script.src = "mathmeadow.js";
    script.onerror = () => cannotStart("mathmeadow.js did not load");
    document.body.appendChild(script);
  });
