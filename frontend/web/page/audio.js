// Sound clips are the build's assets/sounds/NAME.ogg, or NAME.m4a (AAC) where the
// browser decodes no Vorbis; a clip is decoded on first load.
"use strict";

const audio = {
  context: null,
  clips: new Map(),   // name -> {buffer, failed, waiting: [voice ids]}
  voices: new Map(),  // id -> {clip, gain, loop, source, paused, offset, startedAt}
  next: 1,
  leaving: false,  // the page is being left: its fetches are cut short, and no sound is missing
  format: new Audio().canPlayType('audio/ogg; codecs="vorbis"') ? "ogg" : "m4a",
  known: new Set(self.MM_FILES.filter((f) => /^assets\/sounds\/[^/]+\.ogg$/.test(f)).map((f) => f.slice(14, -4))),

  ready() {
    if (!this.context) this.context = new (window.AudioContext || window.webkitAudioContext)();
    return this.context;
  },
  // Browsers let sound start only after the first touch or key.
  unlock() { if (this.context && this.context.state === "suspended") this.context.resume(); },

  load(name) {
    if (!this.known.has(name)) return false;
    if (this.clips.has(name)) return true;
    const clip = {buffer: null, failed: false, waiting: []};
    this.clips.set(name, clip);
    fetch(MM_URL(`assets/sounds/${name}.${this.format}`))
      .then((response) => { if (!response.ok) throw new Error(response.status); return response.arrayBuffer(); })
      .then((bytes) => new Promise((done, fail) => this.ready().decodeAudioData(bytes, done, fail)))
      .then((buffer) => {
        clip.buffer = buffer;
        for (const id of clip.waiting) { const v = this.voices.get(id); if (v && !v.paused) this.start(id, v); }
        clip.waiting = [];
      })
      .catch((why) => {
        clip.failed = true;
        for (const id of clip.waiting) this.voices.delete(id);
        if (!this.leaving) console.log(`audio: cannot decode "${name}" (${why})`);
      });
    return true;
  },

  play(name, volume, loop) {
    const clip = this.clips.get(name);
    if (!clip || clip.failed) return -1;
    const context = this.ready(), id = this.next++;
    const gain = context.createGain();
    gain.gain.value = volume;
    gain.connect(context.destination);
    const voice = {clip, gain, loop, source: null, paused: false, offset: 0, startedAt: 0};
    this.voices.set(id, voice);
    if (clip.buffer) this.start(id, voice);
    else clip.waiting.push(id);
    return id;
  },

  start(id, voice) {
    const context = this.ready(), source = context.createBufferSource();
    source.buffer = voice.clip.buffer;
    source.loop = voice.loop;
    source.connect(voice.gain);
    source.onended = () => { if (voice.source === source) this.voices.delete(id); };
    const offset = voice.offset % source.buffer.duration;
    source.start(0, offset);
    voice.source = source;
    voice.startedAt = context.currentTime - offset;
  },

  halt(voice) {
    if (!voice.source) return;
    const source = voice.source;
    voice.source = null;
    source.stop();
  },

  setVolume(id, volume) { const v = this.voices.get(id); if (v) v.gain.gain.value = volume; },
  pause(id) {
    const v = this.voices.get(id);
    if (!v || v.paused) return;
    v.paused = true;
    if (v.source) v.offset = this.context.currentTime - v.startedAt;
    this.halt(v);
  },
  resume(id) {
    const v = this.voices.get(id);
    if (!v || !v.paused) return;
    v.paused = false;
    if (v.clip.buffer) this.start(id, v);
    else v.clip.waiting.push(id);
  },
  stop(id) {
    const v = this.voices.get(id);
    if (!v) return;
    this.voices.delete(id);
    this.halt(v);
    v.gain.disconnect();
  },
  isActive(id) { return this.voices.has(id); },
};
