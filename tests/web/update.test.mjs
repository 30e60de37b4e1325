// An update of the browser build reaches the service worker's cache whole, also from a
// server that sends Last-Modified (as most do), whose files the browser may keep and
// reuse unasked for a while; an open page takes it when it next shows the title screen.
// Needs tools/web.sh's build/web/.
import {test} from "node:test";
import assert from "node:assert/strict";
import {start, openPage, toTopics, waitForScene, publishNext} from "./harness.mjs";

test("an update replaces every file, never with a copy the browser kept", async (t) => {
  const {server, browser, url} = await start(t);
  server.modified = new Date(Date.now() - 10 * 24 * 3600 * 1000);  // ten days old: kept for a day unasked
  const page = await openPage(await browser.newContext());
  const cachesBecome = async (wanted) => {
    for (const until = Date.now() + 15000; Date.now() < until; await page.waitForTimeout(100)) {
      const names = await page.evaluate(() => caches.keys()).catch(() => []);  // the page may be taking the update
      if (wanted(names)) return names;
    }
    assert.fail(`caches: ${JSON.stringify(await page.evaluate(() => caches.keys()))}`);
  };
  await page.goto(url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await cachesBecome((names) => names.length === 1);

  await publishNext(server, "page.js", (body) => `${body}\n// the next version\n`);
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
  await cachesBecome((names) => names.length === 1 && names[0] === "mathmeadow-next");
  const cached = await page.evaluate(async () => (await (await caches.open("mathmeadow-next")).match("page.js", {ignoreSearch: true})).text());
  assert.ok(cached.endsWith("// the next version\n"), "the new cache holds the new page.js");
  assert.deepEqual(page.errors, []);
});

test("an open page takes a new version when it next shows the title screen", async (t) => {
  const {server, browser, url} = await start(t);
  const page = await openPage(await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true}));
  await page.goto(url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await toTopics(page);
  await publishNext(server, "page.js", (body) => `${body}\nself.MM_NEXT = true;\n`);
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => self.MM_NEXT === true, null, {timeout: 20000});
  await waitForScene(page, "Launcher");
  assert.deepEqual(page.errors, []);
});
