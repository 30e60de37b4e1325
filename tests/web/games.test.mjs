// Every game plays in the browser by touch: from the topics screen into the game,
// past its Play (and its tutorial), to a right answer that moves what the game
// keeps (a stored score, or the score on screen where the game stores none).
// Pieces and objects are found by their painted pictures, answers by their texts;
// drags are the browser's own touch events. No page errors, nothing logged. In each engine.
// Needs tools/web.sh's build/web/.
import {test} from "node:test";
import assert from "node:assert/strict";
import {engines, start, openPage, waitForScene, settled, tapText, sprites, until, onPage, tapAt, waitForTextAt,
        touchDown, touchUp, drag, birdsQuestion, toTopics} from "./harness.mjs";

// The first child's value of a store key (one child: the page asks for none).
const stored = (page, key) => page.evaluate((key) => Number(localStorage.getItem(`mathmeadow.1/${key}`)), key);
const storedAbove = (page, key, value) =>
  until(page, ([key, value]) => Number(localStorage.getItem(`mathmeadow.1/${key}`)) > value, [key, value]);
async function birds(page, scoreKey) {
  await tapText(page, "Play");
  const {answer, choices} = await birdsQuestion(page);
  assert.ok(choices.includes(answer), JSON.stringify({answer, choices}));
  const before = await stored(page, scoreKey);
  await tapText(page, answer);
  await storedAbove(page, scoreKey, before);
}

// Honey numbers: as many hundreds, tens and ones as the number has, then Submit.
async function placeValue(page) {
  await tapText(page, "Play");
  await waitForScene(page, "PlaceValue_HowToPlay");
  await tapText(page, "Skip");
  await waitForScene(page, "PlaceValue_Game");
  const number = await waitForTextAt(page, -560, 165, "^\\d{3}$");  // on the plate, once the bear is in
  const rows = [270, 90, -90];  // the hundreds, tens and ones buttons, from the top
  for (const [i, digit] of [...number].entries()) for (let k = 0; k < Number(digit); ++k) await tapAt(page, 820, rows[i]);
  await waitForTextAt(page, 97, -407, `^${number}$`);  // the total on the pot
  await tapText(page, "Submit");
  await storedAbove(page, "PlaceValue_HighScore", 0);
}

// How long?: the object dragged down onto the strip, its length counted in the strip's units.
async function length(page) {
  await tapText(page, "Play");
  await waitForScene(page, "Length2_HowToPlay");
  await tapText(page, "Skip");
  await waitForScene(page, "Length2_Game");
  const {options, object} = await until(page, () => {
    const options = MM.painter.texts.map((t) => t.text).filter((t) => /^\d+ (Handspan|Fingers)$/.test(t));
    const object = MM.painter.sprites.find((s) => s.name.startsWith("length_") && !/^length_(hand|finger|tape)/.test(s.name));
    return options.length === 3 && object ? {options, object} : null;
  });
  await drag(page, object, await onPage(page, -4 * 108, -3.5 * 108));
  const hands = options[0].endsWith("Handspan");
  const {lying, unit} = await until(page, ([name, y, unit]) => {
    const lying = MM.painter.sprites.find((s) => s.name === name && s.y > y + 50);  // on the strip below
    return lying && {lying, unit: MM.painter.sprites.find((s) => s.name === unit)};
  }, [object.name, object.y, hands ? "length_hand" : "length_finger"]);
  const long = lying.rotation % 180 === 0 ? lying.w : lying.h;
  const answer = `${Math.round(long / unit.w)} ${hands ? "Handspan" : "Fingers"}`;
  assert.ok(options.includes(answer), JSON.stringify({answer, options}));
  const before = await stored(page, "Length2_score");
  await tapText(page, answer);
  await storedAbove(page, "Length2_score", before);
}

// Skip counting: the frog's first hop onto the leaf the snake starts from scores.
async function skipCounting(page) {
  await tapText(page, "Play");
  await waitForScene(page, "Game_SkipCounting");
  await tapText(page, "Play");
  const task = await until(page, () => MM.painter.texts.map((t) => /^Start from: (\d+) /.exec(t.text)).find(Boolean));
  await tapText(page, task[1]);
  await waitForTextAt(page, 770, 350, "^[1-9]\\d*$");
}

// Tortoise spots: the box with as many as the spots on the shell, once the camera is back.
async function tortoise(page) {
  await tapText(page, "Play");
  await waitForScene(page, "Tortoise_Game");
  await tapText(page, "Play");
  const row = await onPage(page, 0, -390);
  const spots = await until(page, (rowY) => {
    const shell = MM.painter.sprites.find((s) => /^tortoise_spots_\d+$/.test(s.name));
    const boxes = MM.painter.texts.filter((t) => /^\d+$/.test(t.text) && Math.abs(t.y - rowY) < 8);
    return shell && boxes.length === 4 ? shell.name.slice("tortoise_spots_".length) : null;
  }, row.y);
  await tapText(page, spots);
  await waitForTextAt(page, 795, 437, "^1$");  // the top bar's score
}

// Number kit, level 1: the friend thrown when its swing points at the box with the
// answer; low, middle and high swings land in the first, second and third box. The
// throw's strength follows the length of the frame it is thrown in, so a slow frame
// may send it further: a wrong box, which costs a life, is taken too.
async function numberKit(page) {
  await tapText(page, "Level 1");
  await waitForScene(page, "NumberKit_Level1");
  await tapText(page, "Play");
  const result = Number(await waitForTextAt(page, -292, 427, "^\\d+$"));  // on the question plate
  const times = Number(await waitForTextAt(page, 138, 427, "^\\d+$"));
  const boxRow = await onPage(page, 0, -3.4 * 108);  // the box labels
  const labels = await until(page, (y) => {
    const labels = MM.painter.texts.filter((t) => /^\d+$/.test(t.text) && Math.abs(t.y - y) < 40);
    return labels.length === 3 && labels.sort((a, b) => a.x - b.x).map((t) => t.text);
  }, boxRow.y);
  const box = labels.indexOf(String(result / times));
  assert.ok(box >= 0, JSON.stringify({result, times, labels}));
  const aim = [14, 30, 44][box];
  await until(page, ([at, aim]) => MM.painter.sprites.some((s) => /^nk_character_\d$/.test(s.name) &&
    Math.abs(s.x - at.x) < 3 && Math.abs(s.y - at.y) < 3 && Math.abs(s.rotation - aim) < 1.5),
  [await onPage(page, -6.8 * 108, -1.5 * 108), aim]);
  await tapAt(page, 0, 0);
  await until(page, (score) => MM.painter.sprites.some((s) => s.name === "nk_thumbs_down" && s.w > 0) ||
    MM.painter.texts.some((t) => Math.abs(t.x - score.x) < 3 && Math.abs(t.y - score.y) < 3 && t.text === "1"),
  await onPage(page, 770, 432));  // the score
}

// Number kit, level 2: a turn button held until the ship points at a comet whose fact
// makes the ship's number, then fire.
async function numberKitLevel2(page) {
  await tapText(page, "Level 2");
  await waitForScene(page, "NumberKit_Level2");
  await tapText(page, "Play");
  // How far the ship is to turn to the nearest comet with its number (degrees, left positive).
  const aim = () => {
    const ship = MM.painter.sprites.find((s) => s.name === "nk_ship");
    const target = ship && MM.painter.texts.find((t) => /^\d+$/.test(t.text) && Math.hypot(t.x - ship.x, t.y - ship.y) < ship.h / 2);
    if (!target) return null;
    const turns = MM.painter.texts.map((t) => [t, /^(\d+)X(\d+)$/.exec(t.text)])
      .filter(([, fact]) => fact && Number(fact[1]) * Number(fact[2]) === Number(target.text))
      .map(([t]) => ((Math.atan2(ship.x - t.x, ship.y - t.y) * 180 / Math.PI - ship.rotation) % 360 + 540) % 360 - 180);
    return turns.length ? {turn: turns.sort((a, b) => Math.abs(a) - Math.abs(b))[0]} : null;
  };
  const {turn} = await until(page, aim);
  if (Math.abs(turn) >= 2) {
    await touchDown(page, await onPage(page, turn > 0 ? -800 : -560, -400));  // the left or right button
    await until(page, `Math.abs((${aim})()?.turn) < 2`, undefined, 30000);  // 10 degrees a second
    await touchUp(page);
  }
  await tapAt(page, 790, -382);  // fire
  await waitForTextAt(page, 770, 432, "^1$");  // the score
}

// Shape puzzles: each piece in the tray dragged onto a shadow of its shape (the
// tray scrolled by an arrow held until one shows), then Submit.
async function shapes(page) {
  await tapText(page, "Play");
  await waitForScene(page, "Tess1GameScene");
  await settled(page);
  const same = (a, b) => Math.abs(a.x - b.x) < 3 && Math.abs(a.y - b.y) < 3;
  // The shadows still open, and the pieces of their shapes in the tray: in view, or off to one side.
  const state = async () => {
    const shown = (await sprites(page)).filter((s) => s.name.startsWith("tess_"));
    const tray = shown.find((s) => s.name === "tess_tray");
    const pieces = shown.filter((s) => s.a === 1 && s !== tray && s.name !== "tess_board");
    const open = shown.filter((s) => s.a < 1 && !pieces.some((p) => p.name === s.name && same(p, s)));
    const waiting = pieces.filter((p) => Math.abs(p.y - tray.y) < 5 && open.some((s) => s.name === p.name));
    const inView = (p) => Math.abs(p.x - tray.x) < (tray.w - p.w) / 2;
    return {open, ready: waiting.filter(inView), right: waiting.some((p) => !inView(p) && p.x > tray.x)};
  };
  const arrows = {left: await onPage(page, -840, -385), right: await onPage(page, 840, -385)};
  for (let now = await state(); now.open.length > 0; now = await state()) {
    if (now.ready.length === 0) {  // the tray scrolls while its arrow is held
      await touchDown(page, now.right ? arrows.right : arrows.left);
      await until(page, (names) => {
        const tray = MM.painter.sprites.find((s) => s.name === "tess_tray");
        return MM.painter.sprites.some((p) => p.a === 1 && names.includes(p.name) && Math.abs(p.y - tray.y) < 5 &&
                                             Math.abs(p.x - tray.x) < (tray.w - p.w) / 2);
      }, now.open.map((s) => s.name));
      await touchUp(page);
      continue;
    }
    const piece = now.ready[0], shadow = now.open.find((s) => s.name === piece.name);
    await drag(page, piece, shadow);
    await until(page, ([name, at]) => MM.painter.sprites.some((p) => p.name === name && p.a === 1 &&
      Math.abs(p.x - at.x) < 3 && Math.abs(p.y - at.y) < 3), [piece.name, shadow]);
  }
  await tapAt(page, 780, 80);  // Submit, its word below it
  await storedAbove(page, "Tess1Score", 0);
}

const games = [
  ["Birds come", (page) => birds(page, "Score")],
  ["Birds fly away", (page) => birds(page, "Score")],
  ["Birds mixed", (page) => birds(page, "ScoreBoth")],
  ["Honey numbers", placeValue],
  ["Skip counting", skipCounting],
  ["Tortoise spots", tortoise],
  ["How long?", length],
  ["Number kit", async (page) => {
    await numberKit(page);
    await tapAt(page, -842, 422);  // pause, and home to the other level
    await waitForTextAt(page, 0, 240, "^Paused$");
    await tapAt(page, -180, -140);
    await waitForScene(page, "NumberKit_Home");
    await numberKitLevel2(page);
  }],
  ["Shape puzzles", shapes],
];

for (const engine of engines) {
  test(`every game plays by touch to a right answer (${engine})`, async (t) => {
    const {browser, url} = await start(t, {engine});
    const context = await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true});
    const page = await openPage(context);
    let logs = [];  // the page says nothing while all goes well: no picture or sound missing
    page.on("console", (message) => logs.push(message.text()));
    for (const [topic, play] of games) {
      await t.test(topic, async () => {
        page.errors = [];
        logs = [];
        await page.goto(url);
        await toTopics(page);
        await tapText(page, topic);
        await page.waitForFunction(() => Module.UTF8ToString(Module._mm_web_scene()) !== "TopicsScreen");
        await settled(page);
        await play(page);
        assert.deepEqual({errors: page.errors, logs}, {errors: [], logs: []});
      });
    }
  });
}
