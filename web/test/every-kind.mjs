// Every kind in the browser: for each kind the game registers, a fresh page (its own storage)
// starts level 1 of that kind with the autoplay player, headless (the game's fixed steps as fast
// as the page goes, nothing drawn), and the level must clear with no error on the way: no error
// or stuck event, no page error, no exit. The kinds come from the game's own answer to an
// unknown --kind. Drawing is covered by the level-one test (browser-test.mjs).
//   node every-kind.mjs SITE_DIR
// MISCHIEF_BROWSER_PAGES pages play at once (default 3); MISCHIEF_BROWSER_KINDS=A,B plays only
// those kinds. Exit code 77 (skipped) when Chromium or playwright-core is missing.
import path from 'node:path';
import { CHROMIUM_ARGS, WAIT_MS, browserTools, lastEvents, serve, waitEvent } from './harness.mjs';

const site = path.resolve(process.argv[2] || '.');
const PAGES = Math.max(1, Number(process.env.MISCHIEF_BROWSER_PAGES || 3));
const SEED = 3;

// A page that records what went wrong in it.
async function openPage(browser, url) {
  const context = await browser.newContext({ viewport: { width: 270, height: 480 } });
  const page = await context.newPage();
  const problems = [];
  const messages = [];
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('console', (m) => {
    messages.push(m.text());
    if (m.type() === 'error') problems.push('console: ' + m.text());
  });
  await page.goto(url);
  return { context, page, problems, messages };
}

// The kinds of this build, as the game lists them when asked for one it does not have.
async function registeredKinds(browser, origin) {
  const { context, page, messages } = await openPage(browser,
                                                     `${origin}/index.html?headless&kind=%3F`);
  const deadline = Date.now() + WAIT_MS;
  let kinds = null;
  while (!kinds && Date.now() < deadline) {
    const line = messages.find((m) => m.includes('valid kinds: '));
    if (line) kinds = line.slice(line.indexOf('valid kinds: ') + 13).split(/,\s*/).filter(Boolean);
    else await page.waitForTimeout(100);
  }
  await context.close();
  if (!kinds) throw new Error('the game did not list its kinds: ' + messages.slice(-5).join('\n'));
  return kinds;
}

// Level 1 of one kind, played by the bot; '' when it cleared, else what went wrong.
async function playKind(browser, origin, kind) {
  const started = Date.now();
  const run = await openPage(browser,
                             `${origin}/index.html?headless&autoplay&seed=${SEED}&kind=${kind}`);
  try {
    const page = run.page;
    const level = await waitEvent(page, 'level_start', { level: 1 });
    if (level.kind !== kind) return `level 1 is ${level.kind}`;
    // The first of: the clear, an error, the bot's stuck report, the game's end.
    const ending = await page.evaluate((limit) => Promise.race([
      window.mischief.waitFor('cleared', (e) => e.count === 1),
      window.mischief.waitFor('error'),
      window.mischief.waitFor('stuck'),
      window.mischief.waitFor('end'),
      new Promise((resolve) => setTimeout(() => resolve({ ev: 'timeout' }), limit)),
    ]), WAIT_MS);
    const seconds = ((Date.now() - started) / 1000).toFixed(1);
    if (ending.ev !== 'cleared')
      return `${JSON.stringify(ending)} after ${seconds} s; the last events:\n` +
             await lastEvents(page, 15);
    if (run.problems.length) return run.problems.join('; ');
    console.log(`ok: ${kind} clears level 1 (${seconds} s, game time ${ending.t})`);
    return '';
  } catch (e) {
    return e.message;
  } finally {
    await run.context.close();
  }
}

async function main() {
  const { chromium, playwright } = await browserTools();
  const [server, origin] = await serve(site);
  const browser = await playwright.chromium.launch({ executablePath: chromium, headless: true,
                                                     args: CHROMIUM_ARGS });
  const failures = [];
  let kinds = [];
  try {
    kinds = await registeredKinds(browser, origin);
    if (process.env.MISCHIEF_BROWSER_KINDS)
      kinds = kinds.filter((k) => process.env.MISCHIEF_BROWSER_KINDS.split(',').includes(k));
    console.log(`${kinds.length} kinds: ${kinds.join(', ')}`);
    const queue = [...kinds];
    await Promise.all(Array.from({ length: PAGES }, async () => {
      for (let kind = queue.shift(); kind; kind = queue.shift()) {
        const why = await playKind(browser, origin, kind);
        if (why) {
          failures.push(kind);
          console.log(`FAILED: ${kind}: ${why}`);
        }
      }
    }));
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`${kinds.length - failures.length} passed, ${failures.length} failed` +
              (failures.length ? ': ' + failures.join(', ') : ''));
  if (!kinds.length || failures.length) process.exit(1);
}

main().catch((e) => {
  console.error('every-kind test failed: ' + e.message);
  process.exit(1);
});
