// The browser build (build/web/, from tools/web.sh) in Debian's headless chromium (or firefox-esr),
// served as the README serves it (Python's http.server on 127.0.0.1), side by side in one run:
// - navigation to the launcher's first painted frame: the cold first visit, and the
//   median of warm reloads served by the service worker (goal: warm under 1 s); beside
//   each, when the launcher stood complete (every picture it asked for painted);
// - each game's play scene, opened by the page's load hook (the shape game by its menu's
//   Play, which sets a game up), its Play tapped where it has one: the time of each frame in
//   the page (the module's frame, its painting calls and the canvas's drawing, which is
//   flushed at the end of the frame so that it counts), mean and 95th percentile; the
//   heaviest scene is the one with the highest 95th percentile (goal: at most 8 ms on a
//   1280 x 720 page, as the desktop's frame bench). Then the same on a 4:3 tablet's sharp
//   screen (2048 x 1536 pixels), with the same goal: the canvas draws in software here,
//   where a tablet's graphics chip would draw, so a pass here is a pass there;
// - the bytes the first visit transfers (the page's own requests and the service
//   worker's copies of every file but the videos and the other sound format; goal: at
//   most 3 MB), served as above and by a server that sends no Last-Modified, and how soon
//   the service worker holds all of that (goal: within 5 s); the app's files each once, and
//   the module's wasm and script (goal: at most 2 MB), plain and as a gzipping server sends them.
// MB here is 1,000,000 bytes. Run by hand; builds nothing.
//
//   node bench/web.mjs     (RUNS=N warm reloads, SECONDS=S per scene, ENGINE=firefox for firefox-esr,
//                           MM_WEB_DIR, MM_CHROMIUM, MM_FIREFOX)
//
// Needs the tests' client: (cd tests/web && npm ci).
import {readFile, access} from "node:fs/promises";
import {spawn} from "node:child_process";
import {once} from "node:events";
import path from "node:path";
import {gzipSync} from "node:zlib";

let harness;
try {
  harness = await import("../tests/web/harness.mjs");
} catch (why) {
  console.error(`web.mjs: cannot load the browser tests' harness (${why.message}); run: (cd tests/web && npm ci)`);
  process.exit(1);
}
const {site, launch, openPage, waitForScene, playScenes, openPlay} = harness;

const runs = Number(process.env.RUNS || 7);
const seconds = Number(process.env.SECONDS || 5);
const viewport = {width: 1280, height: 720};
const tablet = {viewport: {width: 1024, height: 768}, deviceScaleFactor: 2};  // a 4:3 tablet's sharp screen
const MB = 1e6;

const median = (v) => { const s = [...v].sort((a, b) => a - b), m = s.length >> 1; return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };
const mean = (v) => v.reduce((a, b) => a + b, 0) / v.length;
const percentile = (v, p) => { const s = [...v].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.ceil(p * s.length) - 1)]; };
const verdict = (ok) => (ok ? "pass" : "FAIL");
const row = (label, figure, goal, ok) => console.log(`  ${label.padEnd(42)} ${figure.padEnd(46)} ${goal.padEnd(14)} ${ok === undefined ? "" : verdict(ok)}`);

// Python's http.server on a free port of 127.0.0.1; `sent` gathers the path of each
// file it sends whole (its log's 200s), `asked` every request (a 304 sends no body).
async function pythonServer(folder) {
  const server = spawn("python3", ["-u", "-m", "http.server", "-b", "127.0.0.1", "-d", folder, "0"],
                       {stdio: ["ignore", "pipe", "pipe"]});
  const sent = [], asked = [];
  let log = "";
  server.stderr.on("data", (data) => {
    log += data;
    const lines = log.split("\n");
    log = lines.pop();
    for (const line of lines) {
      const hit = line.match(/"GET (\S+) HTTP\/[\d.]+" (\d+) /);
      if (!hit) continue;
      const name = decodeURIComponent(hit[1].split("?")[0]);
      asked.push(name);
      if (hit[2] === "200") sent.push(name.endsWith("/") ? name + "index.html" : name);
    }
  });
  let said = "";
  for (;;) {
    const [data] = await Promise.race([once(server.stdout, "data"), once(server, "exit").then(() => [null])]);
    if (data === null) throw new Error("python3 -m http.server did not start");
    said += data;
    const port = said.match(/port (\d+)/);
    if (port) return {url: `http://127.0.0.1:${port[1]}/`, sent, asked, close: () => server.kill()};
  }
}

// Each play scene on a page: opened, its pictures in, Play tapped where a panel asks for
// it, then its frames timed for SECONDS.
async function timeScenes(page, screen) {
  if (!(await page.evaluate(() => self.MM && MM.running))) {
    await page.goto(server.url);
    await waitForScene(page, "Launcher");
  }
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
  for (const [name, home] of playScenes) {
    await openPlay(page, name, home);
    await page.evaluate(() => { self.benchFrames = []; });
    await page.waitForTimeout(seconds * 1000);
    const times = await page.evaluate(() => { const t = self.benchFrames; self.benchFrames = null; return t; });
    const total = times.map((t) => t[1]), called = times.map((t) => t[0]);
    frames.push({name, screen, count: times.length, mean: mean(total), p95: percentile(total, 0.95),
                 max: Math.max(...total), called: mean(called), still: (await harness.scene(page)) === name});
  }
  if (page.errors.length) console.log(`page errors (${screen}): ${page.errors.join("; ")}`);
  return frames;
}

try {
  await access(path.join(site, "index.html"));
} catch {
  console.error(`web.mjs: ${site} holds no build: run tools/web.sh first`);
  process.exit(1);
}
const server = await pythonServer(site);
const engine = process.env.ENGINE || "chromium";
const browser = await launch(engine);
try {
  // When the launcher stands complete: the first animation frame after a paint with every picture in.
  const complete = () => {
    const look = () => {
      const p = self.MM && MM.painter;
      if (p && p.frame > 1 && !p.dirty && [...p.art.values()].every((a) => a.ready || a.failed)) self.benchComplete = performance.now();
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  };
  const firstFrame = async (page) => {
    await waitForScene(page, "Launcher");
    await page.waitForFunction(() => self.benchComplete !== undefined, null, {timeout: 15000});
    return page.evaluate(() => [MM.painter.firstPaint, self.benchComplete]);
  };
  // A cold first visit on a new context, until the service worker runs the page and holds
  // every file it keeps then: all but the videos (kept on first play) and the sounds of the
  // format this browser does not play.
  const firstVisit = async (server) => {
    const context = await browser.newContext({viewport, hasTouch: true});
    await context.addInitScript(complete);
    const page = await openPage(context);
    const begun = performance.now();
    await page.goto(server.url);
    const cold = await firstFrame(page);
    const cached = () => page.evaluate(async () => {
      const cache = await caches.open(`mathmeadow-${self.MM_VERSION}`);
      const other = MM.audio.format === "ogg" ? ".m4a" : ".ogg";
      const kept = self.MM_FILES.filter((f) => !f.startsWith("assets/media/") && !(f.startsWith("assets/sounds/") && f.endsWith(other)));
      return navigator.serviceWorker.controller && (await cache.keys()).length === kept.length;
    });
    for (const until = Date.now() + 30000; !(await cached());) {
      if (Date.now() > until) throw new Error("the service worker did not cache the app within 30 s");
      await new Promise((done) => setTimeout(done, 20));
    }
    return {page, cold, cachedWithin: performance.now() - begun, sent: [...server.sent], asked: server.asked.length};
  };

  const {asked} = server;
  const bare = await harness.serve();  // sends no Last-Modified: the browser may keep nothing
  const bareVisit = await firstVisit({url: `http://127.0.0.1:${bare.address().port}/`, sent: bare.sent, asked: bare.asked});
  await bareVisit.page.close();
  bare.close();
  const visit = await firstVisit(server);
  const {page, cold} = visit;
  const version = await page.evaluate(() => navigator.userAgent.match(/(?:Chrom\w*|Firefox)\/([\d.]+)/)?.[1] ?? "?");

  // Warm reloads: one not counted, then RUNS.
  const warm = [];
  asked.length = 0;
  for (let i = 0; i <= runs; ++i) {
    await page.reload();
    const figures = await firstFrame(page);
    if (i > 0) warm.push(figures);
  }
  const warmRequests = asked.length;

  const frames = [...await timeScenes(page, "page"),
                  ...await timeScenes(await openPage(await browser.newContext({...tablet, hasTouch: true})), "tablet")];

  // Sizes: each file of the first visit once (the whole app), and every copy sent.
  const sizes = new Map();
  for (const name of new Set([...visit.sent, ...bareVisit.sent])) {
    const body = await readFile(path.join(site, name));
    sizes.set(name, {plain: body.length, gzip: Math.min(body.length, gzipSync(body).length)});
  }
  const sum = (names, key) => names.reduce((a, n) => a + sizes.get(n)[key], 0);
  const unique = [...new Set(visit.sent)], module = unique.filter((n) => /^\/mathmeadow\.(js|wasm)$/.test(n));
  const listed = (await page.evaluate(() => self.MM_FILES)).map((f) => `/${f === "./" ? "index.html" : f}`);
  const unsent = listed.filter((f) => !unique.includes(f));

  const ms = (v) => `${v.toFixed(1)} ms`;
  console.log(`web: ${site} in headless ${engine} ${version}, served on 127.0.0.1 by python3 -m http.server;`);
  console.log(`  a ${viewport.width} x ${viewport.height} page, and a ${tablet.viewport.width} x ${tablet.viewport.height} tablet at 2 device pixels a pixel`);
  const warmFirst = median(warm.map((w) => w[0])), warmComplete = median(warm.map((w) => w[1]));
  row("first frame, warm reload", `${ms(warmFirst)} (complete ${ms(warmComplete)}; median of ${runs})`, "goal < 1000 ms", warmFirst < 1000);
  row("first frame, cold first visit", `${ms(cold[0])} (complete ${ms(cold[1])})`, "", undefined);
  row("all cached for offline, videos aside", ms(visit.cachedWithin), "goal <= 5000 ms", visit.cachedWithin <= 5000);
  row("warm reloads' requests to the server", `${warmRequests} in ${runs + 1} (the service worker serves the rest)`, "", undefined);
  for (const f of frames) {
    row(`frame ${f.name}${f.screen === "tablet" ? " (tablet)" : ""}`, `mean ${ms(f.mean)}  p95 ${ms(f.p95)}  max ${ms(f.max)}  (${f.count} frames${f.still ? "" : ", left the scene"})`, "", undefined);
  }
  for (const screen of ["page", "tablet"]) {
    const heaviest = frames.filter((f) => f.screen === screen).reduce((a, b) => (b.p95 > a.p95 ? b : a));
    row(`heaviest frame${screen === "tablet" ? " (tablet)" : ""}: ${heaviest.name}`,
        `p95 ${ms(heaviest.p95)} (mean ${ms(heaviest.mean)}; module and calls ${ms(heaviest.called)})`,
        "goal <= 8 ms", heaviest.p95 <= 8);
  }
  const size = (a, b) => `${(a / MB).toFixed(2)} MB (gzip ${(b / MB).toFixed(2)} MB)`;
  for (const [label, v] of [["first visit, all it transfers", visit], ["first visit, no Last-Modified sent", bareVisit]]) {
    row(label, `${size(sum(v.sent, "plain"), sum(v.sent, "gzip"))}, ${v.sent.length} files of ${v.asked} requests`,
        "goal <= 3 MB", sum(v.sent, "plain") <= 3 * MB);
  }
  row("the app's files, each once", `${size(sum(unique, "plain"), sum(unique, "gzip"))}, ${unique.length} files`, "", undefined);
  row("wasm + script", size(sum(module, "plain"), sum(module, "gzip")), "goal <= 2 MB", sum(module, "plain") <= 2 * MB);
  if (unsent.length) console.log(`  the first visit leaves ${unsent.length} of the app's files for later: ${unsent.slice(0, 5).join(" ")}${unsent.length > 5 ? " ..." : ""}`);
} finally {
  await browser.close();
  server.close();
}
