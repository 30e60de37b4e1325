// What the page asks of the browser itself: the local storage, the screen kept
// awake, a new tab, fullscreen, and leaving.
"use strict";

// The store's values, one local-storage item per key; each item is written whole.
const store = {
  set(key, value) {
    try {
      localStorage.setItem(key, String(value));
    } catch (why) {
      console.log(`store: cannot keep ${key} in the browser (${why})`);
    }
  },
  lines() {
    let text = "";
    try {
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i), value = localStorage.getItem(key);
        const n = Number(value);
        if (/^-?\d+$/.test(value) && n >= -2147483648 && n <= 2147483647 && !/[=\r\n]/.test(key)) text += `${key}=${value}\n`;
      }
    } catch (why) {
      console.log(`store: the browser keeps nothing here (${why})`);
    }
    return text;
  },
};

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
// A hidden page runs no frames, so its sound stops with it and goes on where it was.
document.addEventListener("visibilitychange", () => {
  const visible = document.visibilityState === "visible";
  if (visible && wakeWanted) keepAwake(true);
  if (audio.context) (visible ? audio.context.resume() : audio.context.suspend()).catch(() => {});
  video.shown(visible);
});

function openUrl(url) { window.open(url, "_blank", "noopener,noreferrer"); }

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
