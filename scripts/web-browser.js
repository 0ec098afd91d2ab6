#!/usr/bin/env node
// Drives Debian's headless Chromium over its DevTools protocol, as a phone would hold the page:
// a 390 x 844 touch screen at 3 device pixels per CSS pixel. Usage:
//   node scripts/web-browser.js URL [--profile DIR] [--tap X,Y]... [--wait-for REGEX]
//        [--screenshot FILE] [--eval EXPRESSION]... [--hide] [--show] [--back] [--muted-until-tap]
//        [--settle MS] [--timeout S] [--scale DEVICE-PIXELS-PER-PIXEL] [--size WxH]
//        [--safe-area TOP,RIGHT,BOTTOM,LEFT]
// Steps come one after the other (--settle ms apart, after the first frame and before each
// screenshot); --screenshot, --eval (prints "eval: EXPRESSION = VALUE"), --hide and --show (the
// page told its tab went out of view and came back) and --back (the browser's Back) may follow
// any tap. --muted-until-tap keeps the browser's own rule that sound waits for a gesture, which
// is otherwise off. With --wait-for it waits for a console line that matches and prints it as
// "matched: LINE". Every console line goes to stdout; any uncaught error or console error fails
// the run (exit 1), as does the time running out.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch, sleep } = require('./web-cdp.js');

function parseArgs(argv) {
  const o = { url: null, profile: null, steps: [], waitFor: null, settle: 700, timeout: 120, scale: 3,
    mutedUntilTap: false };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    const next = () => {
      if (i + 1 >= argv.length) throw new Error(a + ' needs a value');
      return argv[++i];
    };
    if (a === '--profile') o.profile = next();
    else if (a === '--tap') o.steps.push({ tap: next().split(',').map(Number) });
    else if (a === '--screenshot') o.steps.push({ screenshot: next() });
    else if (a === '--eval') o.steps.push({ evaluate: next() });
    else if (a === '--back') o.steps.push({ back: true });
    else if (a === '--hide') o.steps.push({ hidden: true });
    else if (a === '--show') o.steps.push({ hidden: false });
    else if (a === '--muted-until-tap') o.mutedUntilTap = true;
    else if (a === '--wait-for') o.waitFor = new RegExp(next());
    else if (a === '--settle') o.settle = Number(next());
    else if (a === '--timeout') o.timeout = Number(next());
    else if (a === '--scale') o.scale = Number(next());
    else if (a === '--size') [o.width, o.height] = next().split('x').map(Number);
    else if (a === '--safe-area') {
      const [top, right, bottom, left] = next().split(',').map(Number);
      o.safeArea = { top, right, bottom, left };
    }
    else if (!o.url) o.url = a;
    else throw new Error('unknown argument ' + a);
  }
  if (!o.url) throw new Error('no URL given');
  return o;
}

async function main() {
  const o = parseArgs(process.argv.slice(2));
  const profile = o.profile || fs.mkdtempSync(path.join(os.tmpdir(), 'zabo-chromium-'));
  let failed = null;
  const fail = (why) => { if (!failed) failed = why; };
  const timer = setTimeout(() => fail('timed out after ' + o.timeout + ' s'), o.timeout * 1000);
  let browser = null;

  try {
    browser = await launch(profile, { mutedUntilTap: o.mutedUntilTap });
    let matched = null;
    const tab = await browser.newTab((type, text) => {
      if (type === 'uncaught' || type === 'browser') {
        fail(type + ': ' + text);
        return;
      }
      console.log('console.' + type + ': ' + text);
      if (type === 'error' || type === 'assert') fail('console error: ' + text);
      if (o.waitFor && !matched && o.waitFor.test(text)) matched = text;
    }, { scale: o.scale, width: o.width, height: o.height, safeArea: o.safeArea });
    const send = (method, params = {}) => browser.send(method, params, tab.sessionId);
    const started = Date.now();
    await send('Page.navigate', { url: o.url });

    // The first frame: the loading text is gone once the game runs.
    for (;;) {
      if (failed) throw new Error(failed);
      const r = await send('Runtime.evaluate', {
        expression: '!!window.Module && Module.calledRun === true && !document.getElementById("status")',
        returnByValue: true,
      });
      if (r.result.value) break;
      await sleep(50);
    }
    console.log('started: ' + (Date.now() - started) + ' ms');
    await sleep(o.settle);

    for (const step of o.steps) {
      if (failed) throw new Error(failed);
      if (step.tap) {
        const [x, y] = step.tap;
        await send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
        await sleep(60);
        await send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await sleep(o.settle);
      } else if (step.screenshot) {
        const shot = await send('Page.captureScreenshot', { format: 'png' });
        fs.writeFileSync(step.screenshot, Buffer.from(shot.data, 'base64'));
        console.log('screenshot: ' + step.screenshot);
      } else if (step.evaluate) {
        const r = await send('Runtime.evaluate',
          { expression: step.evaluate, returnByValue: true, awaitPromise: true });
        const value = r.exceptionDetails ? 'threw ' + r.exceptionDetails.text
          : JSON.stringify(r.result.value);
        console.log('eval: ' + step.evaluate.replace(/\s+/g, ' ') + ' = ' + value);
        await sleep(o.settle);
      } else if (step.back) {
        // The browser's own Back (a phone's gesture), not the page's history.back().
        const h = await send('Page.getNavigationHistory');
        await send('Page.navigateToHistoryEntry', { entryId: h.entries[h.currentIndex - 1].id });
        console.log('back');
        await sleep(o.settle);
      } else if (step.hidden !== undefined) {
        // Headless Chromium shows its one tab all the time: the page is told otherwise, as a
        // phone's browser tells it when another tab or app comes to the front.
        await send('Runtime.evaluate', { expression: `(() => {
          const state = ${step.hidden ? "'hidden'" : "'visible'"};
          const define = (name, get) => Object.defineProperty(document, name, { configurable: true, get });
          define('visibilityState', () => state);
          define('hidden', () => state === 'hidden');
          document.dispatchEvent(new Event('visibilitychange'));
        })()` });
        console.log(step.hidden ? 'hidden' : 'shown');
        await sleep(o.settle);
      }
    }
    if (o.waitFor) {
      while (!matched && !failed) await sleep(100);
      if (matched) console.log('matched: ' + matched);
    }
    if (failed) throw new Error(failed);
  } finally {
    clearTimeout(timer);
    if (browser) await browser.close();
    // Chromium's helper processes may still write into the profile for a moment after the
    // browser has gone: try again for a while, and never fail a run over its own clean-up.
    if (!o.profile) {
      try {
        fs.rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
      } catch (e) {
        console.error('web-browser: could not remove ' + profile + ': ' + e.message);
      }
    }
  }
}

main().then(() => process.exit(0), (e) => {
  console.error('web-browser: ' + e.message);
  process.exit(1);
});
