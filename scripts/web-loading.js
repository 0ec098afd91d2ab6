#!/usr/bin/env node
// The page's loading screen on a slow link, as a phone on a poor network sees it. Usage:
//   node scripts/web-loading.js URL [--profile DIR] [--kbps KILOBYTES-A-SECOND] [--latency MS]
//        [--shot PERCENT:FILE]... [--timeout S]
// Opens URL in a fresh profile with the download throttled (DevTools'
// Network.emulateNetworkConditions), reads the bar and its words every 100 ms until the game
// shows, and prints "loading: ..." with what it saw. Fails (exit 1) when the bar reads 100 %
// while a byte of the game's script, wasm or data is still coming, when it goes back, when the
// screen goes before every byte is in, or on any uncaught or console error. --shot takes a screenshot the first time the bar reaches PERCENT ("ready": once it
// reads full, before the game shows).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch, sleep } = require('./web-cdp.js');

function parseArgs(argv) {
  const o = { url: null, profile: null, kbps: 300, latency: 150, shots: [], timeout: 120 };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    const next = () => {
      if (i + 1 >= argv.length) throw new Error(a + ' needs a value');
      return argv[++i];
    };
    if (a === '--profile') o.profile = next();
    else if (a === '--kbps') o.kbps = Number(next());
    else if (a === '--latency') o.latency = Number(next());
    else if (a === '--timeout') o.timeout = Number(next());
    else if (a === '--shot') {
      const [at, file] = next().split(/:(.*)/);
      o.shots.push({ at: at === 'ready' ? 101 : Number(at), file });
    } else if (!o.url) o.url = a;
    else throw new Error('unknown argument ' + a);
  }
  if (!o.url) throw new Error('no URL given');
  return o;
}

// What the page shows and which of its big files are whole, in one look: a file's resource
// entry appears once its last byte is in.
const look = `(() => {
  const bar = document.getElementById('loading-bar');
  const whole = performance.getEntriesByType('resource')
    .filter((e) => /\\/zabo\\.[0-9a-f]{16}\\.(js|wasm|data)$/.test(e.name) && e.responseEnd > 0)
    .map((e) => e.name.split('.').pop());
  return {
    page: typeof pageFiles !== 'undefined',
    status: !!document.getElementById('status'),
    percent: bar ? Number(bar.getAttribute('aria-valuenow') || 0) : null,
    words: (document.getElementById('loading-words') || {}).textContent || '',
    whole: [...new Set(whole)].sort(),
    files: typeof pageFiles === 'object' && pageFiles ? Object.keys(pageFiles).length : 0,
  };
})()`;

async function main() {
  const o = parseArgs(process.argv.slice(2));
  const profile = o.profile || fs.mkdtempSync(path.join(os.tmpdir(), 'zabo-loading-'));
  let failed = null;
  const fail = (why) => { if (!failed) failed = why; };
  const timer = setTimeout(() => fail('timed out after ' + o.timeout + ' s'), o.timeout * 1000);
  let browser = null;
  try {
    browser = await launch(profile);
    const tab = await browser.newTab((type, text) => {
      if (type === 'uncaught' || type === 'browser') fail(type + ': ' + text);
      if (type === 'error' || type === 'assert') fail('console error: ' + text);
    }, { scale: 3 });
    const send = (method, params = {}) => browser.send(method, params, tab.sessionId);
    await send('Network.enable');
    await send('Network.emulateNetworkConditions', { offline: false, latency: o.latency,
      downloadThroughput: o.kbps * 1024, uploadThroughput: 96 * 1024 });
    const started = Date.now();
    await browser.navigate(tab, o.url);

    const seen = [];
    let last = null;
    let allWholeAt = null;
    let fullAt = null;
    for (;;) {
      if (failed) throw new Error(failed);
      let now;
      try {
        now = await browser.evaluate(tab, look);
      } catch (e) {
        await sleep(50);  // the page is still on its way
        continue;
      }
      const at = Date.now() - started;
      if (!now.page) {  // still the blank tab the browser opened
        await sleep(20);
        continue;
      }
      const allWhole = now.whole.length === 3;
      if (allWhole && allWholeAt === null) allWholeAt = at;
      if (!now.status) {
        if (!allWhole) fail('the loading screen went at ' + at + ' ms with only ' + now.whole);
        break;
      }
      if (now.percent !== null) {
        if (now.percent === 100 && !allWhole) {
          fail('the bar read 100 % at ' + at + ' ms while ' +
            ['data', 'js', 'wasm'].filter((k) => !now.whole.includes(k)) + ' still came');
        }
        if (last && now.percent < last.percent) {
          fail('the bar went back from ' + last.percent + ' % to ' + now.percent + ' %');
        }
        if (now.percent === 100 && fullAt === null) fullAt = at;
        for (const shot of o.shots) {
          if (shot.taken || now.percent < Math.min(shot.at, 100) || (shot.at > 100 && !allWhole)) {
            continue;
          }
          shot.taken = true;
          const picture = await send('Page.captureScreenshot', { format: 'png' });
          fs.writeFileSync(shot.file, Buffer.from(picture.data, 'base64'));
          console.log('screenshot: ' + shot.file + ' at ' + now.percent + ' %: ' + now.words);
        }
        if (!last || last.percent !== now.percent || last.words !== now.words) {
          seen.push(now.percent + ' % "' + now.words + '" at ' + at + ' ms');
        }
        last = now;
      }
      await sleep(100);
    }
    if (failed) throw new Error(failed);
    if (!last || last.files !== 3) throw new Error('the page did not fetch its three files itself');
    console.log('loading: ' + seen.join(', '));
    console.log('loading: every byte in at ' + allWholeAt + ' ms, the bar seen full ' +
      (fullAt === null ? 'never (the game came first)' : 'at ' + fullAt + ' ms') +
      ', the game shown at ' + (Date.now() - started) + ' ms');
  } finally {
    clearTimeout(timer);
    if (browser) await browser.close();
    if (!o.profile) fs.rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
  }
}

main().then(() => process.exit(0), (e) => {
  console.error('web-loading: ' + e.message);
  process.exit(1);
});
