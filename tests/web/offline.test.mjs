// After its first visit the page plays with the server gone, in each engine: the
// service worker starts it from its cache, a stored score is still there, a question
// is answered right by touch and its score kept, and the sounds asked for decode.
// Needs tools/web.sh's build/web/.
import {test} from "node:test";
import assert from "node:assert/strict";
import {engines, start, openPage, waitForScene, settled, texts, tapText, birdsQuestion, toTopics} from "./harness.mjs";

for (const engine of engines) {
  test(`the page plays offline after its first visit (${engine})`, async (t) => {
    const {server, browser, url} = await start(t, {engine});
    const page = await openPage(await browser.newContext({viewport: {width: 1280, height: 720}, hasTouch: true}));
    await page.goto(url);
    await waitForScene(page, "Launcher");
    await page.evaluate(() => navigator.serviceWorker.ready);  // installed: every file it keeps is in
    await page.evaluate(() => localStorage.setItem("mathmeadow.1/HighscoreAddition", "27"));

    server.down = true;
    await page.reload();
    await waitForScene(page, "Launcher");
    await settled(page);
    console.log(`first frame after an offline reload (${engine}): ${Math.round(await page.evaluate(() => MM.painter.firstPaint))} ms from navigation`);
    await toTopics(page);
    await tapText(page, "Birds come");
    await waitForScene(page, "Menu_Add");
    await settled(page);
    assert.ok((await texts(page)).some((x) => x.text === "High Score: 27"));

    await tapText(page, "Play");
    await waitForScene(page, "Addition");
    const question = await birdsQuestion(page);
    assert.ok(question.choices.includes(question.answer), JSON.stringify(question));
    await tapText(page, question.answer);
    await page.waitForFunction(() => Number(localStorage.getItem("mathmeadow.1/Score")) > 0);
    // The clips asked for so far decode (a button's click among them), of the one format this engine plays.
    await page.waitForFunction(() => [...MM.audio.clips.values()].every((c) => c.buffer || c.failed));
    const clips = await page.evaluate(() => [...MM.audio.clips].map(([name, c]) => [name, c.buffer !== null]));
    assert.ok(clips.length > 0 && clips.every(([, decoded]) => decoded), `sounds decode: ${JSON.stringify(clips)}`);
    assert.deepEqual(page.errors, []);
  });
}
