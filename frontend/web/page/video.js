// Each video is a <video> element of the page, which decodes it, keeps its time
// and plays its sound; the painter draws the element where the engine shows the
// video's marker picture. Frame numbers come from the build's frame rates.
"use strict";

const video = {
  players: new Map(),  // id -> {id, el, fps, wanted, volume, quiet, refused, serial, seen}
  markers: new Map(),  // address of a video's marker picture -> its player
  next: 1,

  open(path, marker) {
    if (!self.MM_FILES.includes(path)) return 0;
    const el = document.createElement("video");
    el.preload = "auto";
    el.playsInline = true;
    el.muted = true;  // until the engine gives its volume
    // In the page, so every browser decodes its pictures, but never seen or touched itself.
    Object.assign(el.style, {position: "fixed", left: "0", top: "0", width: "1px", height: "1px", opacity: "0",
                             pointerEvents: "none"});
    const id = this.next++;
    el.addEventListener("error", () => {
      if (this.players.has(id)) console.log(`video: cannot play "${path}" (${el.error && el.error.message})`);
    });
    el.src = MM_URL(path);
    document.body.appendChild(el);
    const player = {id, el, fps: (self.MM_FRAME_RATES || {})[path] || 30, wanted: false, volume: 0, quiet: false,
                    refused: false, serial: 0, seen: ""};
    this.players.set(id, player);
    this.markers.set(marker, player);
    return id;
  },

  close(id) {
    const p = this.players.get(id);
    if (!p) return;
    this.players.delete(id);
    for (const [marker, q] of this.markers) if (q === p) this.markers.delete(marker);
    p.el.pause();
    p.el.removeAttribute("src");
    p.el.load();  // lets the file go
    p.el.remove();
  },

  prepared(id) { const p = this.players.get(id); return !!p && p.el.readyState >= 2; },
  frameCount(id) {
    const p = this.players.get(id), d = p ? p.el.duration : NaN;
    return Number.isFinite(d) && d > 0 ? Math.round(d * p.fps) : 0;
  },
  frame(id) {
    const p = this.players.get(id);
    if (!p) return 0;
    const at = Math.floor(p.el.currentTime * p.fps + 1e-3), count = this.frameCount(id);
    return count > 0 ? Math.min(at, count - 1) : at;
  },
  seek(id, frame) {
    const p = this.players.get(id), count = this.frameCount(id);
    if (!p || count === 0) return;
    p.el.currentTime = Math.min(Math.max(0, frame), count - 1) / p.fps;
    if (p.wanted && p.el.paused) this.start(p);  // a video sought back from its end plays on
  },
  play(id) {
    const p = this.players.get(id);
    if (!p || p.wanted) return;
    p.wanted = true;
    this.start(p);
  },
  // A browser may refuse sound before a touch: then the video plays silently, or
  // failing that stands at its first picture, until the next touch lets it go on.
  start(p) {
    if (document.visibilityState !== "visible") return;
    p.el.play().catch((why) => {
      if (why.name !== "NotAllowedError" || this.players.get(p.id) !== p) return;
      if (!p.el.muted) {
        p.quiet = p.el.muted = true;
        this.start(p);
      } else {
        p.refused = true;
        console.log("video: the browser lets it play only after a touch");
      }
    });
  },
  playing(id) { const p = this.players.get(id); return !!p && p.wanted && !p.el.ended && !p.el.error; },
  // The volume comes with the master volume and the mute already in it.
  setVolume(id, volume) {
    const p = this.players.get(id);
    if (!p) return;
    p.volume = Math.min(1, Math.max(0, volume));
    p.el.volume = p.volume;
    p.el.muted = p.quiet || p.volume === 0;
  },
  // A new number whenever the element's picture may have changed.
  serial(id) {
    const p = this.players.get(id);
    if (!p) return 0;
    const seen = `${p.el.readyState >= 2}|${p.el.currentTime}|${p.el.seeking}`;
    if (seen !== p.seen) { p.seen = seen; p.serial++; }
    return p.serial;
  },
  pictureOf(marker) {
    const p = this.markers.get(marker);
    return p && p.el.readyState >= 2 ? p.el : null;
  },

  // A touch lets the browser play sound: videos held back go on, with their sound.
  unlock() {
    for (const p of this.players.values()) {
      if (p.quiet) { p.quiet = false; p.el.muted = p.volume === 0; }
      if (p.refused) { p.refused = false; if (p.wanted && !p.el.ended) this.start(p); }
    }
  },
  // A hidden page runs no frames: its videos wait, and go on when it shows again.
  shown(visible) {
    for (const p of this.players.values()) {
      if (!visible) p.el.pause();
      else if (p.wanted && !p.el.ended) this.start(p);
    }
  },
};
