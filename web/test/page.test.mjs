// The page in the system's headless Chromium: it draws, plays, keeps its settings and works
// offline. Run by scripts/test-web after a build; BRIGHTOWL_PAGE is the served address.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

const PAGE = process.env.BRIGHTOWL_PAGE || 'http://127.0.0.1:8080/';
const SHOTS = process.env.BRIGHTOWL_SHOTS || '';

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no Chromium on PATH: set CHROMIUM');
}

let context;
before(async () => {
  // A persistent profile, so IndexedDB and the service worker's cache outlive a reload.
  context = await chromium.launchPersistentContext(mkdtempSync(join(tmpdir(), 'brightowl-profile-')), {
    executablePath: chromiumPath(),
    viewport: { width: 1280, height: 720 },
    args: ['--enable-unsafe-swiftshader', '--disable-background-networking', '--disable-component-update',
           '--no-first-run', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
  });
});
after(async () => { await context?.close(); });

async function open(page) {
  await page.goto(PAGE);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun === true, null, { timeout: 60000 });
  await until(page, async () => (await ask(page, 'scene')).scene === 'LevelScreen');
}

async function ask(page, line) {
  const answer = await page.evaluate((l) => new Promise((done) => { Module.inspect = { line: l, done }; }), line);
  return JSON.parse(answer);
}

async function until(page, check, ms = 20000) {
  const end = Date.now() + ms;
  for (;;) {
    if (await check()) return;
    if (Date.now() > end) throw new Error('timed out waiting');
    await page.waitForTimeout(100);
  }
}

// World units to page pixels: the 16:9 picture (17.78 x 10 units) letter-boxed in the canvas.
async function tapWorld(page, x, y) {
  const box = await page.locator('canvas').boundingBox();
  const scale = Math.min(box.width / 16, box.height / 9);
  const w = 16 * scale, h = 9 * scale;
  const left = box.x + (box.width - w) / 2, top = box.y + (box.height - h) / 2;
  const px = left + (x / (2 * 5 * 16 / 9) + 0.5) * w, py = top + (0.5 - y / 10) * h;
  await page.mouse.click(px, py);
}

async function dump(page, name) {
  const answer = await ask(page, `dump ${name}`);
  return answer.objects ? answer.objects[0] : undefined;
}

// Where an object comes to rest: buttons slide and panels drop in, so a tap waits until two
// looks a fifth of a second apart agree.
async function settled(page, look) {
  let last = await look();
  for (const end = Date.now() + 20000; Date.now() < end;) {
    await page.waitForTimeout(200);
    const now = await look();
    if (now.x === last.x && now.y === last.y) return now;
    last = now;
  }
  throw new Error('never came to rest');
}

async function tap(page, name) {
  const p = await settled(page, () => position(page, name));
  await tapWorld(page, p.x, p.y);
}

async function position(page, name) {
  const found = (await ask(page, `find ${name}`)).object;
  assert.ok(found, `no ${name}`);
  return found;
}

test('the level screen appears, a level opens and a right answer is praised', async () => {
  const page = await context.newPage();
  await open(page);
  if (SHOTS) await page.screenshot({ path: join(SHOTS, 'web-level-screen.png') });
  const tile = await position(page, 'Level6');
  await tapWorld(page, tile.x, tile.y);
  await until(page, async () => (await ask(page, 'scene')).scene === 'InGame');
  await until(page, async () => (await dump(page, 'groupObject')) !== undefined);
  const right = (await dump(page, 'GameManager')).components.AnswerVars.correctAnswer;
  const rightButton = async () => {
    const group = await dump(page, 'groupObject');
    const b = group.children.find((c) => c.components.NewTouch && c.components.NewTouch.answerNumber === right);
    assert.ok(b, 'a button carries the right answer');
    return b;
  };
  const button = await settled(page, rightButton);  // the buttons slide in
  if (SHOTS) await page.screenshot({ path: join(SHOTS, 'web-dictionary.png') });
  await ask(page, 'sounds');  // what was heard so far
  await tapWorld(page, button.x, button.y);
  const heard = [];
  const praised = () => heard.includes('audio/fx/correct') && heard.some((c) => c.startsWith('audio/positive/'));
  await until(page, async () => {
    heard.push(...(await ask(page, 'sounds')).sounds.map((s) => s.clip));
    return praised();
  }, 10000).catch(() => assert.fail(`the right sound and praise, heard: ${heard}`));
  await page.close();
});

test('the music switch survives a reload', async () => {
  const page = await context.newPage();
  await open(page);
  const music = async () => (await dump(page, 'MusicManager')).components.MusicManager;
  assert.equal((await music()).musicStatus, true);
  await tap(page, 'SettingsButton');
  await until(page, async () => (await dump(page, 'SettingsPanel'))?.active === true);
  await tap(page, 'MusicButton');
  await until(page, async () => (await music()).musicStatus === false);
  await page.waitForTimeout(500);  // IndexedDB is written in the background
  await page.reload();
  await open(page);
  // The stored "music" is 1 for off: the music stays off on the next visit.
  assert.deepEqual(await music(), { musicOn: 1, musicStatus: false });
  await page.close();
});

test('a way out passes the gate and opens in a new tab', async () => {
  const page = await context.newPage();
  await open(page);
  await page.evaluate(() => { window.opened = []; window.open = (url, target) => { window.opened.push([url, target]); }; });
  await tap(page, 'SettingsButton');
  await until(page, async () => (await dump(page, 'SettingsPanel'))?.active === true);
  await tap(page, 'PrivacyButton');
  await until(page, async () => (await dump(page, 'ParentGatePopUp'))?.active === true);
  await page.waitForTimeout(600);
  await page.keyboard.type('1980');  // a grown-up's year, typed
  await page.keyboard.press('Enter');
  await until(page, async () => (await page.evaluate(() => window.opened.length)) > 0);
  const [url, target] = (await page.evaluate(() => window.opened))[0];
  assert.match(url, /^https?:\/\/.*privacy/);
  assert.equal(target, '_blank');
  await page.close();
});

test('the publisher\'s list and pictures arrive through the browser\'s fetch', async () => {
  const page = await context.newPage();
  await open(page);
  // The promo button shows only once the list and all its pictures are downloaded, decoded and kept.
  await until(page, async () => (await position(page, 'PromoButton')).active === true, 30000);
  await tap(page, 'PromoButton');
  await until(page, async () => (await dump(page, 'CrossPromoCanvas'))?.active === true);
  const log = (await ask(page, 'log')).log;
  assert.ok(log.includes('yes net'), `the probe answered: ${log}`);
  await page.close();
});

test('after one visit the page plays without a network', async () => {
  const page = await context.newPage();
  await open(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(500);
  await context.setOffline(true);
  try {
    await page.reload();
    await open(page);
    assert.ok(await position(page, 'Level6'), 'the level tiles are there');
  } finally {
    await context.setOffline(false);
  }
  await page.close();
});
