// The browser build in Debian's headless chromium, by emulated touch: the launcher
// paints as on the desktop, the website opens in a new tab past the grown-ups' gate, Play reaches the topics
// screen and every topic its game, and stored values reach the local storage (offline
// play: offline.test.mjs; updates: update.test.mjs). Needs tools/web.sh's build/web/.
import {test} from "node:test";
import assert from "node:assert/strict";
import {readFile, access} from "node:fs/promises";
import {execFileSync} from "node:child_process";
import path from "node:path";
import {root, site, desktop, start, openPage, waitForScene, settled, texts, tapText, toTopics, difference, until} from "./harness.mjs";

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

// A number below a hundred from its words, as "forty-two".
function fromWords(words) {
  const ones = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
                "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"];
  const tens = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"];
  const [first, second] = words.split("-");
  return ones.includes(first) ? ones.indexOf(first) : tens.indexOf(first) * 10 + (second ? ones.indexOf(second) : 0);
}

test("the page plays by touch, as on the desktop", async (t) => {
  await access(path.join(site, "index.html"));
  const {browser, url} = await start(t);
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

  // The globe opens the grown-ups' gate, and the number it asks for, typed, the maker's website in a new tab.
  await context.route("https://**", (route) => route.fulfill({contentType: "text/html", body: "the website"}));
  await page.touchscreen.tap(93, 640);
  await waitForScene(page, "GrownUpGate");
  await settled(page);
  const asked = (await texts(page)).map((x) => /^Type the number ([a-z-]+)$/.exec(x.text)).find(Boolean);
  assert.ok(asked, "the gate asks for a number in words");
  let typed = "";
  for (const digit of String(fromWords(asked[1]))) {  // each digit shown in the entry before the next
    // The key, not the entry: in "44" the entry shows a "4" too.
    const key = (await texts(page)).find((x) => x.text === digit && Math.abs(x.x - 360) >= 5);
    await page.touchscreen.tap(key.x, key.y);
    typed += digit;
    await until(page, (shown) => MM.painter.texts.some((x) => x.text === shown && Math.abs(x.x - 360) < 5), typed);
  }
  // The new tab is waited for from the tick on: typing under load can take longer than the wait.
  const opened = context.waitForEvent("page", {timeout: 5000});
  await page.touchscreen.tap(1070, 541);  // OK, the tick below 3
  const tab = await opened;
  await tab.waitForLoadState();
  assert.match(tab.url(), /^https:\/\//);
  assert.equal(await tab.evaluate(() => window.opener), null);
  await tab.close();

  await waitForScene(page, "Launcher");
  await page.touchscreen.tap(640, 440);
  await waitForScene(page, "TopicsScreen");
  await settled(page);
  await page.screenshot({path: path.join(root, "build/web-topics.png")});

  // What a game stores reaches the local storage, key by key.
  await page.evaluate(() => localStorage.setItem("mathmeadow.1/Length2_lives", "1"));
  await page.touchscreen.tap(313, 600);  // How long?
  await waitForScene(page, "Length2_Home");
  await page.waitForFunction(() => localStorage.getItem("mathmeadow.1/Length2_lives") === "3" && localStorage.getItem("mathmeadow.1/Length2_score") === "0");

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
