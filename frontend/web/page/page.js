// The page's side of the browser host (frontend/web/web_host.cpp calls into MM,
// made of parts.js, painter.js, audio.js, video.js and device.js): the primary pointer and the
// keys into the engine, the service worker, and the module started once the fonts are in.
"use strict";

self.MM = {painter, audio, video, store, keepAwake, openUrl, download, quit, sceneShown, waiting, running: false};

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
// Browsers count a touch as a gesture that may start sound only when the finger lifts.
function unlock() { audio.unlock(); video.unlock(); }
canvas.addEventListener("pointerdown", (event) => {
  unlock();
  if (!event.isPrimary || held !== null || (event.pointerType === "mouse" && event.button !== 0)) return;
  held = event.pointerId;
  canvas.setPointerCapture(event.pointerId);
  pointer(0, event);
  event.preventDefault();
});
canvas.addEventListener("pointermove", (event) => { if (event.pointerId === held) pointer(1, event); });
// A press the system takes over (an edge swipe, a palm, the window left) is cancelled: it presses nothing.
const UP = 2, CANCEL = 3;
for (const [name, type] of [["pointerup", UP], ["pointercancel", CANCEL]]) {
  canvas.addEventListener(name, (event) => {
    if (type === UP) unlock();
    if (event.pointerId !== held) return;
    held = null;
    pointer(type, event);
  });
}
function cancel() {
  if (held === null) return;
  held = null;
  if (running) Module._mm_web_pointer(CANCEL, last.x, last.y);
}
window.addEventListener("blur", cancel);
window.addEventListener("pagehide", () => { audio.leaving = true; });
window.addEventListener("pageshow", () => { audio.leaving = false; });
canvas.addEventListener("contextmenu", (event) => event.preventDefault());

// The engine's Key numbers (platform/host.h); a typed digit is DIGIT_0 + its value.
const DIGIT_0 = 9;
const KEYS = {Escape: 0, GoBack: 0, BrowserBack: 0, " ": 1, ArrowLeft: 2, a: 2, A: 2, ArrowRight: 3, d: 3, D: 3,
  Tab: 4, Enter: 5, ArrowUp: 6, ArrowDown: 7, Backspace: 8,
  ...Object.fromEntries([..."0123456789"].map((digit) => [digit, DIGIT_0 + Number(digit)]))};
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
    if (down) unlock();
    if (event.repeat || !running) return;
    Module._mm_web_key(key, down);
  });
}
// A device turned upright lets go of its touch: the game waits for it to turn back.
window.addEventListener("resize", () => { painter.dirty = true; if (waiting()) cancel(); });

// The worker's files.js names the build's version: an update check asks the server for it,
// never the browser's own copy. A new version, once cached whole, takes over the page at
// the title screen, where nothing is lost by starting again.
let updated = false, onTitle = false;
if ("serviceWorker" in navigator) {
  let controlled = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    updated = controlled;
    controlled = true;
    if (updated && onTitle) location.reload();
  });
  navigator.serviceWorker.register(`sw.js?sound=${audio.format}`, {updateViaCache: "none"})
    .catch((why) => store.fail(`the browser keeps no copy for offline play (${why})`));
}

// The title screen looks for an update each time it shows, and tells the grown-up once,
// in a small line, when the browser keeps nothing.
const notice = document.getElementById("notice");
let told = false;
function sceneShown(name) {
  onTitle = name === "Launcher";
  notice.hidden = true;
  if (!onTitle) return;
  if (updated) return location.reload();
  if (navigator.serviceWorker) navigator.serviceWorker.getRegistration().then((r) => r && r.update()).catch(() => {});
  if (store.failed && !told) {
    told = true;
    notice.hidden = false;
  }
}

// A browser that cannot run the module says so in words, rather than staying black.
function cannotStart(why) {
  running = MM.running = false;
  console.log(`start: ${why}`);
  canvas.hidden = true;
  document.getElementById("trouble").hidden = false;
}

// The engine starts once the faces are in, so the first frame shows its text in Andika.
self.Module = {canvas, locateFile: (file) => MM_URL(file), onRuntimeInitialized: () => { running = MM.running = true; },
               onAbort: (what) => cannotStart(`the module stopped (${what})`)};
Promise.all([document.fonts.load("400 48px Andika"), document.fonts.load("700 72px Andika")])
  .catch(() => {})
  .then(() => {
    if (typeof WebAssembly !== "object") return cannotStart("this browser runs no WebAssembly");
    const script = document.createElement("script");
    script.src = MM_URL("mathmeadow.js");
    script.onerror = () => cannotStart("mathmeadow.js did not load");
    document.body.appendChild(script);
  });
