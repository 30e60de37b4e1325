// The browser build (build/web/, from tools/web.sh) in Debian's headless chromium,
// served on 127.0.0.1, side by side in one run:
// - navigation to the launcher's first painted frame: the cold first visit, and the
//   median of warm reloads served by the service worker (goal: warm under 1 s); beside
//   each, when the launcher stood complete (every picture it asked for painted);
// - each game's play scene, opened by the page's load hook: the time of each frame in
//   the page (the module's frame, its painting calls and the canvas's drawing, which is
//   flushed at the end of the frame so that it counts), mean and 95th percentile; the
//   heaviest scene is the one with the highest 95th percentile (goal: at most 8 ms);
// - the bytes the first visit transfers (the page's own requests and the service
//   worker's copies of every file), each file once as the whole app (goal: at most 8 MB,
//   the module's wasm and script at most 2 MB) and as transferred, plain and gzipped.
// MB here is 1,000,000 bytes. Run by hand; builds nothing.
//
//   node bench/web.mjs     (RUNS=N warm reloads, SECONDS=S per scene, MM_WEB_DIR, MM_CHROMIUM)
//
// Needs the tests' client: (cd tests/web && npm ci).
import {readFile} from "node:fs/promises";
import path from "node:path";
import {gzipSync} from "node:zlib";

let harness;
try {
  harness = await import("../tests/web/harness.mjs");
} catch (why) {
  console.error(`web.mjs: cannot load the browser tests' harness (${why.message}); run: (cd tests/web && npm ci)`);
  process.exit(1);
}
const {site, start, openPage, waitForScene, settled, texts, tapText} = harness;

const runs = Number(process.env.RUNS || 7);
const seconds = Number(process.env.SECONDS || 5);
const viewport = {width: 1280, height: 720};
// Each game's play scene, by its build-list name.
const scenes = ["Addition", "Subtraction", "Game_SkipCounting", "PlaceValue_Game", "Tortoise_Game", "Length2_Game",
                "NumberKit_Level1", "NumberKit_Level2", "Tess1GameScene"];
const MB = 1e6;

const median = (v) => { const s = [...v].sort((a, b) => a - b), m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };
const mean = (v) => v.reduce((a, b) => a + b, 0) / v.length;
const percentile = (v, p) => { const s = [...v].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.ceil(p * s.length) - 1)]; };
const verdict = (ok) => (ok ? "pass" : "FAIL");
const row = (label, figure, goal, ok) => console.log(`  ${label.padEnd(36)} ${figure.padEnd(46)} ${goal.padEnd(14)} ${ok === undefined ? "" : verdict(ok)}`);

const cleanups = [];
const {server, browser, url} = await start({after: (fn) => cleanups.push(fn)});
try {
  // Every file the server sends, by path, in the order asked.
  const sent = [];
  server.on("request", (request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    response.on("finish", () => { if (response.statusCode === 200) sent.push(name.endsWith("/") ? name + "index.html" : name); });
  });
  const context = await browser.newContext({viewport, hasTouch: true});
  // When the launcher stands complete: the first animation frame after a paint with every picture in.
  await context.addInitScript(() => {
    const look = () => {
      const p = self.MM && MM.painter;
      if (p && p.frame > 1 && !p.dirty && [...p.art.values()].every((a) => a.ready || a.failed)) self.benchComplete = performance.now();
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  const page = await openPage(context);
  const firstFrame = async () => {
    await waitForScene(page, "Launcher");
    await page.waitForFunction(() => self.benchComplete !== undefined, null, {timeout: 15000});
    return page.evaluate(() => [MM.painter.firstPaint, self.benchComplete]);
  };

  // The cold first visit, until the service worker holds every file and runs the page.
  await page.goto(url);
  const cold = await firstFrame();
  const cached = () => page.evaluate(async () => {
    const cache = await caches.open(`mathmeadow-${self.MM_VERSION}`);
    return navigator.serviceWorker.controller && (await cache.keys()).length === self.MM_FILES.length;
  });
  for (const until = Date.now() + 30000; !(await cached());) {
    if (Date.now() > until) throw new Error("the service worker did not cache the app within 30 s");
    await new Promise((done) => setTimeout(done, 100));
  }
  const firstVisit = [...sent];
  const version = await page.evaluate(() => navigator.userAgent.match(/Chrom\w*\/([\d.]+)/)?.[1] ?? "?");

  // Warm reloads: one not counted, then RUNS.
  const warm = [];
  sent.length = 0;
  for (let i = 0; i <= runs; ++i) {
    await page.reload();
    const figures = await firstFrame();
    if (i > 0) warm.push(figures);
  }
  const warmRequests = sent.length;

  // Each play scene: opened, its pictures in, Play tapped where a panel asks for it, then timed.
  await page.evaluate(() => {
    const ctx = MM.painter.ctx;
    let begun = 0;
    self.benchFrames = null;
    Module.preMainLoop = () => { begun = performance.now(); };
    Module.postMainLoop = () => {
      const called = performance.now();
      ctx.getImageData(0, 0, 1, 1);  // the canvas draws what it was given now, not at the next composite
      if (self.benchFrames) self.benchFrames.push([called - begun, performance.now() - begun]);
    };
  });
  const frames = [];
  for (const name of scenes) {
    await page.evaluate((n) => Module.ccall("mm_web_load", null, ["string"], [n]), name);
    await waitForScene(page, name);
    await settled(page);
    if ((await texts(page)).some((t) => t.text === "Play")) {
      await tapText(page, "Play");
      await settled(page);
    }
    await page.evaluate(() => { self.benchFrames = []; });
    await page.waitForTimeout(seconds * 1000);
    const times = await page.evaluate(() => { const t = self.benchFrames; self.benchFrames = null; return t; });
    const total = times.map((t) => t[1]), called = times.map((t) => t[0]);
    frames.push({name, count: times.length, mean: mean(total), p95: percentile(total, 0.95), max: Math.max(...total),
                 called: mean(called), still: (await harness.scene(page)) === name});
  }
  if (page.errors.length) console.log(`page errors: ${page.errors.join("; ")}`);

  // Sizes: each file of the first visit once (the whole app), and every copy sent.
  const sizes = new Map();
  for (const name of new Set(firstVisit)) {
    const body = await readFile(path.join(site, name));
    sizes.set(name, {plain: body.length, gzip: Math.min(body.length, gzipSync(body).length)});
  }
  const sum = (names, key) => names.reduce((a, n) => a + sizes.get(n)[key], 0);
  const unique = [...sizes.keys()], module = unique.filter((n) => /^\/mathmeadow\.(js|wasm)$/.test(n));
  const listed = (await page.evaluate(() => self.MM_FILES)).map((f) => `/${f === "./" ? "index.html" : f}`);
  const unsent = listed.filter((f) => !sizes.has(f));

  const ms = (v) => `${v.toFixed(1)} ms`;
  console.log(`web: ${site} in headless chromium ${version}, ${viewport.width} x ${viewport.height}, served on 127.0.0.1`);
  const warmFirst = median(warm.map((w) => w[0])), warmComplete = median(warm.map((w) => w[1]));
  row("first frame, warm reload", `${ms(warmFirst)} (complete ${ms(warmComplete)}; median of ${runs})`, "goal < 1000 ms", warmFirst < 1000);
  row("first frame, cold first visit", `${ms(cold[0])} (complete ${ms(cold[1])})`, "", undefined);
  row("warm reloads' network requests", `${warmRequests} (the service worker serves the rest)`, "", undefined);
  for (const f of frames) {
    row(`frame ${f.name}`, `mean ${ms(f.mean)}  p95 ${ms(f.p95)}  max ${ms(f.max)}  (${f.count} frames${f.still ? "" : ", left the scene"})`, "", undefined);
  }
  const heaviest = frames.reduce((a, b) => (b.p95 > a.p95 ? b : a));
  row(`heaviest frame: ${heaviest.name}`, `p95 ${ms(heaviest.p95)} (mean ${ms(heaviest.mean)}; module and calls ${ms(heaviest.called)})`,
      "goal <= 8 ms", heaviest.p95 <= 8);
  const size = (a, b) => `${(a / MB).toFixed(2)} MB (gzip ${(b / MB).toFixed(2)} MB)`;
  row("whole app", `${size(sum(unique, "plain"), sum(unique, "gzip"))}, ${unique.length} files`, "goal <= 8 MB",
      sum(unique, "plain") <= 8 * MB);
  row("wasm + script", size(sum(module, "plain"), sum(module, "gzip")), "goal <= 2 MB", sum(module, "plain") <= 2 * MB);
  row("first visit, as sent", `${size(sum(firstVisit, "plain"), sum(firstVisit, "gzip"))}, ${firstVisit.length} requests`, "", undefined);
  if (unsent.length) console.log(`  note: the first visit did not fetch ${unsent.length} of the app's files: ${unsent.slice(0, 5).join(" ")}`);
} finally {
  for (const fn of cleanups) await fn();
}
