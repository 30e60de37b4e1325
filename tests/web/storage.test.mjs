// The page's storage: values kept by earlier builds move under the app's name and
// another page of the site sets none; a set of values is kept whole or not at all;
// when the browser keeps nothing, the title screen says so once in a small line. In each engine.
// Needs tools/web.sh's build/web/.
import {test} from "node:test";
import assert from "node:assert/strict";
import {engines, start, openPage, waitForScene, settled, texts, tapText, birdsQuestion, toTopics, until} from "./harness.mjs";

const local = (page) => page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
const noticeShown = (page) => page.evaluate(() => !document.getElementById("notice").hidden);
async function birdsHighScore(page) {
  await toTopics(page);
  await tapText(page, "Birds come");
  await waitForScene(page, "Menu_Add");
  await settled(page);
  return (await texts(page)).find((t) => t.text.startsWith("High Score:")).text;
}

for (const engine of engines) {
  test(`kept values move under the app's name, and no other key of the site is read (${engine})`, async (t) => {
    const {browser, url} = await start(t, {engine});
    const page = await openPage(await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true}));
    await page.goto(`${url}files.js`);  // another page of the same site, as an earlier build kept it
    await page.evaluate(() => { localStorage.setItem("HighscoreAddition", "27"); localStorage.setItem("theme", "dark"); });
    await page.goto(url);
    assert.equal(await birdsHighScore(page), "High Score: 27");
    const kept = await local(page);
    assert.equal(kept["mathmeadow.1/HighscoreAddition"], "27");
    assert.ok(kept.HighscoreAddition === "27" && kept.theme === "dark" && !("mathmeadow.1/theme" in kept), "the site's own stay");
    assert.equal(await noticeShown(page), false);

    await page.evaluate(() => localStorage.setItem("HighscoreAddition", "99"));  // not the app's any more
    await page.reload();
    assert.equal(await birdsHighScore(page), "High Score: 27");
    assert.deepEqual(page.errors, []);
  });

  test(`a set that does not fit is kept not at all, and the title screen says so once (${engine})`, async (t) => {
    const {browser, url} = await start(t, {engine});
    const context = await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true});
    // A full storage that still takes everything but the running score.
    await context.addInitScript(() => {
      const set = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (key === "mathmeadow.1/Score") throw new DOMException("full", "QuotaExceededError");
        return set.call(this, key, value);
      };
    });
    const page = await openPage(context);
    await page.goto(url);
    await birdsHighScore(page);
    await tapText(page, "Play");
    const {answer} = await birdsQuestion(page);
    await tapText(page, answer);
    await until(page, () => MM.store.failed);
    const kept = await local(page);
    assert.ok(!("mathmeadow.1/Score" in kept) && !("mathmeadow.1/HighscoreAddition" in kept), JSON.stringify(kept));

    await page.evaluate(() => Module.ccall("mm_web_load", null, ["string"], ["Launcher"]));
    await waitForScene(page, "Launcher");
    assert.equal(await noticeShown(page), true);
    await tapText(page, "Play");
    await waitForScene(page, "TopicsScreen");
    assert.equal(await noticeShown(page), false);
    await page.keyboard.press("Escape");
    await waitForScene(page, "Launcher");
    assert.equal(await noticeShown(page), false, "said once");
    assert.deepEqual(page.errors, []);
  });

  test(`with site data blocked the game plays, and the title screen says nothing is kept (${engine})`, async (t) => {
    const {browser, url} = await start(t, {engine});
    const context = await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true});
    await context.addInitScript(() => {
      Object.defineProperty(window, "localStorage", {get() { throw new DOMException("blocked", "SecurityError"); }});
    });
    const page = await openPage(context);
    await page.goto(url);
    await waitForScene(page, "Launcher");
    await until(page, () => !document.getElementById("notice").hidden);
    assert.equal(await birdsHighScore(page), "High Score: 0");
    assert.deepEqual(page.errors, []);
  });
}
