// What the browser tests share: Chromium and playwright-core found on this machine, a static
// server of the built site on 127.0.0.1, and waits on the game's events (the page's automation
// hook, web/page.js) with a limit.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const WAIT_MS = Number(process.env.MISCHIEF_BROWSER_WAIT_MS || 120000);

// WebGL 2 on SwiftShader, and nothing of Chromium's own that talks to the network.
export const CHROMIUM_ARGS = [
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
  '--disable-background-networking', '--disable-component-update', '--no-first-run',
  '--disable-sync', '--disable-quic'];

// Chromium ($MISCHIEF_CHROMIUM, else `chromium` on PATH) and playwright-core; exits with 77
// (skipped) when either is missing.
export async function browserTools() {
  let chromium = process.env.MISCHIEF_CHROMIUM || '';
  if (!chromium) {
    try {
      chromium = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
    } catch {
      chromium = '';
    }
  }
  let playwright = null;
  try {
    playwright = await import(path.join(here, 'node_modules/playwright-core/index.mjs'));
  } catch {
    playwright = null;
  }
  if (!chromium || !playwright) {
    console.log('skipped: ' + (!chromium ? 'no chromium (set MISCHIEF_CHROMIUM)' :
                               'no playwright-core (scripts/install-deps installs it)'));
    process.exit(77);
  }
  return { chromium, playwright };
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript',
                '.wasm': 'application/wasm', '.json': 'application/json',
                '.data': 'application/octet-stream', '.png': 'image/png' };

// A static server of the site folder on a free loopback port; resolves with [server, origin].
export function serve(root) {
  if (!fs.existsSync(path.join(root, 'mischief.wasm'))) throw new Error('no web build in ' + root);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    const file = path.join(root, path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, ''));
    const target = url.pathname.endsWith('/') ? path.join(file, 'index.html') : file;
    if (!target.startsWith(root) || !fs.existsSync(target) || !fs.statSync(target).isFile()) {
      res.writeHead(404).end('not found');
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(target)] || 'application/octet-stream',
                         'Cache-Control': 'no-store' });
    fs.createReadStream(target).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
    resolve([server, `http://127.0.0.1:${server.address().port}`])));
}

export function check(ok, what) {
  if (!ok) throw new Error(what);
  console.log('ok: ' + what);
}

// The last events of the page that say what happened, for a failure's message.
export async function lastEvents(page, count = 30) {
  return page.evaluate((n) => window.mischief.events
    .filter((e) => e.ev !== 'pointer' && e.ev !== 'analytics' && e.ev !== 'notification')
    .slice(-n).map((e) => JSON.stringify(e)).join('\n'), count);
}

// Waits in the page for an event of the game that has all of `fields`, with a limit.
export async function waitEvent(page, name, fields = {}, ms = WAIT_MS) {
  const event = await page.evaluate(([n, f, limit]) => Promise.race([
    window.mischief.waitFor(n, (e) => Object.entries(f).every(([k, v]) => e[k] === v)),
    new Promise((resolve) => setTimeout(() => resolve(null), limit)),
  ]), [name, fields, ms]);
  if (!event) {
    throw new Error(`no "${name}" event ${JSON.stringify(fields)} within ${ms} ms; ` +
                    `the last events:\n${await lastEvents(page)}`);
  }
  return event;
}
