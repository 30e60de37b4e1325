// What the page does with the browser's window: F11 takes the whole screen and
// gives it back, yes to the launcher's "Stop playing?" closes a tab the page may
// close, or else goes back to the page before, a device held upright is asked to turn
// while the game waits, and a module that cannot run says so.
import {test} from "node:test";
import assert from "node:assert/strict";
import {start, openPage, waitForScene, settled, tapText, pressable, frames, scene} from "./harness.mjs";

const quit = async (page) => {
  await waitForScene(page, "Launcher");
  await settled(page);
  await pressable(page);  // a tab the script opened has no waiting taps of its own
  await page.touchscreen.tap(1187, 80);  // the close button, top right
  await page.waitForFunction(() => MM.painter.texts.some((x) => x.text === "Stop playing?"));
  // The tab may close before the touch's own end is reported.
  await tapText(page, "Yes").catch((why) => { if (!page.isClosed()) throw why; });
};

test("F11 toggles fullscreen, and quitting leaves the page", async (t) => {
  const {browser, url} = await start(t);
  const context = await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true});
  const page = await openPage(context);
  await page.goto(url);
  await waitForScene(page, "Launcher");
  await page.keyboard.press("F11");
  await page.waitForFunction(() => document.fullscreenElement !== null);
  await page.keyboard.press("F11");
  await page.waitForFunction(() => document.fullscreenElement === null);

  // This tab had a page before (its blank start), so quitting goes back to it.
  await quit(page);
  await page.waitForURL("about:blank");

  // A tab opened by a script may be closed by its page.
  const opened = context.waitForEvent("page");
  await page.evaluate((address) => window.open(address), url);
  const tab = await opened;
  tab.errors = [];
  tab.on("pageerror", (e) => tab.errors.push(String(e)));
  const closed = tab.waitForEvent("close");
  await quit(tab);
  await closed;
  assert.deepEqual([...page.errors, ...tab.errors], []);
});

test("held upright, the page shows a picture to turn the device and the game waits", async (t) => {
  const {browser, url} = await start(t);
  const page = await openPage(await browser.newContext({viewport: {width: 844, height: 390}, hasTouch: true}));
  await page.goto(url);
  await waitForScene(page, "Launcher");
  assert.equal(await page.locator("#turn").isVisible(), false);
  await pressable(page);  // the screen's own guard runs no further while the game waits
  await page.setViewportSize({width: 390, height: 844});
  await page.locator("#turn").waitFor({state: "visible"});
  await page.evaluate(() => Module.ccall("mm_web_load", null, ["string"], ["TopicsScreen"]));
  await page.touchscreen.tap(195, 422);
  await frames(page, 30);
  assert.equal(await scene(page), "Launcher", "no frame runs while upright");
  await page.setViewportSize({width: 844, height: 390});
  await waitForScene(page, "TopicsScreen");
  assert.equal(await page.locator("#turn").isVisible(), false);
  assert.deepEqual(page.errors, []);
});

test("a module that cannot start says so in words", async (t) => {
  const {server, browser, url} = await start(t);
  server.rewrite = (name, body) => (name === "/mathmeadow.wasm" ? Buffer.from("not a module") : body);
  const page = await openPage(await browser.newContext());
  await page.goto(url);
  await page.locator("#trouble").waitFor({state: "visible"});
  assert.match(await page.locator("#trouble").innerText(), /cannot start in this browser/);
  assert.equal(await page.evaluate(() => MM.running), false);
});
