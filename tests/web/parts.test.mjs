// A frame painted only where it differs from the last looks exactly as the same frame painted
// whole: after each frame of every play scene, the page's items are painted whole onto a canvas
// of the same size and the two compared pixel for pixel, in each engine. Needs tools/web.sh's build/web/.
import {test} from "node:test";
import assert from "node:assert/strict";
import {engines, start, openPage, waitForScene, playScenes, openPlay} from "./harness.mjs";

// Frames compared in each scene.
const FRAMES = 30;

for (const engine of engines) {
  test(`frames painted in parts are the frames painted whole, in ${engine}`, async (t) => {
    const {browser, url} = await start(t, {engine});
    const page = await openPage(await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true}));
    await page.goto(url);
    await waitForScene(page, "Launcher");
    await page.evaluate(() => {
      const painter = MM.painter, paint = painter.paint.bind(painter), {width, height} = painter.ctx.canvas;
      const whole = document.createElement("canvas");
      whole.width = width;
      whole.height = height;
      const ctx = whole.getContext("2d");
      let inParts = false;
      painter.paint = (target, parts) => { inParts = parts !== null; paint(target, parts); };
      Module.postMainLoop = () => {
        const seen = self.seen;
        if (!seen || !inParts) return;
        inParts = false;
        ctx.fillStyle = "#000";
        ctx.fillRect(0, 0, width, height);
        paint(ctx, null);
        const a = painter.ctx.getImageData(0, 0, width, height).data, b = ctx.getImageData(0, 0, width, height).data;
        let i = 0;
        while (i < a.length && a[i] === b[i]) ++i;
        seen.frames++;
        if (i < a.length && !seen.first) seen.first = `pixel ${(i >> 2) % width},${Math.floor((i >> 2) / width)}: ${a[i]} painted in parts, ${b[i]} whole`;
      };
    });
    const found = [];
    for (const [name, home] of playScenes) {
      await openPlay(page, name, home);
      await page.evaluate(() => { self.seen = {frames: 0, first: ""}; });
      await page.waitForFunction((n) => self.seen.frames >= n, FRAMES, {timeout: 30000}).catch(() => {});
      const seen = await page.evaluate(() => { const s = self.seen; self.seen = null; return s; });
      found.push({name, ...seen});
    }
    assert.deepEqual(found.filter((f) => f.first).map((f) => `${f.name}: ${f.first}`), []);
    // Each scene has moved in parts: the test compared what it means to.
    assert.deepEqual(found.filter((f) => f.frames < FRAMES).map((f) => `${f.name}: ${f.frames} frames in parts`), []);
    assert.deepEqual(page.errors, []);
  });
}
