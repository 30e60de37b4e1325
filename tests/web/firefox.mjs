// Debian's firefox-esr, driven over WebDriver BiDi by puppeteer-core, behind the part of
// the chromium client's shape that the tests share: a browser's newContext({viewport,
// hasTouch, deviceScaleFactor}), a context's addInitScript and newPage, and pages whose
// waitForFunction takes (fn, arg, options), with touchStart, touchMove and touchEnd.
import {execFileSync} from "node:child_process";
import puppeteer from "puppeteer-core";

function firefoxPath() {
  if (process.env.MM_FIREFOX) return process.env.MM_FIREFOX;
  return execFileSync("sh", ["-c", "command -v firefox-esr || command -v firefox"], {encoding: "utf8"}).trim();
}

// A page as the tests use it: puppeteer's own, but for the calls whose shape differs.
function wrap(page, context) {
  const shaped = {
    waitForFunction: (fn, arg, options = {}) => page.waitForFunction(fn, {polling: "raf", ...options}, arg),
    waitForTimeout: (ms) => new Promise((done) => setTimeout(done, ms)),
    context: () => context,
  };
  return new Proxy(page, {
    get(target, key) {
      if (key in shaped) return shaped[key];
      const value = Reflect.get(target, key);
      return typeof value === "function" ? value.bind(target) : value;
    },
  });
}

// The browser with no network of its own: no updates, no telemetry, no first-run pages.
export async function launchFirefox() {
  const browser = await puppeteer.launch({
    browser: "firefox", executablePath: firefoxPath(), headless: true, protocol: "webDriverBiDi",
    extraPrefsFirefox: {"app.update.enabled": false, "browser.safebrowsing.malware.enabled": false,
                        "browser.safebrowsing.phishing.enabled": false, "datareporting.policy.dataSubmissionEnabled": false,
                        "media.autoplay.default": 0},
  });
  return {
    engine: "firefox",
    version: () => browser.version(),
    close: () => browser.close(),
    async newContext({viewport = {width: 1280, height: 720}, hasTouch = false, deviceScaleFactor = 1} = {}) {
      const own = await browser.createBrowserContext();
      const scripts = [];
      const context = {
        addInitScript: async (fn) => { scripts.push(fn); },
        async newPage() {
          const page = await own.newPage();
          await page.setViewport({...viewport, hasTouch, deviceScaleFactor});
          for (const fn of scripts) await page.evaluateOnNewDocument(fn);
          return wrap(page, context);
        },
        close: () => own.close(),
      };
      return context;
    },
  };
}
