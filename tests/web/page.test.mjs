// The browser build in Debian's headless chromium, by emulated touch: the launcher
// paints as on the desktop, the website opens in a new tab, Play reaches the topics
// screen and every topic its game, stored values reach the local storage and survive
// an offline reload from the service worker, a question is answered right and the
// sounds decode. Needs tools/web.sh's build/web/.
import {test} from "node:test";
import assert from "node:assert/strict";
import {readFile, access} from "node:fs/promises";
import {execFileSync} from "node:child_process";
import path from "node:path";
import {root, site, desktop, start, openPage, waitForScene, settled, texts, tapText, birdsQuestion, toTopics} from "./harness.mjs";

// The desktop's painting of the launcher, from the driver (null without a desktop build).
function desktopLauncher() {
  const shot = path.join(root, "build/web-desktop-launcher.png");
  try {
    execFileSync(desktop, ["--headless", "--script", "-"], {input: `run 2\nscreenshot ${shot}\n`, stdio: ["pipe", "ignore", "inherit"]});
  } catch {
    return null;
  }
  return shot;
}

// How far the page's canvas is from a picture of the same size: the mean difference
// per channel (0..255) and the share of pixels that differ by more than a quarter.
const difference = (page, png) => page.evaluate(async (data) => {
  const image = new Image();
  image.src = `data:image/png;base64,${data}`;
  await image.decode();
  const { width, height } = MM.painter.ctx.canvas;
  const other = document.createElement("canvas");
  other.width = width;
  other.height = height;
  other.getContext("2d").drawImage(image, 0, 0, width, height);
  const a = MM.painter.ctx.getImageData(0, 0, width, height).data, b = other.getContext("2d").getImageData(0, 0, width, height).data;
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
}, png.toString("base64"));

test("the page plays by touch, and offline after its first visit", async (t) => {
  await access(path.join(site, "index.html"));
  const {server, browser, url} = await start(t);
  const context = await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true, isMobile: false});
  const page = await openPage(context);

  await page.goto(url);
  await waitForScene(page, "Launcher");
  await settled(page);
  await page.screenshot({path: path.join(root, "build/web-launcher.png")});
  // The Play button's face is orange; the sky above it blue.
  const [r, g, b] = await page.evaluate(() => [...MM.painter.ctx.getImageData(700, 385, 1, 1).data]);
  assert.ok(r > 200 && g > 100 && g < 180 && b < 100, `Play is painted (got ${r},${g},${b})`);
  const desktop = desktopLauncher();
  if (desktop) {
    const d = await difference(page, await readFile(desktop));
    console.log(`launcher against the desktop: mean ${d.mean.toFixed(2)}, far pixels ${(d.far * 100).toFixed(2)} %`);
    assert.ok(d.mean < 3 && d.far < 0.015, `the launcher looks as on the desktop (${JSON.stringify(d)})`);
  } else {
    console.log("no desktop build (build/ci, or MM_DESKTOP): the launcher is not compared with the desktop's");
  }

  // The globe opens the maker's website in a new tab.
  await context.route("https://**", (route) => route.fulfill({contentType: "text/html", body: "the website"}));
  const opened = context.waitForEvent("page", {timeout: 5000});
  await page.touchscreen.tap(93, 640);
  const tab = await opened;
  await tab.waitForLoadState();
  assert.match(tab.url(), /^https:\/\//);
  assert.equal(await tab.evaluate(() => window.opener), null);
  await tab.close();

  await page.touchscreen.tap(640, 440);
  await waitForScene(page, "TopicsScreen");
  await settled(page);
  await page.screenshot({path: path.join(root, "build/web-topics.png")});

  // What a game stores reaches the local storage, key by key.
  await page.evaluate(() => localStorage.setItem("mathmeadow.Length2_lives", "1"));
  await page.touchscreen.tap(313, 600);  // How long?
  await waitForScene(page, "Length2_Home");
  await page.waitForFunction(() => localStorage.getItem("mathmeadow.Length2_lives") === "3" && localStorage.getItem("mathmeadow.Length2_score") === "0");

  // After the first visit the page starts with no network, and a stored score is still there.
  await page.evaluate(() => navigator.serviceWorker.ready);
  // A new version fills a cache of its own and the old one goes.
  const cachesNow = () => page.evaluate(() => caches.keys());
  const cachesBecome = async (wanted) => {
    for (const until = Date.now() + 15000; Date.now() < until; await page.waitForTimeout(100)) {
      const names = await cachesNow();
      if (wanted(names)) return names;
    }
    assert.fail(`caches: ${JSON.stringify(await cachesNow())}`);
  };
  const [first] = await cachesBecome((names) => names.length === 1);
  server.version = "next";
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
  await cachesBecome((names) => names.length === 1 && names[0] === "mathmeadow-next");
  assert.notEqual(first, "mathmeadow-next");
  await page.evaluate(() => localStorage.setItem("mathmeadow.HighscoreAddition", "27"));
  await context.setOffline(true);
  await page.reload();
  await waitForScene(page, "Launcher");
  await settled(page);
  console.log(`first frame after an offline reload: ${Math.round(await page.evaluate(() => MM.painter.firstPaint))} ms from navigation`);
  await page.touchscreen.tap(640, 440);
  await waitForScene(page, "TopicsScreen");
  await page.touchscreen.tap(313, 215);  // Birds come
  await waitForScene(page, "Menu_Add");
  await settled(page);
  assert.ok((await texts(page)).some((t) => t.text === "High Score: 27"));

  // One question answered right by touch: the birds on the tree and those that came, added.
  await tapText(page, "Play");
  await waitForScene(page, "Addition");
  const question = await birdsQuestion(page);
  assert.ok(question.choices.includes(question.answer), JSON.stringify(question));
  await tapText(page, question.answer);
  await page.waitForFunction(() => Number(localStorage.getItem("mathmeadow.Score")) > 0);
  // The clips asked for so far decode (a button's click among them).
  await page.waitForFunction(() => [...MM.audio.clips.values()].every((c) => c.buffer || c.failed));
  const clips = await page.evaluate(() => [...MM.audio.clips].map(([name, c]) => [name, c.buffer !== null]));
  assert.ok(clips.length > 0 && clips.every(([, decoded]) => decoded), `sounds decode: ${JSON.stringify(clips)}`);
  assert.deepEqual(page.errors, []);
});

test("every topic opens its game's home by touch", async (t) => {
  const {browser, url} = await start(t);
  // A 4:3 tablet with a sharp screen: the game sits between bars.
  const context = await browser.newContext({viewport: {width: 1024, height: 768}, deviceScaleFactor: 2, hasTouch: true});
  const page = await openPage(context);
  await page.goto(url);
  await toTopics(page);
  const topics = (await texts(page)).map((x) => x.text).filter((x) => x !== "Pick a game");
  assert.ok(topics.length >= 9, JSON.stringify(topics));
  for (const topic of topics) {
    await tapText(page, topic);
    await page.waitForFunction(() => Module.UTF8ToString(Module._mm_web_scene()) !== "TopicsScreen", null, {timeout: 10000});
    await settled(page);
    assert.ok((await texts(page)).length > 0, `${topic}: its home shows text`);
    await page.reload();
    await toTopics(page);
  }
  assert.deepEqual(page.errors, []);
});

test("the manifest names the app and icons that every home screen takes", async (t) => {
  const {browser, url} = await start(t);
  const page = await openPage(await browser.newContext());
  await page.goto(url);
  const icons = await page.evaluate(async () => {
    const manifest = await (await fetch(document.querySelector("link[rel=manifest]").href)).json();
    const touch = document.querySelector("link[rel=apple-touch-icon]").href;
    const size = async (src) => {
      const image = new Image();
      image.src = new URL(src, location.href).href;
      await image.decode();
      return `${image.naturalWidth}x${image.naturalHeight}`;
    };
    const listed = await Promise.all(manifest.icons.map(async (i) => [i.purpose, i.sizes, await size(i.src)]));
    return {id: manifest.id, listed, touch: await size(touch)};
  });
  assert.equal(icons.id, "./");
  for (const [purpose, sizes, got] of icons.listed) if (sizes !== "any") assert.equal(got, sizes, purpose);
  for (const wanted of [["any", "192x192"], ["any", "512x512"], ["maskable", "512x512"]]) {
    assert.ok(icons.listed.some(([purpose, sizes]) => purpose === wanted[0] && sizes === wanted[1]), wanted.join(" "));
  }
  assert.equal(icons.touch, "180x180");
  assert.deepEqual(page.errors, []);
});
