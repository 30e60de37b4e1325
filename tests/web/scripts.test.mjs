// Every driver script of tests/scripts, run in the browser by the driver's own module
// (build/web-driver/, from tools/web.sh) as CTest runs it on the desktop: the random
// source seeded with 7, an empty store, and a pass when the script ends with status 0.
// With a desktop build at hand, its queries also print what the desktop's print.
import {test} from "node:test";
import assert from "node:assert/strict";
import {existsSync, mkdtempSync, readdirSync, readFileSync, rmSync} from "node:fs";
import {spawnSync} from "node:child_process";
import os from "node:os";
import path from "node:path";
import {root, desktop, start, openPage} from "./harness.mjs";

const scripts = path.join(root, "tests/scripts");
const driverSite = process.env.MM_WEB_DRIVER_DIR || path.join(root, "build/web-driver");
const seed = 7;

// What the desktop program prints for the script, run as CTest runs it.
function desktopOutput(file) {
  const data = mkdtempSync(path.join(os.tmpdir(), "mathmeadow-script-"));
  try {
    return spawnSync(desktop, ["--headless", "--seed", String(seed), "--data-dir", data, "--script", file],
                     {encoding: "utf8"}).stdout;
  } finally {
    rmSync(data, {recursive: true, force: true});
  }
}

test("the driver's scripts pass in the browser", async (t) => {
  assert.ok(existsSync(path.join(driverSite, "mathmeadow_driver.js")), `no driver module in ${driverSite}: run tools/web.sh`);
  const {browser, url} = await start(t, {folder: driverSite});
  const page = await openPage(await browser.newContext());
  await page.goto(url);
  const run = (script) => page.evaluate(([text, n]) => runScript(text, n), [script, seed]);

  // A failing line fails the run, with its line number, so a pass means the script held.
  assert.deepEqual(await run("scene\nexpect scene == TopicsScreen\n"),
                   {status: 1, output: "Launcher\n", errors: "error: line 2: expected scene == TopicsScreen, got Launcher\n"});
  // The browser's driver has no painter to take screenshots with, and says so.
  assert.equal((await run("screenshot launcher.png\n")).errors, "error: line 1: screenshot: this host has no painter\n");

  const compare = existsSync(desktop);
  if (!compare) console.log("no desktop build (build/ci, or MM_DESKTOP): the scripts' printed lines are not compared");
  for (const name of readdirSync(scripts).filter((f) => f.endsWith(".txt")).sort()) {
    const file = path.join(scripts, name);
    const result = await run(readFileSync(file, "utf8"));
    assert.equal(result.status, 0, `${name}: ${result.errors}`);
    if (compare) assert.equal(result.output, desktopOutput(file), `${name} prints as on the desktop`);
  }
  assert.deepEqual(page.errors, []);
});
