// Paints the engine's draw lists onto the page's canvas: art rasterised from the
// SVG files, text in Andika, video elements and pictures, letterboxed to 16:9.
"use strict";

const canvas = document.getElementById("screen");
const REFERENCE_WIDTH = 1920, REFERENCE_HEIGHT = 1080;
const BOLD_FROM_SIZE = 72;  // as on the desktop
const FRAMES_KEPT = 120;    // art rasters unused this long are dropped
// A raster serves a box up to this much larger or smaller than itself (as on the desktop),
// so art that grows or shrinks is not rasterised again every frame; no side is larger than the most.
const MOST_UPSCALE = 1.02, MOST_DOWNSCALE = 1.15, MOST_RASTER_SIDE = 4096;
// New rasters a frame makes, in pixels, beyond the first: so that a scene's start or the end
// of a zoom spreads its rasters over a few frames rather than stalling one.
const RASTER_PIXELS_A_FRAME = 512 * 512;
// A turned or scaled raster is drawn only over its inked part, less a margin of clear pixels
// that keeps its smoothed edges as they were: each drawn pixel is resampled, the dear part of
// a frame. Rasters larger than this are drawn whole (finding the ink reads every pixel back).
const INK_MARGIN = 2, MOST_INKED_PIXELS = 512 * 512;
// Pixels a frame reads back to learn whether a raster is opaque (a backdrop that is spares
// the frame's clearing fill).
const OPACITY_PIXELS_A_FRAME = 256 * 1024;

// The 16:9 reference canvas, as large as fits, centred, with black bars.
function letterbox(width, height) {
  const v = {x: 0, y: 0, width, height};
  if (width * 9 > height * 16) v.width = Math.round(height * 16 / 9);
  else v.height = Math.round(width * 9 / 16);
  v.x = Math.floor((width - v.width) / 2);
  v.y = Math.floor((height - v.height) / 2);
  v.scale = v.height / REFERENCE_HEIGHT;
  return v;
}

function css(r, g, b, a = 1) {
  const c = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255);
  return `rgba(${c(r)},${c(g)},${c(b)},${Math.min(1, Math.max(0, a))})`;
}

// Rows of a canvas's pixels, read through a canvas kept in memory for reading, so that the
// canvas read (often more than once) stays as fast to draw as it was.
const reader = document.createElement("canvas").getContext("2d", {willReadFrequently: true});
function readRows(source, top, rows) {
  const c = reader.canvas;
  if (c.width < source.width || c.height < rows) {
    c.width = Math.max(c.width, source.width);
    c.height = Math.max(c.height, rows);
  }
  reader.globalCompositeOperation = "copy";
  reader.drawImage(source, 0, top, source.width, rows, 0, 0, source.width, rows);
  return reader.getImageData(0, 0, source.width, rows).data;
}

// The box of a canvas's pixels that are not clear, grown by the margin and kept inside the canvas.
function inkedBox(source) {
  const {width, height} = source, alpha = readRows(source, 0, height);
  let left = width, right = -1, top = height, bottom = -1;
  for (let y = 0; y < height; ++y) {
    for (let x = 0, i = y * width * 4 + 3; x < width; ++x, i += 4) {
      if (alpha[i] === 0) continue;
      if (x < left) left = x;
      if (x > right) right = x;
      if (y < top) top = y;
      bottom = y;
    }
  }
  if (right < 0) return {x: 0, y: 0, w: 0, h: 0};
  left = Math.max(0, left - INK_MARGIN);
  top = Math.max(0, top - INK_MARGIN);
  right = Math.min(width, right + 1 + INK_MARGIN);
  bottom = Math.min(height, bottom + 1 + INK_MARGIN);
  return {x: left, y: top, w: right - left, h: bottom - top};
}

// Draws the art onto x, y, w, h of the context: a raster only over its inked part.
function drawResampled(ctx, art, x, y, w, h) {
  if (!(art instanceof HTMLCanvasElement) || art.width * art.height > MOST_INKED_PIXELS) {
    ctx.drawImage(art, x, y, w, h);
    return;
  }
  const ink = art.inked || (art.inked = inkedBox(art));
  if (ink.w <= 0 || ink.h <= 0) return;
  const sx = w / art.width, sy = h / art.height;
  ctx.drawImage(art, ink.x, ink.y, ink.w, ink.h, x + ink.x * sx, y + ink.y * sy, ink.w * sx, ink.h * sy);
}

// Draws the source at w x h, each channel multiplied by the colour's, its alpha kept.
function tint(c, source, w, h, r, g, b) {
  c.drawImage(source, 0, 0, w, h);
  if (r >= 1 && g >= 1 && b >= 1) return;
  c.globalCompositeOperation = "multiply";
  c.fillStyle = css(r, g, b);
  c.fillRect(0, 0, w, h);
  c.globalCompositeOperation = "destination-in";
  c.drawImage(source, 0, 0, w, h);
  c.globalCompositeOperation = "source-over";
}

// The part of a w x h box about the origin that a radial fill shows, clockwise from 12 o'clock;
// angles are taken in the box's own unit square.
function pie(ctx, amount, w, h) {
  const at = (u, v) => [(u - 0.5) * w, (v - 0.5) * h];
  ctx.moveTo(0, 0);
  ctx.lineTo(...at(0.5, 0));
  const corners = [[1, 0], [1, 1], [0, 1], [0, 0]];
  for (let i = 0; i < 4 && amount > (2 * i + 1) / 8; ++i) ctx.lineTo(...at(...corners[i]));
  const angle = amount * 2 * Math.PI, dx = Math.sin(angle), dy = -Math.cos(angle);
  const reach = 0.5 / Math.max(Math.abs(dx), Math.abs(dy));
  ctx.lineTo(...at(0.5 + dx * reach, 0.5 + dy * reach));
  ctx.closePath();
}

// Draws the art (null: a box of the colour) turned by rotation degrees counter-clockwise about
// its centre cx, cy at w x h, cut to its fill amount and flipped as the sprite asks.
function turn(ctx, art, cx, cy, w, h, rotation, fill, amount, flipX, colour) {
  const hw = w / 2, hh = h / 2;
  ctx.translate(cx, cy);
  if (rotation % 360 !== 0) ctx.rotate(-rotation * Math.PI / 180);
  if (amount < 1) {
    ctx.beginPath();
    if (fill === 1) ctx.rect(-hw, -hh, w * amount, h);                  // from the left
    else if (fill === 2) ctx.rect(-hw, hh - h * amount, w, h * amount);  // from the bottom
    else pie(ctx, amount, w, h);                                         // clockwise from 12 o'clock
    ctx.clip();
  }
  if (flipX) ctx.scale(-1, 1);
  if (art) {
    drawResampled(ctx, art, -hw, -hh, w, h);
  } else {
    ctx.fillStyle = colour;
    ctx.fillRect(-hw, -hh, w, h);
  }
}

// The glyphs of a text may reach this share of its size beyond its laid-out box.
const GLYPH_REACH = 0.25;
// A frame is painted in parts: each item is noted first (its art chosen, its text laid out, the
// box it can paint in), then only where the frame differs from the last is painted again, every
// item there from the back; the canvas keeps the rest. Beyond this share of the view, or this many
// parts, the view is painted whole.
const MOST_PART_SHARE = 0.8, MOST_PARTS = 12;
// Pixels an item's box is grown by for its smoothed edges.
const EDGE = 2;
const SPRITE = 0, TEXT = 1, IMAGE = 2;
// A raster turned the same way frame after frame is turned once and then copied onto whole
// pixels: turning resamples each pixel, the dearest drawing there is. At most this many pixels are kept so.
const MOST_TURNED_PIXELS = 8 * 1024 * 1024;
// Degrees a raster's turn is rounded to: an eighth of a degree at most, half a pixel 230 pixels out.
const TURN_STEP = 0.25;

// Whether two noted items paint the same pixels: the same call, clip and source, and no video.
function samePaint(a, b) {
  if (!a || !b || a.kind !== b.kind || a.live || b.live || a.source !== b.source || !sameClip(a.clip, b.clip)) return false;
  if (a.args.length !== b.args.length) return false;
  for (let i = 0; i < a.args.length; ++i) if (a.args[i] !== b.args[i]) return false;
  return true;
}
const sameClip = (a, b) => a === b || (a && b && a.x === b.x && a.y === b.y && a.w === b.w && a.h === b.h);

const painter = {
  ctx: canvas.getContext("2d"),
  view: letterbox(1, 1),
  dirty: true,  // something arrived (art, a font, a new size) since the last paint
  art: new Map(),      // name -> {image, ready, failed}
  rasters: new Map(),  // name|tint -> [{canvas, used}]
  asked: new Map(),    // name|tint|w|h -> the frame that last asked for the art at that size
  images: new Map(),   // platform picture -> {canvas, serial}
  layouts: new Map(),  // font|wrap width|text -> {lines, widths, width, ascent, lineHeight, used}
  font: null,          // the context's font as layout() last set it (null: not known)
  barsPainted: false,  // the black bars beside the view are on the canvas
  background: null,    // the colour the view is filled with under the frame's items
  items: [],           // this frame's items as noted: {kind, args, clip, part, source, live, ...}
  shown: [],           // the items on the canvas, as the last frame noted them
  clipping: null,      // the clip of the items being noted, in output pixels (null: none)
  whole: true,         // this frame is painted whole
  rastered: 0,         // pixels of the rasters made this frame
  turned: new Map(),   // raster serial|turn|fill|amount|flip -> {canvas, w, h, cx, cy, used}: the box turned, its centre
  turnedPixels: 0,     // pixels of the turned rasters kept
  serials: 0,          // rasters numbered, for the turned ones' keys
  frame: 0,
  texts: [],           // the texts of the last paint and their centres in page pixels, for tests
  sprites: [],         // the named pictures of the last paint: centre, size, turn and alpha in page pixels, for tests

  resize() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      this.barsPainted = false;  // a new size clears the canvas
    }
    this.view = letterbox(width, height);
    this.view.page = canvas.clientWidth / width;  // page pixels per output pixel
  },

  // A box of the reference canvas in output pixels, its edges on whole pixels.
  box(cx, cy, w, h) {
    const v = this.view, s = v.scale, hw = Math.abs(w) / 2, hh = Math.abs(h) / 2;
    const left = Math.round(v.x + (cx - hw) * s), right = Math.round(v.x + (cx + hw) * s);
    const top = Math.round(v.y + (cy - hh) * s), bottom = Math.round(v.y + (cy + hh) * s);
    return {x: left, y: top, w: right - left, h: bottom - top};
  },

  wanted() { return this.dirty; },

  begin(r, g, b) {
    this.resize();
    const background = css(r, g, b);
    this.whole = this.dirty || !this.barsPainted || background !== this.background;
    this.dirty = false;
    this.background = background;
    this.texts = [];
    this.sprites = [];
    this.items = [];
    this.clipping = null;
    this.rastered = 0;
    if (!this.barsPainted) {
      // The bars stay as painted: every later paint is clipped to the view.
      const ctx = this.ctx;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = "#000";
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      this.barsPainted = true;
    }
  },

  // The item being noted: painted at end() where it shows in a part painted again.
  note(kind, args) {
    const item = {kind, args, clip: this.clipping, part: null, source: null, live: false};
    this.items.push(item);
    return item;
  },

  // Where the item paints: the box x, y, w, h (turned by angle about px, py, grown by pad),
  // inside the view and its clip.
  paintsIn(item, x, y, w, h, angle, px, py, pad) {
    const v = this.view, c = item.clip;
    const area = c ? {x0: Math.max(v.x, c.x), y0: Math.max(v.y, c.y), x1: Math.min(v.x + v.width, c.x + c.w), y1: Math.min(v.y + v.height, c.y + c.h)}
                   : {x0: v.x, y0: v.y, x1: v.x + v.width, y1: v.y + v.height};
    item.part = partOf(x, y, w, h, angle, px, py, pad, area);
  },

  // A clipped item shows only inside its clip, and never outside the viewport.
  clip(on, cx, cy, w, h) { this.clipping = on ? this.box(cx, cy, w, h) : null; },

  // Paints the frame where it differs from what the canvas shows, or whole.
  end() {
    let parts = null;
    if (!this.whole) {
      parts = [];
      for (let i = 0; i < Math.max(this.items.length, this.shown.length); ++i) {
        const now = this.items[i], before = this.shown[i];
        if (samePaint(now, before)) continue;
        if (now) addPart(parts, now.part);
        if (before) addPart(parts, before.part);
      }
      // Art drawn from its shapes comes out a shade apart under a clip: where it shows, the view is painted whole.
      const v = this.view, drawn = this.items.some((item) => item.drawn && item.part && parts.some((p) => partsMeet(p, item.part)));
      if (drawn || parts.length > MOST_PARTS || parts.reduce((a, p) => a + partArea(p), 0) > MOST_PART_SHARE * v.width * v.height) parts = null;
    }
    if (!parts || parts.length) this.paint(this.ctx, parts);
    this.shown = this.items;
    if (this.frame === 0) this.firstPaint = performance.now();  // milliseconds since navigation
    this.frame++;
    if (this.frame % 60 === 0) {
      for (const [key, asked] of this.asked) if ((asked.frame ?? asked) < this.frame - 1) this.asked.delete(key);
      for (const [key, l] of this.layouts) if (this.frame - l.used > FRAMES_KEPT) this.layouts.delete(key);
      for (const [key, t] of this.turned) {
        if (this.frame - t.used <= FRAMES_KEPT) continue;
        this.turned.delete(key);
        this.turnedPixels -= t.canvas.width * t.canvas.height;
      }
      for (const [key, list] of this.rasters) {
        const kept = list.filter((r) => this.frame - r.used <= FRAMES_KEPT);
        if (kept.length) this.rasters.set(key, kept);
        else this.rasters.delete(key);
      }
    }
    return true;
  },

  // Paints the noted items onto the context over each part (null: the whole view), from the
  // back: each part on its own, as a clip of one box keeps the canvas on its fast paths.
  paint(ctx, parts) {
    const v = this.view;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    for (const part of parts || [{x0: v.x, y0: v.y, x1: v.x + v.width, y1: v.y + v.height}]) {
      const area = () => {
        ctx.beginPath();
        ctx.rect(part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0);
        ctx.clip();
      };
      // The view's fill goes first, unless the first item painted is opaque art covering the view.
      const pass = {ctx, font: null, background: this.background, clip: null};
      ctx.save();
      area();
      for (const item of this.items) {
        if (!item.part || !partsMeet(part, item.part)) continue;
        if (!sameClip(item.clip, pass.clip)) {
          this.fill(pass);
          ctx.restore();  // the font, too, is as it was before
          ctx.save();
          area();
          pass.font = null;
          pass.clip = item.clip;
          if (item.clip) {
            ctx.beginPath();
            ctx.rect(item.clip.x, item.clip.y, item.clip.w, item.clip.h);
            ctx.clip();
          }
        }
        if (item.kind === SPRITE) this.paintSprite(pass, item);
        else if (item.kind === TEXT) this.paintText(pass, item);
        else this.paintImage(pass, item);
      }
      this.fill(pass);
      ctx.restore();
    }
  },

  // Fills the view with the frame's colour, once, before anything else is painted; not when the
  // first thing painted is opaque art (or a plain box, art null) at alpha a covering x, y, w, h.
  fill(pass, x = 0, y = 0, w = 0, h = 0, art = null, a = 0) {
    if (pass.background === null) return;
    const v = this.view;
    const covers = x <= v.x && y <= v.y && x + w >= v.x + v.width && y + h >= v.y + v.height;
    if (!covers || a < 1 || (art && !this.opaque(art))) {
      pass.ctx.fillStyle = pass.background;
      pass.ctx.fillRect(v.x, v.y, v.width, v.height);
    }
    pass.background = null;
  },

  // Whether a raster has no clear pixel: read back a band of rows a frame, as reading is dear;
  // not known (false) until every row is read.
  opaque(art) {
    if (!(art instanceof HTMLCanvasElement)) return false;
    const seen = art.opacity || (art.opacity = {rows: 0, clear: false});
    if (!seen.clear && seen.rows < art.height) {
      const rows = Math.min(art.height - seen.rows, Math.max(1, Math.floor(OPACITY_PIXELS_A_FRAME / art.width)));
      const pixels = readRows(art, seen.rows, rows);
      for (let i = 3; i < pixels.length && !seen.clear; i += 4) seen.clear = pixels[i] !== 255;
      seen.rows += rows;
    }
    return !seen.clear && seen.rows >= art.height;
  },

  picture(name) {
    let entry = this.art.get(name);
    if (!entry) {
      entry = {image: new Image(), ready: false, failed: false};
      entry.image.onload = () => { entry.ready = true; this.dirty = true; };
      entry.image.onerror = () => { entry.failed = true; console.log(`art: no picture "${name}"`); };
      entry.image.src = MM_URL(`assets/art/${name}.svg`);
      this.art.set(name, entry);
    }
    return entry.ready ? entry.image : null;
  },

  // The art for a box of w x h output pixels, multiplied by the colour (white leaves it as
  // it is): a raster made at about that size, or at that size when none is close enough.
  // Art in white that is growing (asked at a size new since the last frame), larger than
  // the screen, or beyond the frame's new rasters is its picture itself, drawn from its
  // shapes: a raster made for one frame, or mostly off screen, costs more than it saves.
  raster(name, w, h, r, g, b) {
    const white = r >= 1 && g >= 1 && b >= 1;
    const key = `${name}|${white ? "" : css(r, g, b)}`;
    const fits = (have, want) => have * MOST_UPSCALE >= want && have <= want * MOST_DOWNSCALE;
    const list = this.rasters.get(key) || [];
    const largest = Math.max(w, h), scale = largest > MOST_RASTER_SIDE ? MOST_RASTER_SIDE / largest : 1;
    w = Math.max(1, Math.round(w * scale));
    h = Math.max(1, Math.round(h * scale));
    let entry = null;
    for (const made of list) {
      if (!fits(made.canvas.width, w) || !fits(made.canvas.height, h)) continue;
      if (!entry || Math.abs(made.canvas.width - w) < Math.abs(entry.canvas.width - w)) entry = made;
    }
    if (!entry) {
      const image = this.picture(name);
      if (!image) return null;
      const size = `${key}|${w}|${h}`, asked = this.asked.get(size) ?? -2;
      this.asked.set(size, this.frame);
      const over = this.rastered > 0 && this.rastered + w * h > RASTER_PIXELS_A_FRAME;
      if (white && (asked < this.frame - 1 || over || w * h > 2 * this.view.width * this.view.height)) return image;
      this.rastered += w * h;
      const out = document.createElement("canvas");
      out.width = w;
      out.height = h;
      tint(out.getContext("2d"), image, w, h, r, g, b);
      entry = {canvas: out, used: 0};
      list.push(entry);
      this.rasters.set(key, list);
    }
    entry.used = this.frame;
    return entry.canvas;
  },

  // Art in white much larger than the view, at a size and place it held last frame, as a raster
  // of the part of it the view shows (its box, noted in the item, cut to that part); null
  // otherwise, when the art is drawn from its shapes. One such raster is kept for each art.
  visiblePart(item, name, box, r, g, b) {
    const v = this.view;
    if (r < 1 || g < 1 || b < 1 || box.w * box.h <= 2 * v.width * v.height) return null;
    const x0 = Math.max(box.x, v.x), y0 = Math.max(box.y, v.y);
    const x1 = Math.min(box.x + box.w, v.x + v.width), y1 = Math.min(box.y + box.h, v.y + v.height);
    if (x0 >= x1 || y0 >= y1) return null;
    const key = `${name}|part`, at = `${box.x}|${box.y}|${box.w}|${box.h}|${v.x}|${v.y}|${v.width}|${v.height}`;
    let entry = (this.rasters.get(key) || [])[0];
    if (!entry || entry.at !== at) {
      const image = this.picture(name), asked = this.asked.get(key);
      this.asked.set(key, {frame: this.frame, at});
      if (!image || !asked || asked.at !== at || asked.frame < this.frame - 1) return null;
      const out = document.createElement("canvas");
      out.width = x1 - x0;
      out.height = y1 - y0;
      out.getContext("2d").drawImage(image, box.x - x0, box.y - y0, box.w, box.h);
      entry = {canvas: out, used: 0, at};
      this.rasters.set(key, [entry]);
    }
    entry.used = this.frame;
    item.box = {x: x0, y: y0, w: x1 - x0, h: y1 - y0};
    return entry.canvas;
  },

  sprite(name, cx, cy, w, h, rotation, r, g, b, a, fill, amount, flipX) {
    const item = this.note(SPRITE, [name, cx, cy, w, h, rotation, r, g, b, a, fill, amount, flipX]);
    amount = fill === 0 ? 1 : Math.min(1, Math.max(0, amount));
    if (a <= 0 || amount <= 0) return;
    const box = this.box(cx, cy, w, h);
    if (box.w <= 0 || box.h <= 0) return;
    const plain = rotation % 360 === 0 && amount >= 1 && !flipX;
    const art = name ? (plain && this.visiblePart(item, name, box, r, g, b)) || this.raster(name, box.w, box.h, r, g, b) : null;
    if (name && !art) return;
    if (name) {
      const page = this.view.page;
      this.sprites.push({name, x: (box.x + box.w / 2) * page, y: (box.y + box.h / 2) * page, w: box.w * page,
                         h: box.h * page, rotation, a});
    }
    // A raster's turn is kept to steps too small to see, so that a slow turn is turned seldom.
    if (art instanceof HTMLCanvasElement && !plain) rotation = Math.round(rotation / TURN_STEP) * TURN_STEP;
    const turned = plain ? null : this.turnedRaster(art, box, rotation, fill, amount, flipX);
    Object.assign(item, {box: item.box || box, source: turned ? turned.canvas : art, turned, rotation, amount, drawn: art instanceof HTMLImageElement});
    const angle = rotation % 360 === 0 ? 0 : -rotation * Math.PI / 180;
    this.paintsIn(item, box.x, box.y, box.w, box.h, angle, box.x + box.w / 2, box.y + box.h / 2, EDGE);
  },

  paintSprite(pass, item) {
    const {box, source: art, rotation, amount} = item, [, , , , , , r, g, b, a, fill, , flipX] = item.args;
    const ctx = pass.ctx, hw = box.w / 2, hh = box.h / 2;
    if (rotation % 360 === 0 && amount >= 1 && !flipX) {
      // Unturned, whole and unflipped: straight onto whole pixels, the canvas's fastest copy.
      // A raster within a pixel of the box is copied 1:1, sharper and faster.
      const exact = art instanceof HTMLCanvasElement && Math.abs(art.width - box.w) <= 1 && Math.abs(art.height - box.h) <= 1;
      this.fill(pass, box.x, box.y, exact ? art.width : box.w, exact ? art.height : box.h, art, a);
      ctx.globalAlpha = Math.min(1, a);
      if (exact) {
        ctx.drawImage(art, box.x, box.y);
      } else if (art) {
        drawResampled(ctx, art, box.x, box.y, box.w, box.h);
      } else {
        ctx.fillStyle = css(r, g, b);
        ctx.fillRect(box.x, box.y, box.w, box.h);
      }
      ctx.globalAlpha = 1;
      return;
    }
    this.fill(pass);
    ctx.globalAlpha = Math.min(1, a);
    if (item.turned) {
      const t = item.turned;
      ctx.drawImage(t.canvas, Math.round(box.x + hw - t.cx), Math.round(box.y + hh - t.cy));
    } else {
      ctx.save();
      turn(ctx, art, box.x + hw, box.y + hh, box.w, box.h, rotation, fill, amount, flipX, css(r, g, b));
      ctx.restore();
    }
    ctx.globalAlpha = 1;
  },

  // A raster turned the same way two frames running (to a step of the turn, and within a pixel of
  // the size), turned once into a raster of its own; null: turned as it is drawn.
  turnedRaster(art, box, rotation, fill, amount, flipX) {
    if (!(art instanceof HTMLCanvasElement) || rotation % 360 === 0) return null;
    art.serial ??= ++this.serials;
    const key = `${art.serial}|${rotation}|${fill}|${amount}|${flipX}`;
    let entry = this.turned.get(key);
    if (!entry || Math.abs(entry.w - box.w) > 1 || Math.abs(entry.h - box.h) > 1) {
      const asked = this.asked.get(`|turned|${key}`) ?? -2;
      this.asked.set(`|turned|${key}`, this.frame);
      const hw = box.w / 2, hh = box.h / 2, angle = rotation * Math.PI / 180;
      const c = Math.abs(Math.cos(angle)), s = Math.abs(Math.sin(angle));
      const x = Math.ceil(hw * c + hh * s - hw) + EDGE, y = Math.ceil(hw * s + hh * c - hh) + EDGE;
      const w = box.w + 2 * x, h = box.h + 2 * y, freed = entry ? entry.canvas.width * entry.canvas.height : 0;
      if (asked < this.frame - 1 || this.turnedPixels - freed + w * h > MOST_TURNED_PIXELS) return null;
      const out = document.createElement("canvas");
      out.width = w;
      out.height = h;
      turn(out.getContext("2d"), art, x + hw, y + hh, box.w, box.h, rotation, fill, amount, flipX, "");
      entry = {canvas: out, w: box.w, h: box.h, cx: x + hw, cy: y + hh, used: 0};
      this.turned.set(key, entry);
      this.turnedPixels += w * h - freed;
    }
    entry.used = this.frame;
    return entry;
  },

  // Lines break only between words; a word wider than the box stands alone on its line.
  breakLines(text, width) {
    const out = [];
    for (const paragraph of text.split("\n")) {
      let line = "";
      for (const word of paragraph.split(" ")) {
        const longer = line === "" ? word : `${line} ${word}`;
        if (line !== "" && this.ctx.measureText(longer).width > width) {
          out.push(line);
          line = word;
        } else {
          line = longer;
        }
      }
      out.push(line);
    }
    return out;
  },

  // A text's lines in the context's font (wrapped to the width when it is not 0), their
  // widths and the font's line metrics; kept, as measuring is the dear part of a text.
  layout(text, font, wrapWidth) {
    const key = `${font}|${wrapWidth}|${text}`;
    let entry = this.layouts.get(key);
    if (!entry) {
      const ctx = this.ctx;
      if (this.font !== font) ctx.font = this.font = font;  // setting a font is dear, even the same one
      const metrics = ctx.measureText(text);
      const lines = wrapWidth > 0 ? this.breakLines(text, wrapWidth) : text.split("\n");
      const widths = lines.map((l) => ctx.measureText(l).width);
      entry = {lines, widths, width: Math.ceil(Math.max(...widths)), ascent: metrics.fontBoundingBoxAscent,
               lineHeight: metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent};
      this.layouts.set(key, entry);
    }
    entry.used = this.frame;
    return entry;
  },

  text(text, cx, cy, w, h, size, r, g, b, a, align, wrap, rotation) {
    const item = this.note(TEXT, [text, cx, cy, w, h, size, r, g, b, a, align, wrap, rotation]);
    if (!text || a <= 0) return;
    const box = this.box(cx, cy, w, h), page = this.view.page;
    this.texts.push({text, x: (box.x + box.w / 2) * page, y: (box.y + box.h / 2) * page});
    const weight = size >= BOLD_FROM_SIZE ? 700 : 400;
    let pixels = Math.max(1, Math.round(size * this.view.scale)), font, laid;
    for (;;) {
      font = `${weight} ${pixels}px Andika`;
      laid = this.layout(text, font, wrap && box.w >= 1 ? box.w : 0);
      // One line that is wider than its box is set smaller until it fits.
      if (wrap || laid.width <= box.w || pixels <= 1) break;
      pixels = Math.max(1, Math.min(pixels - 1, Math.floor(pixels * box.w / laid.width)));
    }
    const {lines, width, lineHeight} = laid;
    const height = Math.ceil(lineHeight * lines.length);
    let x = box.x + (box.w - width) / 2;
    if (align === 0) x = box.x;
    if (align === 2) x = box.x + box.w - width;
    x = Math.round(x);
    const y = Math.round(box.y + (box.h - height) / 2);
    Object.assign(item, {box, font, laid, x, y, source: font});
    const angle = rotation % 360 === 0 ? 0 : -rotation * Math.PI / 180;
    this.paintsIn(item, x, y, width, height, angle, box.x + box.w / 2, box.y + box.h / 2, EDGE + Math.ceil(pixels * GLYPH_REACH));
  },

  paintText(pass, item) {
    const {box, font, laid: {lines, widths, width, ascent, lineHeight}, x, y} = item;
    const [, , , , , , r, g, b, a, align, , rotation] = item.args;
    const ctx = pass.ctx;
    this.fill(pass);
    if (pass.font !== font) ctx.font = pass.font = font;  // setting a font is dear, even the same one
    const turned = rotation % 360 !== 0;
    if (turned) {
      ctx.save();
      ctx.translate(box.x + box.w / 2, box.y + box.h / 2);
      ctx.rotate(-rotation * Math.PI / 180);
      ctx.translate(-(box.x + box.w / 2), -(box.y + box.h / 2));
    }
    ctx.fillStyle = css(r, g, b, a);
    lines.forEach((line, i) => {
      let lx = x + (width - widths[i]) / 2;
      if (align === 0) lx = x;
      if (align === 2) lx = x + width - widths[i];
      ctx.fillText(line, lx, y + ascent + i * lineHeight);
    });
    if (turned) ctx.restore();
  },

  // A picture the engine owns, RGBA8, copied again only when its serial changes; a
  // video's marker picture stands for its element, drawn as it is. Tinted like art.
  image(key, pixels, width, height, serial, cx, cy, w, h, r, g, b, a) {
    const item = this.note(IMAGE, [key, width, height, serial, cx, cy, w, h, r, g, b, a]);
    const box = this.box(cx, cy, w, h);
    if (box.w <= 0 || box.h <= 0 || a <= 0) return;
    const playing = video.pictureOf(key), source = playing || this.copied(key, pixels, width, height, serial);
    if (!source) return;
    Object.assign(item, {box, source, live: Boolean(playing)});  // a video's frame changes under its marker
    this.paintsIn(item, box.x, box.y, box.w, box.h, 0, 0, 0, EDGE);
  },

  paintImage(pass, item) {
    const {box, source} = item, [, , , , , , , , r, g, b, a] = item.args;
    this.fill(pass);
    let shown = source;
    if (r < 1 || g < 1 || b < 1) {
      shown = this.scratch || (this.scratch = document.createElement("canvas"));
      shown.width = box.w;
      shown.height = box.h;
      tint(shown.getContext("2d"), source, box.w, box.h, r, g, b);
    }
    pass.ctx.globalAlpha = Math.min(1, a);
    pass.ctx.drawImage(shown, box.x, box.y, box.w, box.h);
    pass.ctx.globalAlpha = 1;
  },

  copied(key, pixels, width, height, serial) {
    let entry = this.images.get(key);
    if (!entry || entry.canvas.width !== width || entry.canvas.height !== height) {
      const out = document.createElement("canvas");
      out.width = width;
      out.height = height;
      entry = {canvas: out, serial: -1};
      this.images.set(key, entry);
    }
    if (entry.serial !== serial) {
      entry.canvas.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
      entry.serial = serial;
    }
    return entry.canvas;
  },
};
