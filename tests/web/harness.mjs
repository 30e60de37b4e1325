// What the browser tests share: a static server for build/web/ on 127.0.0.1 only,
// Debian's chromium with touch, and waits and taps on the page's own state.
import {createServer} from "node:http";
import {readFile} from "node:fs/promises";
import {execFileSync} from "node:child_process";
import path from "node:path";
import {fileURLToPath} from "node:url";
import assert from "node:assert/strict";
import {chromium} from "playwright-core";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const site = process.env.MM_WEB_DIR || path.join(root, "build/web");
// The desktop build's program, for comparisons (tests say so and go on when it is absent).
export const desktop = process.env.MM_DESKTOP || path.join(root, "build/ci/app/mathmeadow");
const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".svg": "image/svg+xml", ".png": "image/png",
               ".ttf": "font/ttf", ".ogg": "audio/ogg", ".m4a": "audio/mp4", ".mp4": "video/mp4",
               ".webmanifest": "application/manifest+json"};

// A static server, as any would serve build/web/ (or another folder). Setting
// server.version serves files.js as a build of that version; server.rewrite(name, body)
// returns the contents to serve; server.modified (a Date) sends it as every file's
// Last-Modified, as most servers send one, which lets the browser keep files a while.
export function serve(folder = site) {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(folder, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(folder + path.sep)) return response.writeHead(403).end();
    try {
      let body = await readFile(file);
      if (server.version && name === "/files.js") {
        body = body.toString().replace(/MM_VERSION = "[^"]*"/, `MM_VERSION = "${server.version}"`);
      }
      if (server.rewrite) body = server.rewrite(name, body);
      const headers = {"Content-Type": types[path.extname(file)] || "application/octet-stream"};
      if (server.modified) headers["Last-Modified"] = server.modified.toUTCString();
      response.writeHead(200, headers).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}

function browserPath() {
  if (process.env.MM_CHROMIUM) return process.env.MM_CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"], {encoding: "utf8"}).trim();
}

// Debian's headless chromium, with no network of its own (and any more switches).
export const launch = (more = []) => chromium.launch({
  executablePath: browserPath(),
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", ...more],
});

// A served build/web/ (or `folder`) and a headless chromium, both closed when the
// test ends (the browser with any more switches). Returns the page's address and the browser.
export async function start(t, folder = site, switches = []) {
  const server = await serve(folder);
  const browser = await launch(switches);
  t.after(async () => { await browser.close(); server.close(); });
  return {server, browser, url: `http://127.0.0.1:${server.address().port}/`};
}

// Resolves once the screen takes presses: a new screen takes none in its first 0.4 s.
export const pressable = (page) => page.waitForFunction(
  () => self.MM && MM.running && Module._mm_web_takes_presses(), null, {timeout: 15000});

// A new page that records its errors in page.errors; its taps first wait until the
// screen takes presses, as a child's next tap comes once the screen shows.
export async function openPage(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(String(e)));
  const tap = page.touchscreen.tap.bind(page.touchscreen);
  page.touchscreen.tap = async (x, y) => { await pressable(page); await tap(x, y); };
  return page;
}

export const scene = (page) => page.evaluate(() => (self.MM && MM.running ? Module.UTF8ToString(Module._mm_web_scene()) : ""));
export const waitForScene = (page, name, timeout = 15000) => page.waitForFunction(
  (wanted) => self.MM && MM.running && Module.UTF8ToString(Module._mm_web_scene()) === wanted, name, {timeout});
// Every picture asked for so far has arrived and been painted.
export const settled = (page) => page.waitForFunction(
  () => MM.painter.frame > 1 && [...MM.painter.art.values()].every((a) => a.ready || a.failed) && !MM.painter.dirty,
  null, {timeout: 15000});
export const texts = (page) => page.evaluate(() => MM.painter.texts);
// Touches the centre of a text on screen.
export async function tapText(page, text) {
  const at = (await texts(page)).find((x) => x.text === text);
  assert.ok(at, `"${text}" is on screen`);
  await page.touchscreen.tap(at.x, at.y);
}

// The named pictures of the last paint: {name, x, y, w, h, rotation, a} in page pixels.
export const sprites = (page) => page.evaluate(() => MM.painter.sprites);
// Waits until fn (run in the page) returns something truthy, and returns that.
export const until = (page, fn, arg, timeout = 20000) =>
  page.waitForFunction(fn, arg, {timeout}).then((handle) => handle.jsonValue());
// Lets the page draw n frames, so the engine has taken in what came before.
export const frames = (page, n = 2) => page.evaluate((n) => new Promise((done) => {
  const step = () => (n-- > 0 ? requestAnimationFrame(step) : done());
  step();
}), n);

// A point of the reference screen (1920 x 1080 from its centre, y up, as the scenes
// place things) in page pixels.
export const onPage = (page, x, y) => page.evaluate(([x, y]) => {
  const v = MM.painter.view, c = MM.painter.ctx.canvas, k = c.clientWidth / c.width;
  return {x: (v.x + (x + 960) * v.scale) * k, y: (v.y + (540 - y) * v.scale) * k};
}, [x, y]);
export async function tapAt(page, x, y) {
  const p = await onPage(page, x, y);
  await page.touchscreen.tap(p.x, p.y);
}

// One finger on the screen, by the browser's own touch events (page pixels): down,
// moves and up, with frames between them, so the engine sees a press held and dragged.
export async function touchDown(page, at) {
  await pressable(page);
  page.touches ??= await page.context().newCDPSession(page);
  await page.touches.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x: at.x, y: at.y}]});
  page.finger = at;
  await frames(page);
}
export async function touchMove(page, to, steps = 6) {
  const from = page.finger;
  for (let i = 1; i <= steps; ++i) {
    const x = from.x + (to.x - from.x) * i / steps, y = from.y + (to.y - from.y) * i / steps;
    await page.touches.send("Input.dispatchTouchEvent", {type: "touchMove", touchPoints: [{x, y}]});
    await frames(page, 1);
  }
  page.finger = to;
  await frames(page);
}
export async function touchUp(page) {
  await page.touches.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  await frames(page);
}
export async function drag(page, from, to) {
  await touchDown(page, from);
  await touchMove(page, to);
  await touchUp(page);
}

// The text centred on a point of the reference screen, once there is one that matches.
export async function waitForTextAt(page, x, y, pattern) {
  const at = await onPage(page, x, y);
  return until(page, ([at, pattern]) => {
    const t = MM.painter.texts.find((t) => Math.abs(t.x - at.x) < 3 && Math.abs(t.y - at.y) < 3);
    return t && new RegExp(pattern).test(t.text) ? t.text : null;
  }, [at, pattern]);
}

// A birds question once its answers show: the birds on the tree, plus those that came
// or minus those that flew, and the three choices.
export const birdsQuestion = (page) => until(page, () => {
  const texts = MM.painter.texts.map((t) => t.text);
  const find = (pattern) => texts.map((t) => pattern.exec(t)).find(Boolean);
  const tree = find(/^(\d+) birds? on the tree$/), came = find(/^(\d+) more birds? came$/), flew = find(/^(\d+) birds? flew$/);
  const choices = texts.filter((t) => /^\d+$/.test(t));
  if (!tree || !(came || flew) || choices.length !== 3) return null;
  return {answer: String(came ? Number(tree[1]) + Number(came[1]) : Number(tree[1]) - Number(flew[1])), choices};
});

// From the launcher, by touch, to the topics screen with every picture in.
export async function toTopics(page) {
  await waitForScene(page, "Launcher");
  await settled(page);
  await tapText(page, "Play");
  await waitForScene(page, "TopicsScreen");
  await settled(page);
}
