// The browser build in Debian's headless chromium, by emulated touch: the
// launcher paints, a tapped Play reaches the topics screen, and after the first
// visit the page starts again with no network. Needs tools/web.sh's build/web/.
import {test} from "node:test";
import assert from "node:assert/strict";
import {createServer} from "node:http";
import {readFile, access} from "node:fs/promises";
import {execFileSync} from "node:child_process";
import path from "node:path";
import {fileURLToPath} from "node:url";
import {chromium} from "playwright-core";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const site = process.env.MM_WEB_DIR || path.join(root, "build/web");
const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".svg": "image/svg+xml",
               ".ttf": "font/ttf", ".ogg": "audio/ogg", ".webmanifest": "application/manifest+json"};

// A static server on 127.0.0.1 only, as any would serve build/web/.
function serve() {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(site, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(site + path.sep)) return response.writeHead(403).end();
    try {
      const body = await readFile(file);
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

const scene = (page) => page.evaluate(() => (self.MM && MM.running ? Module.UTF8ToString(Module._mm_web_scene()) : ""));
const waitForScene = (page, name) => page.waitForFunction(
  (wanted) => self.MM && MM.running && Module.UTF8ToString(Module._mm_web_scene()) === wanted, name, {timeout: 15000});
// Every picture asked for so far has arrived and been painted.
const settled = (page) => page.waitForFunction(
  () => MM.painter.frame > 1 && [...MM.painter.art.values()].every((a) => a.ready || a.failed) && !MM.painter.dirty,
  null, {timeout: 15000});

test("the page plays by touch, and offline after its first visit", async (t) => {
  await access(path.join(site, "index.html"));
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: browserPath(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
  t.after(async () => { await browser.close(); server.close(); });
  const context = await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true, isMobile: false});
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));

  await page.goto(url);
  await waitForScene(page, "Launcher");
  await settled(page);
  await page.screenshot({path: path.join(root, "build/web-launcher.png")});
  // The Play button's face is orange; the sky above it blue.
  const [r, g, b] = await page.evaluate(() => [...MM.painter.ctx.getImageData(700, 385, 1, 1).data]);
  assert.ok(r > 200 && g > 100 && g < 180 && b < 100, `Play is painted (got ${r},${g},${b})`);

  await page.touchscreen.tap(640, 440);
  await waitForScene(page, "TopicsScreen");
  await settled(page);
  await page.screenshot({path: path.join(root, "build/web-topics.png")});

  // What a game stores reaches the local storage, key by key.
  await page.evaluate(() => localStorage.setItem("Length2_lives", "1"));
  await page.touchscreen.tap(313, 600);  // How long?
  await waitForScene(page, "Length2_Home");
  await page.waitForFunction(() => localStorage.getItem("Length2_lives") === "3" && localStorage.getItem("Length2_score") === "0");

  // After the first visit the page starts with no network, and a stored score is still there.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.evaluate(() => localStorage.setItem("HighscoreAddition", "27"));
  await context.setOffline(true);
  await page.reload();
  await waitForScene(page, "Launcher");
  await settled(page);
  await page.touchscreen.tap(640, 440);
  await waitForScene(page, "TopicsScreen");
  await page.touchscreen.tap(313, 215);  // Birds come
  await waitForScene(page, "Menu_Add");
  await settled(page);
  assert.ok((await page.evaluate(() => MM.painter.texts)).includes("High Score: 27"));
  assert.deepEqual(errors, []);
});
