// The answer history in the browser: SQLite in the driver's module, its database kept
// in the browser's storage, so what was answered before a reload is there after it.
// Needs tools/web.sh's build/web-driver/.
import {test} from "node:test";
import assert from "node:assert/strict";
import {existsSync} from "node:fs";
import path from "node:path";
import {root, start, openPage} from "./harness.mjs";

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
  const {browser, url} = await start(t, driverSite);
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
