// What the browser tests share: a static server for build/web/ on 127.0.0.1 only,
// Debian's chromium or firefox-esr with touch, and waits and taps on the page's own state.
import {createServer} from "node:http";
import {readFile} from "node:fs/promises";
import {execFileSync} from "node:child_process";
import path from "node:path";
import {fileURLToPath} from "node:url";
import assert from "node:assert/strict";
import {chromium} from "playwright-core";
import {launchFirefox} from "./firefox.mjs";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const site = process.env.MM_WEB_DIR || path.join(root, "build/web");
// The desktop build's program, for comparisons (tests say so and go on when it is absent).
export const desktop = process.env.MM_DESKTOP || path.join(root, "build/ci/app/mathmeadow");
const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".svg": "image/svg+xml", ".png": "image/png",
               ".ttf": "font/ttf", ".woff2": "font/woff2", ".ogg": "audio/ogg", ".m4a": "audio/mp4", ".mp4": "video/mp4",
               ".webmanifest": "application/manifest+json"};

// A static server, as any would serve build/web/ (or another folder). Setting
// server.version serves files.js as a build of that version; server.rewrite(name, body)
// returns the contents to serve; server.modified (a Date) sends it as every file's
// Last-Modified, as most servers send one, which lets the browser keep files a while.
// server.asked gathers the path of every request, server.sent of every file sent;
// server.down drops every connection, as a network that is gone.
export function serve(folder = site) {
  const server = createServer(async (request, response) => {
    if (server.down) return request.socket.destroy();
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    server.asked.push(name);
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
      server.sent.push(name.endsWith("/") ? name + "index.html" : name);
    } catch {
      response.writeHead(404).end();
    }
  });
  server.asked = [];
  server.sent = [];
  return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}

// Serves the build as its next version: `file` (a path of the build) changed by `change`,
// its new content hash in files.js and the page, and files.js naming the version "next".
export async function publishNext(server, file, change) {
  const hash = (await readFile(path.join(site, "files.js"), "utf8")).match(new RegExp(`"${file}": "([0-9a-f]+)"`))[1];
  server.version = "next";
  server.rewrite = (name, body) => {
    if (name === `/${file}`) return change(body.toString());
    return ["/", "/index.html", "/files.js"].includes(name) ? body.toString().replaceAll(hash, "0123456789ab") : body;
  };
}

function browserPath() {
  if (process.env.MM_CHROMIUM) return process.env.MM_CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"], {encoding: "utf8"}).trim();
}

// The engines the tests that run in both are run in: MM_ENGINES=chromium (or firefox) for one.
export const engines = (process.env.MM_ENGINES || "chromium firefox").split(/[ ,]+/).filter(Boolean);

// Debian's headless chromium, with no network of its own, or firefox-esr (firefox.mjs).
export const launch = (engine = "chromium") => (engine === "firefox" ? launchFirefox() : chromium.launch({
  executablePath: browserPath(),
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
}));

// A served build/web/ (or `folder`) and a headless browser, both closed when the test
// ends. Returns the page's address and the browser.
export async function start(t, {folder = site, engine = "chromium"} = {}) {
  const server = await serve(folder);
  const browser = await launch(engine);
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
  if (!page.touchscreen.touchStart) {  // chromium's client has taps only: the rest by its own protocol
    const send = async (type, touchPoints) => {
      page.touches ??= await context.newCDPSession(page);
      await page.touches.send("Input.dispatchTouchEvent", {type, touchPoints});
    };
    Object.assign(page.touchscreen, {touchStart: (x, y) => send("touchStart", [{x, y}]),
                                     touchMove: (x, y) => send("touchMove", [{x, y}]), touchEnd: () => send("touchEnd", [])});
  }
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
  await page.touchscreen.touchStart(at.x, at.y);
  page.finger = at;
  await frames(page);
}
export async function touchMove(page, to, steps = 6) {
  const from = page.finger;
  for (let i = 1; i <= steps; ++i) {
    const x = from.x + (to.x - from.x) * i / steps, y = from.y + (to.y - from.y) * i / steps;
    await page.touchscreen.touchMove(x, y);
    await frames(page, 1);
  }
  page.finger = to;
  await frames(page);
}
export async function touchUp(page) {
  await page.touchscreen.touchEnd();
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

// From the topics screen, by touch, to one answer in How long? (the first offered); the answer given.
export async function answerHowLong(page) {
  await tapText(page, "How long?");
  await waitForScene(page, "Length2_Home");
  await settled(page);
  await tapText(page, "Play");
  await waitForScene(page, "Length2_HowToPlay");
  await tapText(page, "Skip");
  await waitForScene(page, "Length2_Game");
  const given = await until(page, () => MM.painter.texts.map((x) => x.text).find((x) => /^\d+ (Handspan|Fingers)$/.test(x)));
  await tapText(page, given);
  return given;
}

// Each game's play scene by its build-list name, with the home whose Play sets the game
// up where it is opened so.
export const playScenes = [["Addition"], ["Subtraction"], ["Game_SkipCounting"], ["PlaceValue_Game"], ["Tortoise_Game"],
                           ["Length2_Game"], ["NumberKit_Level1"], ["NumberKit_Level2"], ["Tess1GameScene", "Tess1Menu"]];
// Opens a play scene by the page's load hook (or its home's), its pictures in, past the
// Play of a panel where it shows one.
export async function openPlay(page, name, home) {
  const tapPlay = async () => {
    await frames(page);  // the new scene painted: the texts are its own, not the last screen's Play
    await settled(page);
    const play = (await texts(page)).find((t) => t.text === "Play");
    if (!play) return;
    await page.touchscreen.tap(play.x, play.y);
    await settled(page);
  };
  await page.evaluate((n) => Module.ccall("mm_web_load", null, ["string"], [n]), home || name);
  await waitForScene(page, home || name);
  await tapPlay();
  await waitForScene(page, name);
  await tapPlay();
}

// How far two pictures are apart, drawn to the page's canvas size: the page's canvas
// and a picture (PNG bytes or a data: address), or two pictures. The mean difference per
// channel (0..255) and the share of pixels that differ by more than a quarter in some channel.
export const difference = (page, png, other) => page.evaluate(async (sources) => {
  const {width, height} = MM.painter.ctx.canvas;
  const pixels = async (source) => {
    if (!source) return MM.painter.ctx.getImageData(0, 0, width, height).data;
    const image = new Image();
    image.src = source;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    canvas.getContext("2d").drawImage(image, 0, 0, width, height);
    return canvas.getContext("2d").getImageData(0, 0, width, height).data;
  };
  const [a, b] = await Promise.all(sources.length === 2 ? sources.map(pixels) : [pixels(null), pixels(sources[0])]);
  let sum = 0, far = 0;
  for (let i = 0; i < a.length; i += 4) {
    let most = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(a[i + c] - b[i + c]);
      sum += d;
      most = Math.max(most, d);
    }
    if (most > 64) ++far;
  }
  return {mean: sum / (a.length / 4 * 3), far: far / (a.length / 4)};
}, [png, other].filter(Boolean).map((p) => (typeof p === "string" ? p : `data:image/png;base64,${p.toString("base64")}`)));
