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
const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".svg": "image/svg+xml",
               ".ttf": "font/ttf", ".ogg": "audio/ogg", ".m4a": "audio/mp4", ".mp4": "video/mp4",
               ".webmanifest": "application/manifest+json"};

// A static server, as any would serve build/web/ (or another folder). Setting
// server.version serves files.js as a build of that version.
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
      response.writeHead(200, {"Content-Type": types[path.extname(file)] || "application/octet-stream"}).end(body);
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

// A served build/web/ (or `folder`) and a headless chromium, both closed when the
// test ends. Returns the page's address and the browser.
export async function start(t, folder = site) {
  const server = await serve(folder);
  const browser = await chromium.launch({
    executablePath: browserPath(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
  t.after(async () => { await browser.close(); server.close(); });
  return {server, browser, url: `http://127.0.0.1:${server.address().port}/`};
}

// A new page that records its errors in page.errors.
export async function openPage(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(String(e)));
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
