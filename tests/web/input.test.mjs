// Only the first finger drives the game, as on the desktop: a second finger's tap,
// while the first is down, presses nothing; a touch the system takes over presses
// nothing; a touch's release may start the sound. Escape is the back key, and the
// digit keys, Backspace and Enter type on the grown-ups' gate.
import {test} from "node:test";
import assert from "node:assert/strict";
import {start, openPage, waitForScene, settled, texts, toTopics, frames, scene, pressable, until} from "./harness.mjs";

test("a second finger presses nothing while the first is down", async (t) => {
  const {browser, url} = await start(t);
  const context = await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true});
  const page = await openPage(context);
  await page.goto(url);
  await toTopics(page);
  const card = (await texts(page)).find((x) => x.text === "Birds come");
  const touch = await context.newCDPSession(page);
  const fingers = (...points) => points.map(([id, x, y]) => ({id, x, y}));
  const first = [1, 20, 700], second = [2, card.x, card.y];  // the first on the empty grass
  await pressable(page);
  await touch.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: fingers(first)});
  await frames(page);
  await touch.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: fingers(first, second)});
  await frames(page);
  await touch.send("Input.dispatchTouchEvent", {type: "touchMove", touchPoints: fingers(first)});
  await frames(page);
  await touch.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  await frames(page, 10);
  assert.equal(await scene(page), "TopicsScreen");

  // The same card, touched alone, opens its game.
  await touch.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: fingers(second)});
  await frames(page);
  await touch.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  await waitForScene(page, "Menu_Add");
  assert.deepEqual(page.errors, []);
});

test("a cancelled touch presses nothing, and a touch's release may start the sound", async (t) => {
  const {browser, url} = await start(t);
  const context = await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true});
  const page = await openPage(context);
  await page.goto(url);
  await waitForScene(page, "Launcher");
  await settled(page);
  // Which events ask for the sound (the browser lets it start on a touch's release only).
  await page.evaluate(() => {
    const unlock = MM.audio.unlock.bind(MM.audio);
    MM.unlockedBy = [];
    MM.audio.unlock = () => { MM.unlockedBy.push(window.event.type); unlock(); };
  });
  const play = (await texts(page)).find((x) => x.text === "Play");
  const touch = await context.newCDPSession(page);
  await pressable(page);
  for (const ending of ["touchCancel", "touchEnd"]) {
    await touch.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x: play.x, y: play.y}]});
    await frames(page);
    await touch.send("Input.dispatchTouchEvent", {type: ending, touchPoints: []});
    await frames(page, 10);
    if (ending === "touchCancel") assert.equal(await scene(page), "Launcher");
  }
  await waitForScene(page, "TopicsScreen");
  assert.deepEqual(await page.evaluate(() => MM.unlockedBy), ["pointerdown", "pointerdown", "pointerup"]);
  assert.deepEqual(page.errors, []);
});

test("Escape is the back key", async (t) => {
  const {browser, url} = await start(t);
  const page = await openPage(await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true}));
  await page.goto(url);
  await toTopics(page);
  await page.keyboard.press("Escape");
  await waitForScene(page, "Launcher");
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => MM.painter.texts.some((x) => x.text === "Stop playing?"));
  assert.deepEqual(page.errors, []);
});

test("a keyboard types on the grown-ups' gate", async (t) => {
  const {browser, url} = await start(t);
  const page = await openPage(await browser.newContext({viewport: {width: 1280, height: 720}}));
  await page.goto(url);
  await waitForScene(page, "Launcher");
  await page.evaluate(() => Module.ccall("mm_web_load", null, ["string"], ["GrownUpGate"]));
  await waitForScene(page, "GrownUpGate");
  await settled(page);
  const entry = (shown) => until(page, (s) => MM.painter.texts.some((x) => x.text === s), shown);
  await page.keyboard.type("36");
  await entry("36");
  await page.keyboard.press("Backspace");
  await entry("3");
  await page.keyboard.press("Enter");  // three is never asked: tens from two
  await entry("That is not it. Here is a new number.");
  assert.deepEqual(page.errors, []);
});
