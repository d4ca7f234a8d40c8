// The page's first visit in headless Chromium, for each build bench/web_page.sh serves: bytes sent
// (the server counts them, the service worker's copies included), bytes before the first picture,
// and the times from the start of the visit to the first picture, to a level screen that answers
// taps, and to the first question's voice
// (Dictionary chosen at once: the 2.5 s loading bar is inside that time). Cold cache every time,
// unthrottled and on a slow mobile line. Printed, never asserted.
import { readFileSync } from 'node:fs';
import { chromium } from '../web/test/node_modules/playwright-core/index.mjs';

const PAGES = process.env.BRIGHTOWL_PAGES.split(' ').map((p) => {
  const [name, url, counter] = p.split('=');
  return { name, url, counter };
});
const RUNS = Number(process.env.RUNS || 3);
const SLOW = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const sent = (page) => Number(readFileSync(page.counter, 'utf8') || 0);

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--enable-unsafe-swiftshader', '--disable-background-networking', '--disable-component-update',
         '--autoplay-policy=no-user-gesture-required'],
});

// Chromium's network emulation slows the page's own requests, not a service worker's: on the slow
// line the worker is kept out (the build before fetches everything through its worker), so both
// builds are timed on the same line; the bytes of a whole first visit come from the runs with it.
async function visit(target, line) {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, serviceWorkers: line ? 'block' : 'allow' });
  const page = await context.newPage();
  if (line) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', line);
  }
  const ask = (l) => page.evaluate((q) => new Promise((done) => { Module.inspect = { line: q, done }; }), l)
    .then((a) => JSON.parse(a));
  const start = sent(target);
  await page.goto(target.url);
  // The first picture: the page's own picture of the level screen where there is one, else the
  // game's first frame.
  const firstPicture = () => window.firstPictureMs || (typeof Module !== 'undefined' && Module.firstFrameMs);
  await page.waitForFunction(firstPicture, null, { timeout: 180000, polling: 20 });
  const picture = await page.evaluate(firstPicture);
  // What had arrived by then, as the browser counts it (the server has sent more into the line).
  const beforePicture = await page.evaluate((t) => [...performance.getEntriesByType('navigation'),
    ...performance.getEntriesByType('resource')].filter((e) => e.responseEnd <= t).reduce((n, e) => n + e.transferSize, 0), picture);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.firstFrameMs, null, { timeout: 180000, polling: 20 });
  await ask('scene');  // the game answers: its level screen takes taps
  const playable = await page.evaluate(() => performance.now());
  // Tap the Dictionary tile where the level screen has it.
  const tile = (await ask('find Level6')).object;
  const box = await page.locator('canvas').boundingBox();
  const scale = Math.min(box.width / 16, box.height / 9), w = 16 * scale, h = 9 * scale;
  await page.mouse.click(box.x + (box.width - w) / 2 + (tile.x / (2 * 5 * 16 / 9) + 0.5) * w,
                         box.y + (box.height - h) / 2 + (0.5 - tile.y / 10) * h);
  // The voice is there to be heard once the question is up and its file is at hand.
  let voice;
  for (const end = Date.now() + 120000; Date.now() < end;) {
    const ready = await page.evaluate(() => {
      const there = (f) => FS.analyzePath('/assets/audio/questions/dictionary.' + f).exists;
      return there('ogg') || there('wav');
    });
    if (ready && (await ask('find groupObject')).object) { voice = await page.evaluate(() => performance.now()); break; }
    await page.waitForTimeout(50);
  }
  // The rest of the visit: the service worker's copy of everything, until the line is quiet.
  if (!line) await page.evaluate(() => navigator.serviceWorker.ready);
  for (let last = -1; sent(target) !== last;) { last = sent(target); await page.waitForTimeout(1500); }
  const total = sent(target) - start;
  await context.close();
  return { total, beforePicture, picture, playable, voice };
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
const s = (ms) => (ms === undefined ? 'never' : (ms / 1000).toFixed(1) + ' s');
for (const [label, line, runs] of [['unthrottled', null, RUNS], ['1.6 Mbit/s 150 ms', SLOW, 1]]) {
  console.log(`\n${label} (median of ${runs} cold visits${line ? ', no service worker' : ''})`);
  console.log(`build      ${line ? 'page alone ' : 'first visit'}  before picture  first picture  playable  question voice`);
  for (const target of PAGES) {
    const got = [];
    for (let i = 0; i < runs; ++i) got.push(await visit(target, line));
    const m = (k) => median(got.map((g) => g[k] ?? Infinity));
    console.log(`${target.name.padEnd(10)} ${mb(m('total')).padStart(11)}  ${mb(m('beforePicture')).padStart(14)}  ` +
                `${s(m('picture')).padStart(13)}  ${s(m('playable')).padStart(8)}  ${s(m('voice')).padStart(14)}`);
  }
}
await browser.close();
