// What the page asks of the browser itself: the local storage, the screen kept
// awake, waiting while hidden or upright, a new tab, fullscreen, and leaving.
"use strict";

// The store's values, one local-storage item per key, each key under the app's prefix so
// no other page of the site sets them. A set of values is kept whole or not at all; when the
// browser keeps nothing, `failed` says why (the title screen tells the grown-up once).
const STORE_PREFIX = "mathmeadow.", STORE_MOVED = "mathmeadow:moved";
const store = {
  failed: "",
  fail(why) {
    console.log(`store: ${why}`);
    this.failed ||= why;
  },
  // Sets every "key=value" line, or, when one cannot be kept, puts back what was there.
  write(text) {
    const before = [];
    try {
      for (const line of text.split("\n").filter(Boolean)) {
        const eq = line.indexOf("="), key = STORE_PREFIX + line.slice(0, eq);
        before.push([key, localStorage.getItem(key)]);
        localStorage.setItem(key, line.slice(eq + 1));
      }
      return true;
    } catch (why) {
      this.undo(before);
      this.fail(`cannot keep ${before.length ? before[before.length - 1][0] : "the values"} in the browser (${why})`);
      return false;
    }
  },
  undo(before) {
    for (const [key, value] of before.reverse()) {
      try { value === null ? localStorage.removeItem(key) : localStorage.setItem(key, value); } catch { /* as it was */ }
    }
  },
  // One "key=value" line per whole 32-bit value under the prefix (or, until the values
  // kept before the prefix are copied under it, those).
  lines() {
    const whole = (key, value) => /^-?\d+$/.test(value) && Number(value) >= -2147483648 && Number(value) <= 2147483647 &&
                                 !/[=\r\n]/.test(key);
    try {
      if (!localStorage.getItem(STORE_MOVED)) this.moveUnderPrefix(whole);
      const moved = localStorage.getItem(STORE_MOVED);
      let text = "";
      for (let i = 0; i < localStorage.length; ++i) {
        const item = localStorage.key(i), value = localStorage.getItem(item);
        const key = moved ? (item.startsWith(STORE_PREFIX) ? item.slice(STORE_PREFIX.length) : null)
                          : (item.startsWith(STORE_PREFIX) || item === STORE_MOVED ? null : item);
        if (key && whole(key, value)) text += `${key}=${value}\n`;
      }
      return text;
    } catch (why) {
      this.fail(`the browser keeps nothing here (${why})`);
      return "";
    }
  },
  // The values of earlier builds are copied under the prefix once, all or none; the
  // originals stay, as they may be another page's.
  moveUnderPrefix(whole) {
    const old = [];
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i), value = localStorage.getItem(key);
      if (!key.startsWith(STORE_PREFIX) && key !== STORE_MOVED && whole(key, value)) old.push([key, value]);
    }
    const before = [];
    try {
      for (const [key, value] of old) {
        before.push([STORE_PREFIX + key, localStorage.getItem(STORE_PREFIX + key)]);
        localStorage.setItem(STORE_PREFIX + key, value);
      }
      localStorage.setItem(STORE_MOVED, "1");
    } catch (why) {
      this.undo(before);
      this.fail(`cannot move the kept values under the app's name (${why})`);
    }
  },
};
// Asks the browser to keep the scores and the offline copy even when its disk runs low.
if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});

let wakeLock = null, wakeWanted = false;
function keepAwake(on) {
  wakeWanted = on;
  if (!on) {
    if (wakeLock) wakeLock.release().catch(() => {});
    wakeLock = null;
  } else if (!wakeLock && navigator.wakeLock && document.visibilityState === "visible") {
    navigator.wakeLock.request("screen").then((lock) => {
      wakeLock = lock;
      lock.addEventListener("release", () => { if (wakeLock === lock) wakeLock = null; });
    }).catch(() => {});  // not allowed here: the screen follows the device's own setting
  }
}
// A hidden page runs no frames, nor one held upright, where the game would be a strip and
// a picture asks to turn the device: the game waits, and its sound goes on where it was.
const turnPicture = document.getElementById("turn");
let still = false;
function settle() {
  const upright = window.innerHeight > window.innerWidth;
  turnPicture.hidden = !upright;
  if (still === (upright || document.visibilityState !== "visible")) return;
  still = !still;
  if (audio.context) (still ? audio.context.suspend() : audio.context.resume()).catch(() => {});
  video.shown(!still);
}
const waiting = () => still;
document.addEventListener("visibilitychange", () => {
  if (document.visibilityState === "visible" && wakeWanted) keepAwake(true);
  settle();
});
window.addEventListener("resize", settle);
settle();

// Whether a tab opened (a blocked pop-up gives none); the new tab cannot reach back to the app.
function openUrl(url) {
  const tab = window.open(url, "_blank");
  if (tab) tab.opener = null;
  return tab !== null;
}

// A page may close itself only when it is its tab's one page (or its installed window);
// otherwise leaving means going back to where the child came from.
function quit() {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  window.close();
  if (!window.closed) history.back();
}

// F11 asks for the whole screen, as on the desktop; installed apps start fullscreen.
function toggleFullscreen() {
  const done = document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen();
  done.catch((why) => console.log(`fullscreen: not allowed here (${why})`));
}
