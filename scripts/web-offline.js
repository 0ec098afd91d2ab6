#!/usr/bin/env node
// The page as a phone's browser keeps it: visited twice, then played with no network, then
// updated. Usage:
//   node scripts/web-offline.js ORIGIN FOLDER SERVER-LOG TITLE-QUERY GAME-QUERY AD-HOST
//        [--profile DIR] [--timeout S]
// ORIGIN serves FOLDER (a copy of the page that this may change) and logs to SERVER-LOG as
// scripts/web-serve.py does. Prints, each with the bytes the server sent meanwhile:
//   "first visit: BYTES bytes in N answers"   the title (TITLE-QUERY) in a fresh profile
//   "second visit: BYTES bytes in N answers"  the same again
//   "offline: LINE" and "offline: BYTES ..."  the network cut (DevTools' emulation), the game
//                                             (GAME-QUERY, with the house ad from AD-HOST) played
//   "updated: VERSIONS, MARKED"                the page rebuilt, visited, then visited again: the
//                                             worker's caches and whether the new page was shown
// Any uncaught error or console error fails the run, and so does a failed request offline
// other than the house ad's.
'use strict';
const fs = require('fs');
const path = require('path');
const { launch, sleep } = require('./web-cdp.js');

const [origin, folder, serverLog, titleQuery, gameQuery, adHost] = process.argv.slice(2, 8);
const option = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : fallback;
};
const profile = option('--profile', fs.mkdtempSync('/tmp/zabo-offline-'));
const timeout = Number(option('--timeout', 200));

// What the server sent since the last call (the first: since this began, not to the requests made
// before it): its "sent BYTES REQUEST" lines.
let logRead = fs.existsSync(serverLog) ? fs.readFileSync(serverLog, 'utf8').length : 0;
function sent() {
  const text = fs.readFileSync(serverLog, 'utf8');
  const lines = text.slice(logRead).split('\n').filter((l) => l.startsWith('sent '));
  logRead = text.length;
  const bytes = lines.reduce((sum, l) => sum + Number(l.split(' ')[1]), 0);
  return bytes + ' bytes in ' + lines.length + ' answers' +
    (lines.length ? ' (' + lines.map((l) => l.split(' ').slice(1, 4).join(' ')).join(', ') + ')'
      : '');
}

async function main() {
  let failed = null;
  const fail = (why) => { if (!failed) failed = why; };
  let offline = false;
  let lines = [];
  const browser = await launch(profile);
  // Whatever is awaited then ends at once: the browser is gone.
  const timer = setTimeout(() => {
    fail('timed out after ' + timeout + ' s');
    browser.close();
  }, timeout * 1000);
  try {
    const tab = await browser.newTab((type, text) => {
      // Offline, the house ad's request fails as it does with no worker; nothing else may.
      if (type === 'browser' && offline && text.includes('ERR_INTERNET_DISCONNECTED')) {
        console.log('offline, refused: ' + text);
        return;
      }
      if (type === 'uncaught' || type === 'browser' || type === 'error' || type === 'assert') {
        fail(type + ': ' + text);
      }
      if (/^Offline play is not available/.test(text)) fail(text);
      console.log('console.' + type + ': ' + text);
      lines.push(text);
    }, { scale: 1 });
    const send = (method, params = {}) => browser.send(method, params, tab.sessionId);
    const evaluate = (expression) => browser.evaluate(tab, expression);
    const until = async (what, check) => {
      for (;;) {
        if (failed) throw new Error(failed + ' (waiting for ' + what + ')');
        if (await check()) return;
        await sleep(100);
      }
    };
    const visit = async (query) => {
      lines = [];
      await browser.navigate(tab, origin + '/' + query);
      let line = null;
      await until('the summary line', async () => {
        // Offline with nothing kept, the browser shows its own page and nothing more comes.
        const error = (await evaluate('location.protocol')) === 'chrome-error:';
        if (error) fail('the page did not load');
        return (line = lines.find((l) => /^frames=/.test(l)));
      });
      return line;
    };
    // The worker's own requests are logged a moment after the page's last; the page asks for the
    // worker 1.5 s after the game runs.
    const settled = () => sleep(2500);

    sent();  // what the server sent before (another's checks of its headers) is no visit's
    await visit(titleQuery);
    // The worker takes the page over once it has kept every file.
    await until('the worker', () => evaluate('!!navigator.serviceWorker.controller'));
    await settled();
    console.log('first visit: ' + sent());
    await visit(titleQuery);
    await settled();
    console.log('second visit: ' + sent());

    await send('Network.enable');
    await send('Network.emulateNetworkConditions',
      { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    offline = true;
    const played = await visit(gameQuery + '&house-ad=' + adHost);
    await settled();
    console.log('offline: ' + played);
    console.log('offline: ' + sent());
    await send('Network.emulateNetworkConditions',
      { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    offline = false;

    // A new build: another page and another worker. The visit after it finds both in place.
    const marker = '<!-- the next build -->';
    const page = path.join(folder, 'index.html');
    fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('</body>', marker + '</body>'));
    for (const packed of ['.gz', '.br']) fs.rmSync(page + packed, { force: true });
    const worker = path.join(folder, 'sw.js');
    fs.writeFileSync(worker,
      fs.readFileSync(worker, 'utf8').replace(/const version = '[^']*'/, "const version = 'next'"));
    await visit(titleQuery);
    const caches = 'caches.keys().then((names) => names.join(" "))';
    await until('the new cache', async () => (await evaluate(caches)) === 'zabo-next');
    await visit(titleQuery);
    const marked = await evaluate(`document.documentElement.outerHTML.includes(${
      JSON.stringify(marker)})`);
    console.log('updated: ' + (await evaluate(caches)) + ', ' + (marked ? 'shown' : 'not shown'));
    if (failed) throw new Error(failed);
  } finally {
    clearTimeout(timer);
    await browser.close();
  }
}

main().then(() => process.exit(0), (e) => {
  console.error('web-offline: ' + e.message);
  process.exit(1);
});
