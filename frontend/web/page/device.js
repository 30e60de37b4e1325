// What the page asks of the browser itself: the local storage, the screen kept
// awake, waiting while hidden or upright, a new tab, a download, fullscreen, and leaving.
"use strict";

// Each child's store values, one local-storage item per key, under the app's prefix and
// the child's number ("mathmeadow.2/Stars"), so no other page of the site sets them. A set of
// values is kept whole or not at all; when the browser keeps nothing, `failed` says why (the
// title screen tells the grown-up once).
const STORE_PREFIX = "mathmeadow.", STORE_MOVED = "mathmeadow:moved", STORE_CHILDREN = "mathmeadow:children";
const childKey = (child, key) => `${STORE_PREFIX}${child}/${key}`;
const wholeValue = (key, value) => /^-?\d+$/.test(value) && Number(value) >= -2147483648 &&
                                   Number(value) <= 2147483647 && !/[=\r\n]/.test(key);
const store = {
  failed: "",
  fail(why) {
    console.log(`store: ${why}`);
    this.failed ||= why;
  },
  // Sets every "key=value" line of the child's, or, when one cannot be kept, puts back what was there.
  write(child, text) {
    const before = [];
    try {
      for (const line of text.split("\n").filter(Boolean)) {
        const eq = line.indexOf("="), key = childKey(child, line.slice(0, eq));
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
  // One "key=value" line per whole 32-bit value of the child's.
  lines(child) {
    try {
      this.moveOld();
      const prefix = childKey(child, "");
      let text = "";
      for (const [item, value] of this.items()) {
        const key = item.startsWith(prefix) ? item.slice(prefix.length) : "";
        if (key && wholeValue(key, value)) text += `${key}=${value}\n`;
      }
      return text;
    } catch (why) {
      this.fail(`the browser keeps nothing here (${why})`);
      return "";
    }
  },
  // Every value of a child who is no more (or of a number given to a new child).
  forget(child) {
    try {
      const prefix = childKey(child, "");
      for (const [item] of this.items()) if (item.startsWith(prefix)) localStorage.removeItem(item);
    } catch (why) {
      this.fail(`cannot remove a child's values from the browser (${why})`);
    }
  },
  items() {
    const all = [];
    for (let i = 0; i < localStorage.length; ++i) all.push([localStorage.key(i), localStorage.getItem(localStorage.key(i))]);
    return all;
  },
  // Values kept by earlier builds become the first child's, once and all or none: those kept
  // before the prefix are copied (they may be another page's, so they stay), those under it moved.
  moveOld() {
    if (localStorage.getItem(STORE_CHILDREN)) return;
    const early = !localStorage.getItem(STORE_MOVED), copied = [], moved = [];
    for (const [key, value] of this.items()) {
      if (key.startsWith(STORE_PREFIX) && !key.includes("/") && wholeValue(key, value)) moved.push([key, value]);
      else if (early && !key.startsWith(STORE_PREFIX) && !key.startsWith("mathmeadow:") && wholeValue(key, value))
        copied.push([STORE_PREFIX + key, value]);
    }
    const before = [];
    try {
      for (const [key, value] of [...copied, ...moved]) {
        const to = childKey(1, key.slice(STORE_PREFIX.length));
        before.push([to, localStorage.getItem(to)]);
        localStorage.setItem(to, value);
      }
      localStorage.setItem(STORE_CHILDREN, "1");
    } catch (why) {
      this.undo(before);
      this.fail(`cannot move the kept values under the app's name (${why})`);
      return;
    }
    for (const [key] of moved) localStorage.removeItem(key);
    localStorage.removeItem(STORE_MOVED);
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

// Hands bytes to the browser's downloads as a file of that name (a link to them, pressed);
// false when the browser cannot.
function download(name, bytes, type) {
  try {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], {type}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);  // once the download has begun
    return true;
  } catch (why) {
    console.log(`download: ${why}`);
    return false;
  }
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
