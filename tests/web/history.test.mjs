// The answer history in the browser: SQLite in the modules, its database kept in the
// browser's storage, so what was answered before a reload is there after it: in the
// driver's module, and in the app once its page was hidden.
// Needs tools/web.sh's build/web/ and build/web-driver/.
import {test} from "node:test";
import assert from "node:assert/strict";
import {existsSync} from "node:fs";
import path from "node:path";
import {root, start, openPage, toTopics, answerHowLong, until, frames} from "./harness.mjs";

const driverSite = process.env.MM_WEB_DRIVER_DIR || path.join(root, "build/web-driver");
const header = "time,kind,game,question,given,right,seconds,points";
// How long?: a wrong answer, then the right one (as tests/scripts/length_walk.txt plays it).
const twoAnswers = `load TopicsScreen
tap Length2_Home
run 0.1
tap Play
run 0.1
rand 3 1 3 2
run 5
expect scene == Length2_Game
drag "bottle (copy)" world -4 -3.5
tap Button1
run 1.6
tap Button2
expect text Result == "Correct"
history
`;

test("an answer recorded before a reload is in the history after it", async (t) => {
  assert.ok(existsSync(path.join(driverSite, "mathmeadow_driver.js")), `no driver module in ${driverSite}: run tools/web.sh`);
  const {browser, url} = await start(t, {folder: driverSite});
  const page = await openPage(await browser.newContext());
  await page.goto(url);
  const run = (script, keep) => page.evaluate(([text, k]) => runScript(text, 7, k), [script, keep]);

  const played = await run(twoAnswers, false);
  assert.equal(played.status, 0, played.errors);
  const lines = played.output.trimEnd().split("\n");
  assert.equal(lines[0], header);
  const answers = lines.filter((l) => l.split(",")[1] === "answer");
  assert.deepEqual(answers.map((l) => l.split(",").slice(2, 6)),
                   [["Length2_Game", "bottle in Handspan", "1 Handspan", "no"],
                    ["Length2_Game", "bottle in Handspan", "2 Handspan", "yes"]], played.output);
  assert.ok(lines.some((l) => /^[^,]+,start,Length2_Game,/.test(l)), played.output);

  await page.reload();
  const kept = await run("history\n", true);
  assert.deepEqual(kept, {status: 0, output: played.output, errors: ""});
  // A run on an empty data folder begins a history of its own, and that too is kept.
  assert.deepEqual(await run("history\n", false), {status: 0, output: header + "\n", errors: ""});
  await page.reload();
  assert.equal((await run("history\n", true)).output, header + "\n");
  assert.deepEqual(page.errors, []);
});

const appHistory = (page) => page.evaluate(() => Module.UTF8ToString(Module._mm_web_history()));
// Whether the data folder as the browser keeps it (IndexedDB) has `text` in its history file.
const keptHas = (page, text) => page.evaluate((text) => new Promise((done) => {
  const open = indexedDB.open("/data");
  open.onsuccess = () => {
    const read = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").get("/data/profiles/1/history.db");
    read.onsuccess = () => done(Boolean(read.result) && new TextDecoder().decode(read.result.contents).includes(text));
    read.onerror = () => done(false);
  };
  open.onerror = () => done(false);
}), text);

test("the app keeps an answer when its page is hidden, and has it after a reload", async (t) => {
  const {browser, url} = await start(t);
  const page = await openPage(await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true}));
  await page.goto(url);
  await toTopics(page);
  const given = await answerHowLong(page);
  const answered = new RegExp(`^[^,]+,answer,Length2_Game,[^,]+,${given},(yes|no),`, "m");
  await until(page, (pattern) => new RegExp(pattern, "m").test(Module.UTF8ToString(Module._mm_web_history())), answered.source);
  assert.equal(await keptHas(page, given), false, "written back only at its moments");

  // The tablet's app switched away from: the page is hidden.
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", {value: "hidden", configurable: true});
    document.dispatchEvent(new Event("visibilitychange"));
  });
  for (let i = 0; i < 100 && !(await keptHas(page, given)); ++i) await frames(page, 5);
  assert.equal(await keptHas(page, given), true, "kept once hidden");

  await page.reload();
  await until(page, () => self.MM && MM.running);
  assert.match(await appHistory(page), answered);
  assert.deepEqual(page.errors, []);
});
