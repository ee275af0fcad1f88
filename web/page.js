// The page around the game: its command line from the address's query, the loading bar, and the
// automation hook `window.mischief` (the event log as events, input scripts as JSON lines, the
// same steps as the desktop's --script).
'use strict';
(function () {
  const query = new URLSearchParams(location.search);
  // The configuration comes from the page's own origin unless the address names another source.
  const args = ['--config-url',
                query.get('config-url') || new URL('remote-config.json', location.href).href];
  for (const flag of ['seed', 'kind', 'entry', 'ad-fill', 'ad-show-fail', 'ad-watch']) {
    if (query.has(flag)) args.push('--' + flag, query.get(flag));
  }
  for (const flag of ['autoplay', 'headless']) {
    if (query.has(flag)) args.push('--' + flag);
  }
  // The device's safe area (notch, rounded corners, home bar), which the canvas covers: the game
  // keeps its UI inside it, in window units as the desktop's --safe-area takes them.
  const probe = document.createElement('div');
  probe.style.cssText = 'position:fixed;visibility:hidden;padding:env(safe-area-inset-top) ' +
      'env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
  document.documentElement.appendChild(probe);
  const inset = getComputedStyle(probe);
  const edges = ['Top', 'Bottom', 'Left', 'Right'].map((e) => parseFloat(inset['padding' + e]) || 0);
  probe.remove();
  if (edges.some((e) => e > 0)) args.push('--safe-area', edges.map((e) => e.toFixed(1)).join(','));

  const status = document.getElementById('status');
  const fill = document.getElementById('fill');
  const loading = document.getElementById('loading');
  const errorBox = document.getElementById('error');
  function fail(text) {
    loading.style.display = 'block';
    errorBox.style.display = 'block';
    errorBox.textContent = text;
  }

  // The automation hook. Every event the game logs arrives here, as --log would write it.
  const listeners = new Set();
  const hook = {
    events: [],
    started: false,
    firstFrameMs: null,  // since navigation: when the game's first frame ran
    // Calls fn(event) for every later event; returns a function that stops it.
    on(fn) { listeners.add(fn); return () => listeners.delete(fn); },
    // Resolves with the first event (already seen or later) named `name` that passes `test`.
    waitFor(name, test = () => true, from = 0) {
      for (let i = from; i < hook.events.length; i++) {
        const e = hook.events[i];
        if (e.ev === name && test(e)) return Promise.resolve(e);
      }
      return new Promise((resolve) => {
        const stop = hook.on((e) => {
          if (e.ev === name && test(e)) { stop(); resolve(e); }
        });
      });
    },
    // Plays a JSON-lines input script; returns '' or the error naming its line and field.
    play(script) {
      if (!hook.started) return 'the game has not started';
      return Module.ccall('mischief_play_script', 'string', ['string'], [script]);
    },
    // Resolves once every write so far is in the browser's persistent storage.
    saved() {
      if (!Module.mischiefSaving || !Module.mischiefSaving()) return Promise.resolve();
      return new Promise((resolve) => savedWaiters.push(resolve));
    },
  };
  const savedWaiters = [];
  window.mischief = hook;

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus(text) {
      // "Downloading data... (done/total)" while the game's data arrives.
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (m) fill.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
      if (text) status.textContent = text.replace(/\s*\(.*\)$/, '').replace('...', '…');
    },
    onRuntimeInitialized() {
      fill.style.width = '100%';
      loading.style.display = 'none';
      hook.started = true;
    },
    onAbort: (what) => fail('The game stopped: ' + what),
    onExit: (code) => { if (code !== 0) fail('The game could not start (exit code ' + code + ').'); },
    mischiefEvent(line) {
      const event = JSON.parse(line);
      if (hook.firstFrameMs === null && event.f >= 1) hook.firstFrameMs = performance.now();
      hook.events.push(event);
      for (const fn of Array.from(listeners)) fn(event);
    },
    onDataSaved() {
      for (const resolve of savedWaiters.splice(0)) resolve();
    },
  };
  // A hidden tab gets no animation frames: one frame now lets the game see it leave (the
  // module's own listener, which queues the event, runs first).
  document.addEventListener('visibilitychange', () => {
    if (document.hidden && hook.started) setTimeout(() => Module._eng_run_frame(), 0);
  });
  window.addEventListener('error', (e) => fail(String(e.message || e)));
  if (typeof WebAssembly !== 'object') fail('This browser cannot run the game (no WebAssembly).');
})();
