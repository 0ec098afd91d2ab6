#!/usr/bin/env node
// What the page keeps when its player leaves it abruptly, in headless Chromium. Usage:
//   node scripts/web-saves.js close|kill URL --profile DIR [--timeout S]
//     plays URL (a bot game) until the game logs "Reward paid: ... N in all", then at once
//     closes the tab (close) or kills the browser (kill); prints "paid: N".
//   node scripts/web-saves.js tabs URL1 URL2 --profile DIR [--timeout S]
//     plays URL1 (a bot game) in one tab to its end, then opens URL2 in a second tab of the same
//     browser, which must wait with "Zabo is open in another tab" and run nothing; a tap on its
//     "play here" hands the game over (the first tab says "Handed over to another tab" and
//     shows the notice in turn), the second plays URL2 (a bot game) to its end; the first tab
//     is then closed last. Prints "first: SUMMARY" and "second: SUMMARY".
// Every console line goes to stdout, prefixed with its tab; an uncaught error or a console
// error fails the run (exit 1), as does the time running out.
'use strict';
const { launch, sleep } = require('./web-cdp.js');

function parseArgs(argv) {
  const o = { mode: argv[0], urls: [], profile: null, timeout: 200 };
  for (let i = 1; i < argv.length; ++i) {
    if (argv[i] === '--profile') o.profile = argv[++i];
    else if (argv[i] === '--timeout') o.timeout = Number(argv[++i]);
    else o.urls.push(argv[i]);
  }
  const wanted = { close: 1, kill: 1, tabs: 2 }[o.mode];
  if (!wanted || o.urls.length !== wanted || !o.profile) throw new Error('see the usage');
  return o;
}

const paidLine = /^\[[^\]]*\] \[info\] Reward paid: \d+ coins, (\d+) in all/;
const summaryLine = /^frames=\d+ /;

async function main() {
  const o = parseArgs(process.argv.slice(2));
  let failed = null;
  const fail = (why) => { if (!failed) failed = why; };
  const timer = setTimeout(() => fail('timed out after ' + o.timeout + ' s'), o.timeout * 1000);
  const browser = await launch(o.profile);
  // Waits for a line of `tab` that matches; lines seen earlier count.
  const seen = new Map();
  const waiters = [];
  const watch = (name) => (type, text) => {
    console.log(name + ' console.' + type + ': ' + text);
    if (type === 'error' || type === 'assert' || type === 'uncaught' || type === 'browser')
      fail(name + ': ' + text);
    seen.get(name).push(text);
    for (const w of waiters.splice(0)) {
      if (w.name === name && w.pattern.test(text)) w.resolve(text);
      else waiters.push(w);
    }
  };
  const line = (name, pattern) => new Promise((resolve, reject) => {
    const earlier = seen.get(name).find((t) => pattern.test(t));
    if (earlier) return resolve(earlier);
    const check = setInterval(() => {
      if (!failed) return;
      clearInterval(check);
      reject(new Error(failed));
    }, 100);
    waiters.push({ name, pattern, resolve: (text) => { clearInterval(check); resolve(text); } });
  });
  const openTab = async (name, url) => {
    seen.set(name, []);
    const tab = await browser.newTab(watch(name), { scale: 1 });
    await browser.navigate(tab, url);
    return tab;
  };

  try {
    if (o.mode === 'close' || o.mode === 'kill') {
      // The tab is closed or the browser killed from inside the console event itself.
      let paid = null;
      seen.set('page', []);
      const tab = await browser.newTab((type, text) => {
        const m = paidLine.exec(text);
        if (m && paid === null) {
          paid = m[1];
          if (o.mode === 'kill') browser.chrome.kill('SIGKILL');
          else browser.closeTab(tab).catch(() => {});
        }
        watch('page')(type, text);
      }, { scale: 1 });
      await browser.navigate(tab, o.urls[0]);
      await line('page', paidLine);
      console.log('paid: ' + paid);
      if (o.mode === 'kill') await browser.kill();
      else await sleep(200);
    } else {
      const first = await openTab('first', o.urls[0]);
      const firstEnd = await line('first', summaryLine);
      await line('first', /^Data saved$/);
      console.log('first: ' + firstEnd);
      const second = await openTab('second', o.urls[1]);
      await line('second', /^Zabo is open in another tab$/);
      // Waiting, it must not have started: no frame of its own, the runtime not run.
      await sleep(1500);
      const ran = await browser.evaluate(second, 'Module.calledRun === true');
      if (ran) throw new Error('the second tab ran while the first held the game');
      const where = await browser.evaluate(second, `(() => {
        const r = document.getElementById('play-here').getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2];
      })()`);
      await browser.send('Input.dispatchTouchEvent',
        { type: 'touchStart', touchPoints: [{ x: where[0], y: where[1] }] }, second.sessionId);
      await sleep(60);
      await browser.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] },
        second.sessionId);
      await line('first', /^Handed over to another tab$/);
      const secondEnd = await line('second', summaryLine);
      await line('second', /^Data saved$/);
      console.log('second: ' + secondEnd);
      const notice = await browser.evaluate(first,
        'getComputedStyle(document.getElementById("other-tab")).display');
      if (notice !== 'flex') throw new Error('the first tab shows no notice: ' + notice);
      // The idle tab closed last must not write its old copy over the second's.
      await browser.closeTab(second);
      await sleep(300);
      await browser.closeTab(first);
      await sleep(300);
    }
    if (failed) throw new Error(failed);
  } finally {
    clearTimeout(timer);
    await browser.close();
  }
}

main().then(() => process.exit(0), (e) => {
  console.error('web-saves: ' + e.message);
  process.exit(1);
});
