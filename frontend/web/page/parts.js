// The parts of the canvas a frame paints again: boxes in whole output pixels ({x0, y0, x1, y1},
// ends excluded) around what changed since the last frame, merged where they meet.
"use strict";

// Two boxes whose common box is at most this many pixels larger than both are one box.
const PART_MERGE_SLACK = 64 * 64;

const partArea = (p) => (p.x1 - p.x0) * (p.y1 - p.y0);
const partsMeet = (a, b) => a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
const partUnion = (a, b) => ({x0: Math.min(a.x0, b.x0), y0: Math.min(a.y0, b.y0), x1: Math.max(a.x1, b.x1), y1: Math.max(a.y1, b.y1)});

// The box around x, y, w, h turned by the canvas's rotate(angle) about px, py, grown by pad on
// each side and cut to the area; null when nothing of it is inside.
function partOf(x, y, w, h, angle, px, py, pad, area) {
  let x0 = x, y0 = y, x1 = x + w, y1 = y + h;
  if (angle !== 0) {
    const c = Math.cos(angle), s = Math.sin(angle);
    x0 = y0 = Infinity;
    x1 = y1 = -Infinity;
    for (const [cx, cy] of [[x, y], [x + w, y], [x, y + h], [x + w, y + h]]) {
      const dx = cx - px, dy = cy - py, tx = px + dx * c - dy * s, ty = py + dx * s + dy * c;
      x0 = Math.min(x0, tx);
      y0 = Math.min(y0, ty);
      x1 = Math.max(x1, tx);
      y1 = Math.max(y1, ty);
    }
  }
  const part = {x0: Math.max(area.x0, Math.floor(x0 - pad)), y0: Math.max(area.y0, Math.floor(y0 - pad)),
                x1: Math.min(area.x1, Math.ceil(x1 + pad)), y1: Math.min(area.y1, Math.ceil(y1 + pad))};
  return part.x0 < part.x1 && part.y0 < part.y1 ? part : null;
}

// Adds a box (null: none) to the parts, merged with every part it meets or nearly meets.
function addPart(parts, part) {
  if (!part) return;
  for (let i = 0; i < parts.length;) {
    const both = partUnion(parts[i], part);
    if (partArea(both) <= partArea(parts[i]) + partArea(part) + PART_MERGE_SLACK) {
      part = both;
      parts.splice(i, 1);
      i = 0;
    } else {
      ++i;
    }
  }
  parts.push(part);
}
