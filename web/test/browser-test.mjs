// The browser test: serves the web build on 127.0.0.1, opens it in headless Chromium (WebGL 2 on
// SwiftShader) at phone size with touch, accepts consent with a real tap on the canvas, plays
// level 1 of butt slap with taps, checks that the level clears and that the screenshot shows the
// game, then reloads and checks that the progress was kept. It waits on the game's events (the
// page's automation hook), never on time; every wait has a generous limit that fails the test.
//   node browser-test.mjs SITE_DIR [SCREENSHOT_DIR]
// Chromium: $MISCHIEF_CHROMIUM, else `chromium` on PATH. Exit code 77 (skipped) when it is missing.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { CHROMIUM_ARGS, browserTools, check, serve, waitEvent } from './harness.mjs';
import { decodePng } from './png.mjs';

const site = path.resolve(process.argv[2] || '.');
const shots = process.argv[3] ? path.resolve(process.argv[3]) : null;

// The page point of a point of the game's 1080x1920 reference space (game/automation).
async function pagePoint(page, x, y) {
  return page.evaluate(([rx, ry]) => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    const scale = Math.sqrt((canvas.width / 1080) * (canvas.height / 1920));
    return { x: box.left + (rx * scale) * box.width / canvas.width,
             y: box.top + (ry * scale) * box.height / canvas.height };
  }, [x, y]);
}

// What the browser does when the tab is hidden or shown again.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                         get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

async function tapUi(page, name) {
  const before = await page.evaluate(() => window.mischief.events.length);
  const error = await page.evaluate(() => window.mischief.play('{"at":0,"do":"dump_ui"}'));
  if (error) throw new Error('dump_ui: ' + error);
  const dump = await page.evaluate(([n]) => window.mischief.waitFor('ui', () => true, n), [before]);
  const element = dump.elements.find((e) => e.name === name && e.interactable);
  if (!element) throw new Error(`no "${name}" on screen`);
  const p = await pagePoint(page, element.x + element.w / 2, element.y + element.h / 2);
  await page.touchscreen.tap(p.x, p.y);
}

// The page's download and its time to the first frame, for the record (no limit is asserted:
// speed and size are measured, not tested).
function report(root, firstFrameMs) {
  let raw = 0, gzip = 0, brotli = 0;
  const parts = [];
  for (const file of ['mischief.wasm', 'mischief.data', 'mischief.js', 'page.js', 'index.html']) {
    const bytes = fs.readFileSync(path.join(root, file));
    const g = zlib.gzipSync(bytes, { level: 9 }).length;
    const b = zlib.brotliCompressSync(bytes).length;
    raw += bytes.length; gzip += g; brotli += b;
    parts.push(`${file} ${(bytes.length / 1e6).toFixed(2)} MB (gzip ${(g / 1e6).toFixed(2)})`);
  }
  console.log(`size: ${parts.join(', ')}`);
  console.log(`size: total ${(raw / 1e6).toFixed(2)} MB, gzip ${(gzip / 1e6).toFixed(2)} MB, ` +
              `brotli ${(brotli / 1e6).toFixed(2)} MB`);
  console.log(`first frame: ${(firstFrameMs / 1000).toFixed(2)} s after navigation (loopback)`);
}

async function main() {
  const { chromium, playwright } = await browserTools();
  const [server, origin] = await serve(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mischief-chromium-'));
  const browser = await playwright.chromium.launchPersistentContext(profile, {
    executablePath: chromium,
    headless: true,
    viewport: { width: 405, height: 720 },
    hasTouch: true,
    isMobile: true,
    deviceScaleFactor: 1,
    args: CHROMIUM_ARGS,
  });
  const problems = [];
  let firstFrame = null;
  try {
    const page = browser.pages()[0] || await browser.newPage();
    page.on('pageerror', (e) => problems.push('page error: ' + e.message));
    page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });

    await page.goto(`${origin}/index.html?kind=ButtSlap`);
    await waitEvent(page, 'consent', { what: 'shown' });
    firstFrame = await page.evaluate(() => window.mischief.firstFrameMs);
    check(true, 'the consent panel is up');
    await tapUi(page, 'ConsentOK');
    await waitEvent(page, 'consent', { what: 'accepted' });
    check(true, 'a tap on the canvas accepts consent');

    await waitEvent(page, 'config', { what: 'applied' });
    check(true, "the configuration is fetched from the page's own origin and applied");
    const level = await waitEvent(page, 'level_start', { level: 1 });
    check(level.kind === 'ButtSlap', 'level 1 is butt slap');
    await waitEvent(page, 'state', { kind: 'ButtSlap', state: 'Playing' });
    const slap = await pagePoint(page, 540, 1152);
    await page.touchscreen.tap(slap.x, slap.y);
    await waitEvent(page, 'state', { kind: 'ButtSlap', state: 'Win' });
    await waitEvent(page, 'clear_shown', { level: 1 });
    check(true, 'a tap slaps and the level is won');

    const png = await page.screenshot();
    if (shots) fs.writeFileSync(path.join(shots, 'browser-clear.png'), png);
    const image = decodePng(png);
    const colours = new Map();
    for (let y = 0; y < image.height; y += 4) {
      for (let x = 0; x < image.width; x += 4) {
        const i = (y * image.width + x) * 4;
        const key = (image.data[i] >> 4) << 8 | (image.data[i + 1] >> 4) << 4 | image.data[i + 2] >> 4;
        colours.set(key, (colours.get(key) || 0) + 1);
      }
    }
    const samples = Math.ceil(image.height / 4) * Math.ceil(image.width / 4);
    const largest = Math.max(...colours.values()) / samples;
    check(colours.size >= 40 && largest < 0.8,
          `the screenshot is the game (${colours.size} colours, the most common covers ${(largest * 100).toFixed(0)} %)`);

    await waitEvent(page, 'cleared', { count: 1 });
    await page.evaluate(() => window.mischief.saved());
    check(true, 'the clear is counted and saved');

    await setHidden(page, true);
    await waitEvent(page, 'background', { on: true });
    await setHidden(page, false);
    await waitEvent(page, 'background', { on: false });
    check(true, 'a hidden tab sends the game to the background and back');

    await page.reload();
    const next = await waitEvent(page, 'level_start');
    check(next.level === 2, `after a reload the game goes on at level ${next.level} (2 expected)`);
    const consentAgain = await page.evaluate(() =>
      window.mischief.events.some((e) => e.ev === 'consent' && e.what === 'shown'));
    check(!consentAgain, 'consent is not asked again after a reload');
    check(problems.length === 0, 'no page errors' + (problems.length ? ': ' + problems.join('; ') : ''));
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  // After the browser is gone: compressing blocks this process, and with it the page's server.
  report(site, firstFrame);
}

main().then(() => console.log('1 passed, 0 failed'), (e) => {
  console.error('browser test failed: ' + e.message);
  process.exit(1);
});
