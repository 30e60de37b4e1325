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

const painter = {
  ctx: canvas.getContext("2d"),
  view: letterbox(1, 1),
  dirty: true,  // something arrived (art, a font, a new size) since the last paint
  art: new Map(),      // name -> {image, ready, failed}
  rasters: new Map(),  // name|tint -> [{canvas, used}]
  asked: new Map(),    // name|tint|w|h -> the frame that last asked for the art at that size
  images: new Map(),   // platform picture -> {canvas, serial}
  layouts: new Map(),  // font|wrap width|text -> {lines, widths, width, ascent, lineHeight, used}
  font: null,          // the context's font as text() last set it (null: not known)
  barsPainted: false,  // the black bars beside the view are on the canvas
  clearing: null,      // the colour the view is still to be filled with this frame (null: filled)
  rastered: 0,         // pixels of the rasters made this frame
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
    this.dirty = false;
    this.texts = [];
    this.sprites = [];
    this.rastered = 0;
    const ctx = this.ctx, v = this.view;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    if (!this.barsPainted) {
      // The bars stay as painted: every later paint is clipped to the view.
      ctx.fillStyle = "#000";
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      this.barsPainted = true;
    }
    ctx.save();
    this.clipToView();
    this.font = null;
    this.clearing = css(r, g, b);  // filled before the first item, unless that covers the view
  },

  // Fills the view with the frame's colour, once, before anything else is drawn; not when the
  // first thing drawn is opaque art (or a plain box, art null) at alpha a covering x, y, w, h.
  clearUnder(x, y, w, h, art = null, a = 0) {
    if (this.clearing === null) return;
    const v = this.view;
    const covers = x <= v.x && y <= v.y && x + w >= v.x + v.width && y + h >= v.y + v.height;
    if (!covers || a < 1 || (art && !this.opaque(art))) {
      this.ctx.fillStyle = this.clearing;
      this.ctx.fillRect(v.x, v.y, v.width, v.height);
    }
    this.clearing = null;
  },

  cleared() { this.clearUnder(0, 0, 0, 0); },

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

  clipToView() {
    const v = this.view;
    this.ctx.beginPath();
    this.ctx.rect(v.x, v.y, v.width, v.height);
    this.ctx.clip();
  },

  // A clipped item shows only inside its clip, and never outside the viewport.
  clip(on, cx, cy, w, h) {
    const ctx = this.ctx;
    ctx.restore();  // the font, too, is as it was at the frame's start
    ctx.save();
    this.clipToView();
    this.font = null;
    this.cleared();
    if (!on) return;
    const b = this.box(cx, cy, w, h);
    ctx.beginPath();
    ctx.rect(b.x, b.y, b.w, b.h);
    ctx.clip();
  },

  end() {
    this.cleared();
    this.ctx.restore();
    if (this.frame === 0) this.firstPaint = performance.now();  // milliseconds since navigation
    this.frame++;
    if (this.frame % 60 === 0) {
      for (const [key, frame] of this.asked) if (frame < this.frame - 1) this.asked.delete(key);
      for (const [key, l] of this.layouts) if (this.frame - l.used > FRAMES_KEPT) this.layouts.delete(key);
      for (const [key, list] of this.rasters) {
        const kept = list.filter((r) => this.frame - r.used <= FRAMES_KEPT);
        if (kept.length) this.rasters.set(key, kept);
        else this.rasters.delete(key);
      }
    }
    return true;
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

  sprite(name, cx, cy, w, h, rotation, r, g, b, a, fill, amount, flipX) {
    amount = fill === 0 ? 1 : Math.min(1, Math.max(0, amount));
    if (a <= 0 || amount <= 0) return;
    const box = this.box(cx, cy, w, h);
    if (box.w <= 0 || box.h <= 0) return;
    const art = name ? this.raster(name, box.w, box.h, r, g, b) : null;
    if (name && !art) return;
    if (name) {
      const page = this.view.page;
      this.sprites.push({name, x: (box.x + box.w / 2) * page, y: (box.y + box.h / 2) * page, w: box.w * page,
                         h: box.h * page, rotation, a});
    }
    const ctx = this.ctx, hw = box.w / 2, hh = box.h / 2;
    if (rotation % 360 === 0 && amount >= 1 && !flipX) {
      // Unturned, whole and unflipped: straight onto whole pixels, the canvas's fastest copy.
      // A raster within a pixel of the box is copied 1:1, sharper and faster.
      const exact = art instanceof HTMLCanvasElement && Math.abs(art.width - box.w) <= 1 && Math.abs(art.height - box.h) <= 1;
      this.clearUnder(box.x, box.y, exact ? art.width : box.w, exact ? art.height : box.h, art, a);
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
    this.cleared();
    ctx.save();
    ctx.translate(box.x + hw, box.y + hh);
    if (rotation % 360 !== 0) ctx.rotate(-rotation * Math.PI / 180);
    if (amount < 1) {
      ctx.beginPath();
      if (fill === 1) ctx.rect(-hw, -hh, box.w * amount, box.h);       // from the left
      else if (fill === 2) ctx.rect(-hw, hh - box.h * amount, box.w, box.h * amount);  // from the bottom
      else this.pie(amount, box.w, box.h);                               // clockwise from 12 o'clock
      ctx.clip();
    }
    if (flipX) ctx.scale(-1, 1);
    ctx.globalAlpha = Math.min(1, a);
    if (art) {
      drawResampled(ctx, art, -hw, -hh, box.w, box.h);
    } else {
      ctx.fillStyle = css(r, g, b);
      ctx.fillRect(-hw, -hh, box.w, box.h);
    }
    ctx.restore();
  },

  // The part of the box a radial fill shows; angles are taken in the box's own unit square.
  pie(amount, w, h) {
    const ctx = this.ctx;
    const at = (u, v) => [(u - 0.5) * w, (v - 0.5) * h];
    ctx.moveTo(0, 0);
    ctx.lineTo(...at(0.5, 0));
    const corners = [[1, 0], [1, 1], [0, 1], [0, 0]];
    for (let i = 0; i < 4 && amount > (2 * i + 1) / 8; ++i) ctx.lineTo(...at(...corners[i]));
    const angle = amount * 2 * Math.PI, dx = Math.sin(angle), dy = -Math.cos(angle);
    const reach = 0.5 / Math.max(Math.abs(dx), Math.abs(dy));
    ctx.lineTo(...at(0.5 + dx * reach, 0.5 + dy * reach));
    ctx.closePath();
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
      const ctx = this.ctx, metrics = ctx.measureText(text);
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
    if (!text || a <= 0) return;
    this.cleared();
    const ctx = this.ctx, box = this.box(cx, cy, w, h), page = this.view.page;
    this.texts.push({text, x: (box.x + box.w / 2) * page, y: (box.y + box.h / 2) * page});
    const weight = size >= BOLD_FROM_SIZE ? 700 : 400;
    let pixels = Math.max(1, Math.round(size * this.view.scale)), font, laid;
    for (;;) {
      font = `${weight} ${pixels}px Andika`;
      if (this.font !== font) ctx.font = this.font = font;  // setting a font is dear, even the same one
      laid = this.layout(text, font, wrap && box.w >= 1 ? box.w : 0);
      // One line that is wider than its box is set smaller until it fits.
      if (wrap || laid.width <= box.w || pixels <= 1) break;
      pixels = Math.max(1, Math.min(pixels - 1, Math.floor(pixels * box.w / laid.width)));
    }
    const {lines, widths, width, ascent, lineHeight} = laid;
    const height = Math.ceil(lineHeight * lines.length);
    let x = box.x + (box.w - width) / 2;
    if (align === 0) x = box.x;
    if (align === 2) x = box.x + box.w - width;
    x = Math.round(x);
    const y = Math.round(box.y + (box.h - height) / 2);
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
    const box = this.box(cx, cy, w, h);
    if (box.w <= 0 || box.h <= 0 || a <= 0) return;
    const source = video.pictureOf(key) || this.copied(key, pixels, width, height, serial);
    if (!source) return;
    this.cleared();
    let shown = source;
    if (r < 1 || g < 1 || b < 1) {
      shown = this.scratch || (this.scratch = document.createElement("canvas"));
      shown.width = box.w;
      shown.height = box.h;
      tint(shown.getContext("2d"), source, box.w, box.h, r, g, b);
    }
    this.ctx.globalAlpha = Math.min(1, a);
    this.ctx.drawImage(shown, box.x, box.y, box.w, box.h);
    this.ctx.globalAlpha = 1;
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
