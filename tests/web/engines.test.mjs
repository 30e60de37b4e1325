// The same screens in both engines: each game's home and play screen, opened side by
// side in chromium and firefox-esr on 1280 x 720 pages drawing the same games (one
// seed), each pictured 3 s after its scene showed or was last touched, differ by a small
// mean per channel: art, text and layout alike, with room for the engines' own smoothing
// of edges and text and for animations a frame apart. Both pictures of each screen are
// written to build/web-engines/. Needs tools/web.sh's build/web/.
import {test} from "node:test";
import assert from "node:assert/strict";
import {mkdir, writeFile} from "node:fs/promises";
import path from "node:path";
import {root, engines, serve, launch, openPage, waitForScene, settled, texts, tapText, toTopics, playScenes, openPlay,
        difference, scene} from "./harness.mjs";

// At most this mean difference per channel (0..255) between the engines' pictures of a screen.
const MEAN_AT_MOST = 3;

// Notes when each scene shows and each touch comes (a Play's starts what moves), in the page's own time.
const watch = (page) => page.evaluate(() => {
  const shown = MM.sceneShown, pointer = Module._mm_web_pointer;
  MM.sceneShown = (name) => { self.since = performance.now(); shown(name); };
  Module._mm_web_pointer = (...event) => { self.since = performance.now(); pointer(...event); };
});
// The canvas as a PNG in the first frame 3 s after its scene showed or was last touched, its pictures in.
const picture = async (page) => {
  await settled(page);
  const taken = await page.waitForFunction(() => performance.now() - self.since >= 3000 && MM.painter.ctx.canvas.toDataURL("image/png"),
                                           undefined, {timeout: 20000});
  return taken.jsonValue();
};

test("each home and play screen looks the same in chromium and firefox", {skip: engines.length < 2 && "one engine"}, async (t) => {
  const server = await serve();
  const browsers = await Promise.all(["chromium", "firefox"].map((engine) => launch(engine)));
  t.after(async () => { await Promise.all(browsers.map((b) => b.close())); server.close(); });
  const url = `http://127.0.0.1:${server.address().port}/`;
  const pages = await Promise.all(browsers.map(async (browser) => {
    const context = await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true});
    await context.addInitScript(() => { self.MM_SEED = 20261225; });
    return openPage(context);
  }));
  const both = (fn) => Promise.all(pages.map(fn));
  const folder = path.join(root, "build/web-engines");
  await mkdir(folder, {recursive: true});
  const found = [];
  const compare = async (name) => {
    const [chromium, firefox] = await both(picture);
    found.push({name, ...await difference(pages[0], chromium, firefox)});
    for (const [engine, data] of [["chromium", chromium], ["firefox", firefox]]) {
      await writeFile(path.join(folder, `${name}-${engine}.png`), Buffer.from(data.split(",")[1], "base64"));
    }
  };
  // Each screen from a fresh start, so both draw it from the seed alike.
  const fresh = () => both(async (page) => {
    await page.goto(url);
    await waitForScene(page, "Launcher");
    await watch(page);
  });

  await fresh();
  await both((page) => toTopics(page));
  const topics = (await texts(pages[0])).map((x) => x.text).filter((x) => x !== "Pick a game");
  for (const topic of topics) {
    await fresh();
    await both(async (page) => {
      await toTopics(page);
      await tapText(page, topic);
      await page.waitForFunction(() => Module.UTF8ToString(Module._mm_web_scene()) !== "TopicsScreen");
    });
    await compare(`home-${await scene(pages[0])}`);
  }
  for (const [name, home] of playScenes) {
    await fresh();
    await both((page) => openPlay(page, name, home));
    await compare(`play-${name}`);
  }
  const said = (d) => `${d.name} ${d.mean.toFixed(2)} (${(d.far * 100).toFixed(1)} % far)`;
  console.log(`mean difference per channel, chromium against firefox: ${found.map(said).join(", ")}`);
  assert.deepEqual(found.filter((d) => d.mean > MEAN_AT_MOST).map(said), [], `at most ${MEAN_AT_MOST}`);
  for (const page of pages) assert.deepEqual(page.errors, []);
});
