// The how-to-play video in the page, offline once played: the birds menu's
// panel opened by touch plays its video, painted in the panel, silent or with sound
// as the sound switch says; the slider seeks it, its end closes the panel, and the
// close button lets the video go. Pictures are tinted as on the desktop.
import {test} from "node:test";
import assert from "node:assert/strict";
import {start, openPage, waitForScene, settled, texts, toTopics} from "./harness.mjs";

// Reference pixels to page pixels on a 1280 x 720 page.
const at = (x, y) => [x * 2 / 3, y * 2 / 3];
const HOW_TO_PLAY = at(1440, 120), SOUND_SWITCH = at(1610, 120), CLOSE = at(1420, 280);
const slider = (value) => at(960 + (value - 0.5) * 760, 820);
const PICTURE = {x: 405, y: 241, w: 469, h: 264};  // the video's rectangle, 704 x 396 about (960, 560)

const player = (page) => page.evaluate(() => {
  const [id, p] = [...MM.video.players][0] || [];
  return p ? {frame: MM.video.frame(id), count: MM.video.frameCount(id), paused: p.el.paused, muted: p.el.muted,
              volume: p.el.volume} : null;
});
const frameReaches = (page, frame) => page.waitForFunction((wanted) => {
  const [id] = [...MM.video.players.keys()];
  return id !== undefined && MM.video.frame(id) >= wanted;
}, frame, {timeout: 15000});
// Most of the video's rectangle is something else than the panel's plain screen.
const pictureShown = (page) => page.waitForFunction(({x, y, w, h}) => {
  const data = MM.painter.ctx.getImageData(x, y, w, h).data, plain = [0x2b, 0x2b, 0x3a];
  let n = 0;
  for (let i = 0; i < data.length; i += 4) if (plain.every((c, k) => Math.abs(data[i + k] - c) < 12)) n++;
  return n < w * h / 20;
}, PICTURE);
const panelShown = (page) => texts(page).then((all) => all.some((x) => x.text === "How to play"));

test("a how-to-play video plays in the page, offline", async (t) => {
  const {browser, url} = await start(t);
  const context = await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true});
  const page = await openPage(context);
  await page.goto(url);
  await page.waitForFunction(() => navigator.serviceWorker.controller);
  // The first visit keeps no video until one is played; a first part asked fetches it whole and keeps it.
  const videos = await page.evaluate(() => MM_FILES.filter((f) => f.startsWith("assets/media/")));
  const cachedVideos = () => page.evaluate(async () =>
    (await (await caches.open(`mathmeadow-${MM_VERSION}`)).keys()).filter((r) => r.url.includes("/assets/media/")).length);
  assert.equal(await cachedVideos(), 0);
  await page.evaluate((all) => Promise.all(all.map((f) => fetch(f, {headers: {Range: "bytes=0-1"}}).then((r) => r.blob()))), videos);
  assert.equal(await cachedVideos(), videos.length);
  await context.setOffline(true);
  await page.reload();
  // A video element asks for parts of its file; the cache answers with just those bytes.
  const part = await page.evaluate(() => fetch("assets/media/oppositekit.mp4", {headers: {Range: "bytes=4-11"}})
    .then(async (r) => [r.status, r.headers.get("Content-Range"), new TextDecoder().decode(await r.arrayBuffer())]));
  assert.equal(part[0], 206);
  assert.match(part[1], /^bytes 4-11\/\d+$/);
  assert.equal(part[2], "ftypisom");
  await toTopics(page);
  await page.touchscreen.tap(313, 215);  // Birds come
  await waitForScene(page, "Menu_Add");
  await settled(page);

  // With the sound switched off, the video plays silently, painted in its rectangle.
  await page.touchscreen.tap(...SOUND_SWITCH);
  await page.touchscreen.tap(...HOW_TO_PLAY);
  await frameReaches(page, 5);
  const silent = await player(page);
  assert.equal(silent.count, 140, "14 s at 10 frames a second");
  assert.ok(!silent.paused && silent.muted && silent.volume === 0, `plays silently: ${JSON.stringify(silent)}`);
  await pictureShown(page);

  // Near its end by the slider; at its end the panel closes and the video goes.
  await page.touchscreen.tap(...slider(0.9));
  await frameReaches(page, 120);
  await page.waitForFunction(() => MM.video.players.size === 0 && !MM.painter.texts.some((x) => x.text === "How to play"),
                             null, {timeout: 10000});
  assert.equal(await page.evaluate(() => document.querySelectorAll("video").length), 0);

  // With the sound on again it plays with sound, from its start; the close button stops it.
  await page.touchscreen.tap(...SOUND_SWITCH);
  await page.touchscreen.tap(...HOW_TO_PLAY);
  await frameReaches(page, 1);
  const loud = await player(page);
  assert.ok(loud.frame < 100 && !loud.muted && loud.volume === 1, `plays with sound: ${JSON.stringify(loud)}`);
  await page.touchscreen.tap(...CLOSE);
  await page.waitForFunction(() => MM.video.players.size === 0);
  assert.equal(await panelShown(page), false);
  assert.deepEqual(page.errors, []);
});

test("a refused start shows the first picture, and a touch lets the video go on", async (t) => {
  const {browser, url} = await start(t);
  const context = await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true});
  const page = await openPage(context);
  // As a browser that lets nothing play before its own rules are met.
  await page.addInitScript(() => {
    const play = HTMLMediaElement.prototype.play;
    self.refusing = true;
    HTMLMediaElement.prototype.play = function () {
      return self.refusing ? Promise.reject(new DOMException("not yet", "NotAllowedError")) : play.call(this);
    };
  });
  await page.goto(url);
  await toTopics(page);
  await page.touchscreen.tap(313, 215);
  await waitForScene(page, "Menu_Add");
  await settled(page);
  await page.touchscreen.tap(...HOW_TO_PLAY);
  await page.waitForFunction(() => [...MM.video.players.values()].some((p) => p.refused));
  await pictureShown(page);
  assert.equal((await player(page)).frame, 0);
  assert.ok(await panelShown(page), "the panel stays open");
  await page.evaluate(() => { self.refusing = false; });
  await page.touchscreen.tap(640, 700);  // on the veil around the panel, off its buttons
  await frameReaches(page, 3);
  assert.equal((await player(page)).muted, false);
  assert.deepEqual(page.errors, []);
});

test("pictures are tinted as on the desktop: each channel multiplied", async (t) => {
  const {browser, url} = await start(t);
  const page = await openPage(await browser.newContext({viewport: {width: 1280, height: 720}}));
  await page.goto(url);
  await waitForScene(page, "Launcher");
  const pixel = await page.evaluate(() => {
    const white = new Uint8Array(4 * 4).fill(255);
    MM.painter.begin(0, 0, 0);
    MM.painter.image("tint test", white, 2, 2, 1, 960, 540, 300, 300, 0.5, 1, 0, 1);
    MM.painter.end();
    return [...MM.painter.ctx.getImageData(640, 360, 1, 1).data];
  });
  assert.deepEqual(pixel, [128, 255, 0, 255]);
});
