#!/usr/bin/env node
// Drives Debian's headless Chromium over its DevTools protocol, as a phone would hold the page:
// a 390 x 844 touch screen at 3 device pixels per CSS pixel. Usage:
//   node scripts/web-browser.js URL [--profile DIR] [--tap X,Y]... [--wait-for REGEX]
//        [--screenshot FILE] [--eval EXPRESSION]... [--hide] [--show] [--muted-until-tap]
//        [--settle MS] [--timeout S] [--scale DEVICE-PIXELS-PER-PIXEL]
// Steps come one after the other (--settle ms apart, after the first frame and before each
// screenshot); --screenshot, --eval (prints "eval: EXPRESSION = VALUE"), --hide and --show (the
// page told its tab went out of view and came back) may follow any tap. --muted-until-tap keeps
// the browser's own rule that sound waits for a gesture, which is otherwise off. With --wait-for
// it waits for a console line that matches and prints it as "matched: LINE". Every console line
// goes to stdout; any uncaught error or console error fails the run (exit 1), as does the time
// running out.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const WebSocket = require('ws');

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
    else if (a === '--hide') o.steps.push({ hidden: true });
    else if (a === '--show') o.steps.push({ hidden: false });
    else if (a === '--muted-until-tap') o.mutedUntilTap = true;
    else if (a === '--wait-for') o.waitFor = new RegExp(next());
    else if (a === '--settle') o.settle = Number(next());
    else if (a === '--timeout') o.timeout = Number(next());
    else if (a === '--scale') o.scale = Number(next());
    else if (!o.url) o.url = a;
    else throw new Error('unknown argument ' + a);
  }
  if (!o.url) throw new Error('no URL given');
  return o;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function main() {
  const o = parseArgs(process.argv.slice(2));
  const profile = o.profile || fs.mkdtempSync(path.join(os.tmpdir(), 'zabo-chromium-'));
  const chrome = spawn('chromium', [
    '--headless=new', '--no-sandbox', '--no-first-run', '--no-default-browser-check',
    '--disable-gpu-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--remote-debugging-address=127.0.0.1', '--remote-debugging-port=0',
    '--user-data-dir=' + profile, '--window-size=390,844',
    ...(o.mutedUntilTap ? [] : ['--autoplay-policy=no-user-gesture-required']), 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe'] });
  let failed = null;
  const fail = (why) => { if (!failed) failed = why; };
  const timer = setTimeout(() => fail('timed out after ' + o.timeout + ' s'), o.timeout * 1000);

  try {
    const endpoint = await new Promise((resolve, reject) => {
      let text = '';
      chrome.stderr.on('data', (d) => {
        text += d;
        const m = /DevTools listening on (ws:\/\/\S+)/.exec(text);
        if (m) resolve(m[1]);
      });
      chrome.on('exit', (code) => reject(new Error('chromium ended (' + code + '): ' + text)));
    });
    const ws = new WebSocket(endpoint, { perMessageDeflate: false });
    await new Promise((r, j) => { ws.on('open', r); ws.on('error', j); });
    let nextId = 1;
    const pending = new Map();
    const listeners = [];
    ws.on('message', (data) => {
      const msg = JSON.parse(data);
      if (msg.id && pending.has(msg.id)) {
        const { resolve, reject } = pending.get(msg.id);
        pending.delete(msg.id);
        if (msg.error) reject(new Error(JSON.stringify(msg.error)));
        else resolve(msg.result);
      } else if (msg.method) {
        for (const l of listeners) l(msg);
      }
    });
    let sessionId;
    const send = (method, params = {}, session = sessionId) => new Promise((resolve, reject) => {
      const id = nextId++;
      pending.set(id, { resolve, reject });
      ws.send(JSON.stringify({ id, method, params, sessionId: session }));
    });

    const { targetId } = await send('Target.createTarget', { url: 'about:blank' }, undefined);
    ({ sessionId } = await send('Target.attachToTarget', { targetId, flatten: true }, undefined));

    const lines = [];
    let matched = null;
    listeners.push((msg) => {
      if (msg.sessionId !== sessionId) return;
      if (msg.method === 'Runtime.consoleAPICalled') {
        const text = msg.params.args.map((a) => (a.value !== undefined ? a.value : a.description)).join(' ');
        console.log('console.' + msg.params.type + ': ' + text);
        lines.push(text);
        if (msg.params.type === 'error' || msg.params.type === 'assert') fail('console error: ' + text);
        if (o.waitFor && !matched && o.waitFor.test(text)) matched = text;
      } else if (msg.method === 'Runtime.exceptionThrown') {
        const d = msg.params.exceptionDetails;
        fail('uncaught: ' + (d.exception && d.exception.description ? d.exception.description : d.text));
      } else if (msg.method === 'Log.entryAdded' && msg.params.entry.level === 'error') {
        // The page asks for no icon; a missing one is no fault of the game.
        if (!/favicon/.test(msg.params.entry.url || '')) fail('browser error: ' + msg.params.entry.text);
      }
    });
    await send('Runtime.enable');
    await send('Log.enable');
    await send('Page.enable');
    await send('Emulation.setDeviceMetricsOverride',
      { width: 390, height: 844, deviceScaleFactor: o.scale, mobile: true });
    await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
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
    await send('Browser.close', {}, undefined).catch(() => {});
  } finally {
    clearTimeout(timer);
    if (chrome.exitCode === null) {
      const ended = new Promise((r) => chrome.on('exit', r));
      chrome.kill('SIGTERM');
      await Promise.race([ended, sleep(5000)]);
    }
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
