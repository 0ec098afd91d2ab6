// Debian's headless Chromium over its DevTools protocol, as a phone would hold a page: tabs of
// 390 x 844 touch screens. Shared by the page's test scripts.
'use strict';
const { spawn } = require('child_process');
const WebSocket = require('ws');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Starts the browser on `profile`. `mutedUntilTap` keeps the browser's own rule that sound
// waits for a gesture, which is otherwise off.
async function launch(profile, { mutedUntilTap = false } = {}) {
  const chrome = spawn('chromium', [
    '--headless=new', '--no-sandbox', '--no-first-run', '--no-default-browser-check',
    '--disable-gpu-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--remote-debugging-address=127.0.0.1', '--remote-debugging-port=0',
    '--user-data-dir=' + profile, '--window-size=390,844',
    ...(mutedUntilTap ? [] : ['--autoplay-policy=no-user-gesture-required']), 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe'] });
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
  // Once the browser is gone, nothing answers: calls made then end at once.
  ws.on('close', () => {
    for (const { reject } of pending.values()) reject(new Error('the browser is gone'));
    pending.clear();
  });
  const send = (method, params = {}, sessionId) => new Promise((resolve, reject) => {
    if (ws.readyState !== WebSocket.OPEN) return reject(new Error('the browser is gone'));
    const id = nextId++;
    pending.set(id, { resolve, reject });
    ws.send(JSON.stringify({ id, method, params, sessionId }));
  });
  const browser = {
    chrome, send, listeners,
    // A new tab, as a phone shows it, its console lines passed to `onLine(type, text)`; returns
    // its target and session ids. The page is opened with `navigate`. A screen of another size
    // (CSS pixels), and the insets of a phone's notch and home bar ({ top, right, bottom, left }),
    // may be asked for.
    async newTab(onLine, { scale = 3, width = 390, height = 844, safeArea = null } = {}) {
      const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
      const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
      listeners.push((msg) => {
        if (msg.sessionId !== sessionId) return;
        if (msg.method === 'Runtime.consoleAPICalled') {
          const text = msg.params.args
            .map((a) => (a.value !== undefined ? a.value : a.description)).join(' ');
          onLine(msg.params.type, text);
        } else if (msg.method === 'Runtime.exceptionThrown') {
          const d = msg.params.exceptionDetails;
          onLine('uncaught',
            d.exception && d.exception.description ? d.exception.description : d.text);
        } else if (msg.method === 'Log.entryAdded' && msg.params.entry.level === 'error') {
          // The page asks for no icon; a missing one is no fault of the game.
          if (!/favicon/.test(msg.params.entry.url || '')) onLine('browser', msg.params.entry.text);
        }
      });
      for (const domain of ['Runtime', 'Log', 'Page']) await send(domain + '.enable', {}, sessionId);
      await send('Emulation.setDeviceMetricsOverride',
        { width, height, deviceScaleFactor: scale, mobile: true }, sessionId);
      if (safeArea) {
        const insets = {};
        for (const side of ['top', 'right', 'bottom', 'left']) {
          insets[side] = safeArea[side] || 0;
          insets[side + 'Max'] = safeArea[side] || 0;
        }
        await send('Emulation.setSafeAreaInsetsOverride', { insets }, sessionId);
      }
      await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 },
        sessionId);
      return { targetId, sessionId };
    },
    navigate: (tab, url) => send('Page.navigate', { url }, tab.sessionId),
    evaluate: async (tab, expression) => {
      const r = await send('Runtime.evaluate',
        { expression, returnByValue: true, awaitPromise: true }, tab.sessionId);
      if (r.exceptionDetails) throw new Error(expression + ' threw ' + r.exceptionDetails.text);
      return r.result.value;
    },
    closeTab: (tab) => send('Target.closeTarget', { targetId: tab.targetId }),
    // Closes the browser as its user would; waits up to 5 s for it to end.
    async close() {
      if (chrome.exitCode !== null) return;
      const ended = new Promise((r) => chrome.on('exit', r));
      await send('Browser.close').catch(() => {});
      await Promise.race([ended, sleep(5000)]);
      if (chrome.exitCode === null && chrome.signalCode === null) {
        chrome.kill('SIGTERM');
        await Promise.race([ended, sleep(5000)]);
      }
    },
    // Ends the browser at once, as a crash or the phone's memory killer does.
    async kill() {
      if (chrome.exitCode !== null || chrome.signalCode !== null) return;
      const ended = new Promise((r) => chrome.on('exit', r));
      chrome.kill('SIGKILL');
      await Promise.race([ended, sleep(5000)]);
    },
  };
  return browser;
}

module.exports = { launch, sleep };
