// The children in the browser: the values an earlier build kept become the first child's,
// each child added keeps their own values, their name is kept across a reload, and a child
// removed takes their values and their folder along; "Save CSV" downloads the child's
// history; two tabs that both record keep both tabs' answers. In each engine.
// Needs tools/web.sh's build/web/.
import {test} from "node:test";
import assert from "node:assert/strict";
import {engines, start, openPage, waitForScene, settled, texts, tapText, toTopics, answerHowLong, until, frames} from "./harness.mjs";

const local = (page) => page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
const load = async (page, name) => {
  await page.evaluate((n) => Module.ccall("mm_web_load", null, ["string"], [n]), name);
  await waitForScene(page, name);
  await settled(page);
};
const context = (browser) => browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true});
// The paths the browser keeps of the data folder (IndexedDB), each with its text.
const kept = (page) => page.evaluate(() => new Promise((done) => {
  const open = indexedDB.open("/data");
  open.onsuccess = () => {
    const files = open.result.transaction("FILE_DATA").objectStore("FILE_DATA");
    const [keys, values] = [files.getAllKeys(), files.getAll()];
    values.onsuccess = () => done(Object.fromEntries(keys.result.map((k, i) => [k, values.result[i].contents ?
      new TextDecoder().decode(values.result[i].contents) : ""])));
    values.onerror = () => done({});
  };
  open.onerror = () => done({});
}));
// Waits until what the browser keeps of the data folder passes `check`.
async function keptUntil(page, check) {
  let files = {};
  for (let i = 0; i < 100 && !check(files = await kept(page)); ++i) await frames(page, 5);
  assert.ok(check(files), JSON.stringify(Object.keys(files)));
  return files;
}

for (const engine of engines) {
  test(`each child keeps their own values, and a child removed takes theirs along (${engine})`, async (t) => {
    const {browser, url} = await start(t, {engine});
    const page = await openPage(await context(browser));
    await page.goto(`${url}files.js`);  // the values as the build before children kept them
    await page.evaluate(() => { localStorage.setItem("mathmeadow:moved", "1"); localStorage.setItem("mathmeadow.Corner_Timers", "2"); });
    await page.goto(url);
    await waitForScene(page, "Launcher");
    const values = await local(page);
    assert.equal(values["mathmeadow.1/Corner_Timers"], "2", JSON.stringify(values));
    assert.ok(!("mathmeadow.Corner_Timers" in values), "moved, not copied");

    await load(page, "GrownUps_Children");
    await tapText(page, "Add a child");
    await until(page, () => MM.painter.texts.some((x) => x.text === "Done"));
    await frames(page, 10);
    let typed = "";
    for (const letter of "ANA") {  // each letter in the entry before the next ("A" is a key too)
      await tapText(page, letter);
      typed = typed ? typed + letter.toLowerCase() : letter;
      await until(page, (shown) => MM.painter.texts.filter((x) => x.text === shown).length === (shown === "A" ? 2 : 1), typed);
    }
    await tapText(page, "Done");
    // The entry says "Ana" already: the name is kept once the letters' panel has closed.
    await until(page, () => !MM.painter.texts.some((x) => x.text === "Done") && MM.painter.texts.some((x) => x.text === "Ana"));

    await load(page, "Launcher");
    // Two children: each picks their own picture, their name below it.
    const name = (await texts(page)).find((x) => x.text === "Ana");
    await page.touchscreen.tap(name.x, name.y - 90);
    await waitForScene(page, "TopicsScreen");
    await load(page, "GrownUps");
    await tapText(page, "Slower");
    await until(page, () => localStorage.getItem("mathmeadow.2/Corner_Timers") === "1");
    assert.equal((await local(page))["mathmeadow.1/Corner_Timers"], "2", "the first child's own stays");
    await keptUntil(page, (files) => /^2 \d+ Ana$/m.test(files["/data/profiles.txt"] || ""));

    await page.reload();
    await waitForScene(page, "Launcher");
    await settled(page);
    assert.ok((await texts(page)).some((x) => x.text === "Ana"), "the children are kept");
    await load(page, "GrownUps_Children");
    assert.ok((await texts(page)).some((x) => x.text === "Ana"), "the last chosen is shown first");
    await tapText(page, "Remove");
    await until(page, () => MM.painter.texts.some((x) => x.text === "Remove Ana with their scores and history?"));
    await tapText(page, "Yes");
    await until(page, () => !Object.keys(localStorage).some((k) => k.startsWith("mathmeadow.2/")));
    await load(page, "Launcher");  // a new screen: the folder is written
    const files = await keptUntil(page, (f) => !Object.keys(f).some((p) => p.startsWith("/data/profiles/2")) &&
                                                !/^2 /m.test(f["/data/profiles.txt"] || "x"));
    assert.ok("/data/profiles/1/store.txt" in files, JSON.stringify(Object.keys(files)));
    assert.equal((await local(page))["mathmeadow.1/Corner_Timers"], "2");
    assert.deepEqual(page.errors, []);
  });

  test(`Save CSV downloads the child's history and says so (${engine})`, async (t) => {
    const {browser, url} = await start(t, {engine});
    const ctx = await context(browser);
    // Each download the page starts: its name and its bytes.
    await ctx.addInitScript(() => {
      self.downloads = [];
      HTMLAnchorElement.prototype.click = function () {
        const name = this.download;
        fetch(this.href).then((r) => r.text()).then((text) => self.downloads.push({name, text}));
      };
    });
    const page = await openPage(ctx);
    await page.goto(url);
    await waitForScene(page, "Launcher");
    await load(page, "GrownUps_Progress");
    await tapText(page, "Save CSV");
    const [got] = await until(page, () => self.downloads.length && self.downloads);
    assert.equal(got.name, "history-1.csv");
    assert.equal(got.text.split("\n")[0], "time,kind,game,question,given,right,seconds,points");
    await until(page, () => MM.painter.texts.some((x) => x.text === "Saved as history-1.csv in the browser's downloads"));
    assert.deepEqual(page.errors, []);
  });

  test(`two tabs both record, and neither loses the other's answers (${engine})`, async (t) => {
    const {browser, url} = await start(t, {engine});
    const ctx = await context(browser);
    const tabs = [];
    for (let i = 0; i < 2; ++i) {
      tabs.push(await openPage(ctx));
      await tabs[i].goto(url);
      await toTopics(tabs[i]);
    }
    // One answer in How long? in each tab, the two tabs open all the while, each written after.
    const given = [];
    for (const tab of tabs) {
      await tab.bringToFront();  // a tab behind others draws no frames
      given.push(await answerHowLong(tab));
      await until(tab, () => /,answer,/.test(Module.UTF8ToString(Module._mm_web_history())));
      await tab.evaluate(() => Module.persist());
    }
    const third = await openPage(ctx);
    await third.goto(url);
    await until(third, () => self.MM && MM.running);
    const answers = (await third.evaluate(() => Module.UTF8ToString(Module._mm_web_history())))
      .split("\n").filter((l) => l.split(",")[1] === "answer");
    assert.deepEqual(answers.map((l) => l.split(",")[4]).sort(), [...given].sort(), answers.join("\n"));
    for (const tab of [...tabs, third]) assert.deepEqual(tab.errors, []);
  });
}
