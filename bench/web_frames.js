#!/usr/bin/env node
// The page on a slow phone: headless Chromium (scripts/web-cdp.js) with its CPU slowed 4 times
// (DevTools' Emulation.setCPUThrottlingRate) plays one bot game at the display's pace, and the
// benchmark prints the first frame's time and the frames' times, as requestAnimationFrame gives
// them and as the page's own work inside each of them (the time spent in the game's frame
// callback).
//
// Usage: node bench/web_frames.js [--page DIR] [--runs N] [--throttle RATE] [--scale DPR]
//          [--seed N] [--network slow4g|fast4g|slow3g] [--first-frame-only] [--profile FILE]
//   --page      the built page (default build/web/page, from scripts/build-web.sh)
//   --runs      how many series, each in a fresh browser profile (default 2)
//   --throttle  the CPU slow-down (default 4)
//   --scale     device pixels per CSS pixel of the 390 x 844 phone (default 3)
//   --network   DevTools' throttling presets: "Slow 4G" (562.5 ms latency, 1.44 Mbit/s down,
//               675 kbit/s up), "Fast 4G" (165 ms, 8.1 Mbit/s, 1.35 Mbit/s), "Slow 3G" (2000 ms,
//               400 kbit/s both ways); without it the network is not slowed
//   --first-frame-only  ends each series at the first frame (with --network: the load alone)
//   --profile   writes Chromium's CPU profile of the last series' game (a .cpuprofile file)
//   --frames-out  writes each series' game frames as JSON lines of [timestamp, own work ms]
// The page is served by scripts/web-serve.py on a free port of 127.0.0.1, as the web host serves
// it (Brotli where the browser takes it). Each series prints the first frame's time (from the
// start of the navigation to the game's "First frame on screen"), the bytes the server sent, and
// for the frames of the game (from its first drop to its end, every merge included) the median,
// p95, p99 and largest frame interval and own work, with how many exceed 16.7 and 34 ms.
//
// Run it: scripts/build-web.sh, then NODE_PATH=/usr/share/nodejs node bench/web_frames.js (two
// series of a whole game take about 11 minutes). The load alone on a slow phone's network:
//   node bench/web_frames.js --network slow4g --first-frame-only --runs 3
// The page that carries the desktop's baked pictures instead of painting them, to weigh the two
// (a build of its own; the folder holds the desktop build's baked *.png and sprites.tsv):
//   cmake -S . -B build/web-baked --preset web -DZABO_WEB_BAKED_DIR=FOLDER
//   cmake --build build/web-baked -j4 --target zabo
//   node bench/web_frames.js --page build/web-baked/page --network slow4g --first-frame-only
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch, sleep } = require('../scripts/web-cdp.js');

// DevTools' own presets (its NetworkManager): bytes a second and milliseconds.
const NETWORKS = {
  slow4g: { latency: 150 * 3.75, downloadThroughput: (1.6 * 1000 * 1000 / 8) * 0.9,
    uploadThroughput: (750 * 1000 / 8) * 0.9 },
  fast4g: { latency: 60 * 2.75, downloadThroughput: (9 * 1000 * 1000 / 8) * 0.9,
    uploadThroughput: (1.5 * 1000 * 1000 / 8) * 0.9 },
  slow3g: { latency: 400 * 5, downloadThroughput: (500 * 1000 / 8) * 0.8,
    uploadThroughput: (500 * 1000 / 8) * 0.8 },
};

function parseArgs(argv) {
  const o = { page: 'build/web/page', runs: 2, throttle: 4, scale: 3, seed: 5, network: null,
    firstFrameOnly: false, profile: null, framesOut: null };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    const next = () => {
      if (i + 1 >= argv.length) throw new Error(a + ' needs a value');
      return argv[++i];
    };
    if (a === '--page') o.page = next();
    else if (a === '--runs') o.runs = Number(next());
    else if (a === '--throttle') o.throttle = Number(next());
    else if (a === '--scale') o.scale = Number(next());
    else if (a === '--seed') o.seed = Number(next());
    else if (a === '--network') o.network = next();
    else if (a === '--first-frame-only') o.firstFrameOnly = true;
    else if (a === '--profile') o.profile = next();
    else if (a === '--frames-out') o.framesOut = next();
    else throw new Error('unknown argument ' + a);
  }
  if (o.network && !NETWORKS[o.network]) throw new Error('no network preset ' + o.network);
  return o;
}

// Before the page's own scripts: every requestAnimationFrame callback (the game's main loop is
// one) is timed, and the moments of the game's log lines that mark its frames are noted.
const INSTRUMENT = `(() => {
  const frames = [];  // [timestamp given, work in ms]
  const marks = {};
  window.__bench = { frames, marks };
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((time) => {
    const start = performance.now();
    try { callback(time); } finally { frames.push([time, performance.now() - start]); }
  });
  const note = (text) => {
    for (const mark of ['First frame on screen', 'PlayBGM name=PlayTheme', 'First drop of the game',
      ' ended: score='])
      if (text.includes(mark) && !(mark in marks)) marks[mark] = [performance.now(), frames.length];
  };
  const log = console.log.bind(console);
  console.log = (...args) => {
    note(args.join(' '));
    log(...args);
  };
  const warn = console.warn.bind(console);
  console.warn = (...args) => {
    note(args.join(' '));
    warn(...args);
  };
})();`;

function quantile(sorted, q) {
  if (!sorted.length) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

function describe(name, values) {
  const s = [...values].sort((a, b) => a - b);
  const over = (ms) => s.filter((v) => v > ms).length;
  const f = (v) => v.toFixed(2);
  return `${name}: median ${f(quantile(s, 0.5))} p95 ${f(quantile(s, 0.95))} ` +
    `p99 ${f(quantile(s, 0.99))} max ${f(s[s.length - 1])} ms; ` +
    `over 16.7 ms ${over(16.7)}, over 34 ms ${over(34)} of ${s.length}`;
}

async function serve(folder) {
  const server = spawn('python3', [path.join(__dirname, '../scripts/web-serve.py'), '0', folder],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  let sent = 0;
  const port = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (d) => {
      text += d;
      const m = /serving on (\d+)/.exec(text);
      if (m) resolve(Number(m[1]));
    });
    server.on('exit', (code) => reject(new Error('web-serve.py ended (' + code + ')')));
  });
  const count = (d) => {
    for (const m of String(d).matchAll(/sent (\d+) /g)) sent += Number(m[1]);
  };
  server.stdout.on('data', count);
  server.stderr.on('data', count);
  return { server, port, sent: () => sent, reset: () => { sent = 0; } };
}

async function series(o, served, index) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zabo-bench-'));
  const browser = await launch(profile);
  let ended = false, failure = null, kept = '';
  try {
    const tab = await browser.newTab((type, text) => {
      if (type === 'uncaught' || type === 'error') failure = failure || text;
      if (/^frames=/.test(text)) ended = true;
      const k = /Pictures kept ready: (.*)/.exec(text);
      if (k) kept = k[1];
    }, { scale: o.scale });
    const send = (method, params = {}) => browser.send(method, params, tab.sessionId);
    await send('Page.addScriptToEvaluateOnNewDocument', { source: INSTRUMENT });
    await send('Emulation.setCPUThrottlingRate', { rate: o.throttle });
    await send('Network.enable');
    await send('Network.setCacheDisabled', { cacheDisabled: true });
    if (o.network)
      await send('Network.emulateNetworkConditions', { offline: false, ...NETWORKS[o.network] });
    const profiling = o.profile && index === o.runs - 1 && !o.firstFrameOnly;
    served.reset();
    const url = `http://127.0.0.1:${served.port}/?autoplay&games=1&seed=${o.seed}` +
      '&dt=0.0166667&log-level=debug';
    await send('Page.navigate', { url });
    const marks = async () => browser.evaluate(tab, 'window.__bench ? window.__bench.marks : {}');
    const deadline = Date.now() + 20 * 60 * 1000;
    let started = false;
    while (!ended && !failure && Date.now() < deadline) {
      await sleep(500);
      const m = await marks();
      if (o.firstFrameOnly && m['First frame on screen']) break;
      if (profiling && !started && m['First drop of the game']) {
        await send('Profiler.enable');
        await send('Profiler.start');
        started = true;
      }
      if (m[' ended: score=']) break;
    }
    if (failure) throw new Error('the page failed: ' + failure);
    if (Date.now() >= deadline) throw new Error('the game did not end in 20 minutes');
    if (started) {
      const { profile: cpu } = await send('Profiler.stop');
      fs.writeFileSync(o.profile, JSON.stringify(cpu));
      console.log('profile: ' + o.profile);
    }
    const result = await browser.evaluate(tab, 'window.__bench');
    const first = result.marks['First frame on screen'];
    console.log(`series ${index + 1}: first frame ${(first[0] / 1000).toFixed(2)} s, ` +
      `${(served.sent() / 1024).toFixed(0)} KiB sent` + (kept ? `; pictures kept ready: ${kept}` : ''));
    if (o.firstFrameOnly) return;
    const from = result.marks['First drop of the game'][1];
    const to = result.marks[' ended: score='][1];
    const game = result.frames.slice(from, to);
    if (o.framesOut) fs.appendFileSync(o.framesOut, JSON.stringify(game) + '\n');
    const intervals = game.slice(1).map((f, i) => f[0] - game[i][0]);
    console.log(`  game: ${game.length} frames, ${((game[game.length - 1][0] - game[0][0]) / 1000)
      .toFixed(1)} s`);
    console.log('  ' + describe('frame interval', intervals));
    console.log('  ' + describe('own work', game.map((f) => f[1])));
    // Before the game: the title as it makes the pictures kept ready, and the field's start.
    const longest = (a, b) => Math.max(0, ...result.frames.slice(a, b).map((f) => f[1]));
    const title = result.marks['First frame on screen'][1];
    const start = result.marks['PlayBGM name=PlayTheme'][1];
    console.log(`  longest own work on the title ${longest(title, start).toFixed(1)} ms (` +
      `${start - title} frames), from the field's start to the first drop ` +
      `${longest(start, from).toFixed(1)} ms (${from - start} frames)`);
    const worst = game.map((f, i) => [f[1], i]).sort((a, b) => b[0] - a[0]).slice(0, 5);
    console.log('  longest own work: ' +
      worst.map(([ms, i]) => `${ms.toFixed(1)} ms at frame ${i}`).join(', '));
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
  }
}

async function main() {
  const o = parseArgs(process.argv.slice(2));
  if (!fs.existsSync(path.join(o.page, 'index.html')))
    throw new Error('no page in ' + o.page + ' (build it with scripts/build-web.sh)');
  const served = await serve(o.page);
  console.log(`page ${o.page}, CPU throttled ${o.throttle}x, ${o.scale} device pixels per pixel` +
    (o.network ? `, network ${o.network}` : ''));
  try {
    for (let i = 0; i < o.runs; ++i) await series(o, served, i);
  } finally {
    served.server.kill('SIGTERM');
  }
}

main().then(() => process.exit(0), (e) => {
  console.error('web_frames: ' + e.message);
  process.exit(1);
});
