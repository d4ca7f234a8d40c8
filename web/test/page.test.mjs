// The page in the system's headless Chromium: it draws, plays, keeps its settings and works
// offline. Run by scripts/test-web after a build; BRIGHTOWL_PAGE is the served address.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import { get } from 'node:http';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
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

const BROWSER_ARGS = ['--enable-unsafe-swiftshader', '--disable-background-networking', '--disable-component-update',
                      '--no-first-run', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
let context;
before(async () => {
  // A persistent profile, so IndexedDB and the service worker's cache outlive a reload.
  context = await chromium.launchPersistentContext(mkdtempSync(join(tmpdir(), 'brightowl-profile-')), {
    executablePath: chromiumPath(),
    viewport: { width: 1280, height: 720 },
    args: BROWSER_ARGS,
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
  assert.doesNotMatch((await ask(page, 'log')).log.join('\n'), /cannot (play|fetch)/, 'every sound decoded');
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

test('an answer given is kept in the learning record through a reload and a reload offline', async () => {
  const page = await context.newPage();
  await open(page);
  const before = (await ask(page, 'record')).answers.length;
  await openLevel(page, 6);
  const right = (await dump(page, 'GameManager')).components.AnswerVars.correctAnswer;
  const button = await settled(page, async () => {
    const group = await dump(page, 'groupObject');
    return group.children.find((c) => c.components.NewTouch && c.components.NewTouch.answerNumber === right);
  });
  await tapWorld(page, button.x, button.y);
  await until(page, async () => (await ask(page, 'record')).answers.length === before + 1);
  const given = (await ask(page, 'record 1')).answers[0];
  assert.equal(given.right, true);
  assert.equal(given.game, 'DictionaryGame');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(500);  // IndexedDB is written in the background
  await page.reload();
  await open(page);
  assert.deepEqual((await ask(page, 'record 1')).answers[0], given);
  await context.setOffline(true);
  try {
    await page.reload();
    await open(page);
    assert.deepEqual((await ask(page, 'record 1')).answers[0], given);
    assert.equal((await ask(page, 'record')).answers.length, before + 1);
  } finally {
    await context.setOffline(false);
  }
  await page.close();
});

test('the progress page, behind the gate, hands the record over as a CSV download', async () => {
  const page = await context.newPage();
  await open(page);
  const kept = (await ask(page, 'record')).answers.length;
  await tap(page, 'SettingsButton');
  await until(page, async () => (await dump(page, 'SettingsPanel'))?.active === true);
  await tap(page, 'ProgressButton');
  await until(page, async () => (await dump(page, 'ParentGatePopUp'))?.active === true);
  await page.waitForTimeout(600);
  await page.keyboard.type('1980');
  await page.keyboard.press('Enter');
  await until(page, async () => (await dump(page, 'ProgressPanel'))?.active === true);
  const downloaded = page.waitForEvent('download');
  await tap(page, 'ProgressExportButton');
  const file = await downloaded;
  assert.match(file.suggestedFilename(), /^child-\d{4}-\d{2}-\d{2}\.csv$/);
  const lines = readFileSync(await file.path(), 'utf8').split('\r\n').filter((l) => l !== '');
  assert.equal(lines[0], 'time,family,game,item,answer,right,tries,seconds,heard again');
  assert.equal(lines.length, kept + 1);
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

// Whether a sound's file is in the page's files yet (fetched sounds are written there).
async function hasSound(page, file) {
  return page.evaluate((f) => FS.analyzePath('/assets/' + f).exists, file);
}

async function openLevel(page, level) {
  const tile = await position(page, `Level${level}`);
  await tapWorld(page, tile.x, tile.y);
  await until(page, async () => (await ask(page, 'scene')).scene === 'InGame');
  await until(page, async () => (await dump(page, 'groupObject')) !== undefined);
}

test('after one visit the page plays without a network, the sounds it fetches later included', async () => {
  const page = await context.newPage();
  await open(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(500);
  await context.setOffline(true);
  try {
    await page.reload();
    await open(page);
    assert.equal(await hasSound(page, 'audio/questions/percentage.ogg'), false, 'a family not asked for yet');
    await openLevel(page, 12);
    // The game's introduction and the praise come from the worker's cache.
    await until(page, async () => await hasSound(page, 'audio/questions/percentage.ogg') &&
                                  await hasSound(page, 'audio/positive/positive-1.ogg'));
    assert.doesNotMatch((await ask(page, 'log')).log.join('\n'), /cannot (fetch|play)/);
  } finally {
    await context.setOffline(false);
  }
  await page.close();
});

test('a family\'s voice that has not arrived never holds up its question, and follows when it comes', async () => {
  // A profile of its own and no service worker (whose install would fetch the voice past the
  // hold): the voice comes when the page asks for it.
  const fresh = await chromium.launch({ executablePath: chromiumPath(), args: BROWSER_ARGS });
  const page = await (await fresh.newContext({ viewport: { width: 1280, height: 720 }, serviceWorkers: 'block' })).newPage();
  let release;
  const held = new Promise((done) => { release = done; });
  await page.route('**/audio/questions/tenses.ogg', async (route) => { await held; await route.continue(); });
  try {
    await open(page);
    await openLevel(page, 14);
    const right = (await dump(page, 'GameManager')).components.AnswerVars.correctAnswer;
    const group = await dump(page, 'groupObject');
    assert.ok(group.children.some((c) => c.components.NewTouch?.answerNumber === right), 'the answers are up');
    assert.equal(await hasSound(page, 'audio/questions/tenses.ogg'), false, 'the voice is still on its way');
    release();
    await until(page, async () => /playing audio\/questions\/tenses, fetched late/.test((await ask(page, 'log')).log.join('\n')), 10000);
  } finally {
    release();
    await fresh.close();
  }
});

// What the server sends for each Accept-Encoding: the best twin the browser takes, the file
// itself otherwise, and always a Vary so no cache hands one browser's answer to another.
test('the page\'s files are sent precompressed to a browser that takes them', async () => {
  const fetchRaw = (path, encoding) => new Promise((done, fail) => {
    const headers = encoding === undefined ? {} : { 'Accept-Encoding': encoding };
    get(new URL(path, PAGE), { headers }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => done({ headers: res.headers, body: Buffer.concat(parts) }));
    }).on('error', fail);
  });
  const plain = await fetchRaw('brightowl.wasm', undefined);
  assert.equal(plain.headers['content-encoding'], undefined);
  assert.equal(plain.headers['content-type'], 'application/wasm');
  const cases = [
    ['gzip, deflate, br', 'br'],
    ['br;q=0, gzip', 'gzip'],
    ['gzip;q=0.5', 'gzip'],
    ['identity', undefined],
    ['*', 'br'],
  ];
  for (const [accept, coding] of cases) {
    const got = await fetchRaw('brightowl.wasm', accept);
    assert.equal(got.headers['content-encoding'], coding, accept);
    assert.equal(got.headers.vary, 'Accept-Encoding', accept);
    assert.equal(got.headers['content-type'], 'application/wasm', accept);
    assert.equal(Number(got.headers['content-length']), got.body.length, accept);
    const body = coding === 'br' ? brotliDecompressSync(got.body) : coding === 'gzip' ? gunzipSync(got.body) : got.body;
    assert.ok(body.equals(plain.body), `${accept}: the same bytes once decoded`);
    if (coding) assert.ok(got.body.length < plain.body.length / 2, `${accept}: ${got.body.length} of ${plain.body.length}`);
  }
});

// A phone: held upright the game shows its turn screen and a tap asks for the screen turned;
// turned sideways it is the same question as before.
test('held upright the turn screen shows, and turning back returns to the same question', async () => {
  const phone = await chromium.launch({ executablePath: chromiumPath(), args: BROWSER_ARGS });
  const page = await (await phone.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true,
                                               deviceScaleFactor: 2, serviceWorkers: 'block' })).newPage();
  try {
    await page.addInitScript(() => {
      window.asked = [];
      Element.prototype.requestFullscreen = function () { window.asked.push('fullscreen'); return Promise.resolve(); };
      if (screen.orientation) screen.orientation.lock = (o) => { window.asked.push(o); return Promise.resolve(); };
    });
    await open(page);
    await openLevel(page, 6);
    const question = async () => ({
      right: (await dump(page, 'GameManager')).components.AnswerVars.correctAnswer,
      texts: (await ask(page, 'texts')).texts,
    });
    const before = await question();
    const turnScreen = async () => (await dump(page, 'TurnScreen'))?.active === true;
    assert.equal(await turnScreen(), false);

    await page.setViewportSize({ width: 390, height: 844 });
    await until(page, turnScreen);
    await page.waitForTimeout(300);
    if (SHOTS) await page.screenshot({ path: join(SHOTS, 'web-phone-upright.png') });
    await page.touchscreen.tap(195, 422);
    await until(page, async () => (await page.evaluate(() => window.asked.length)) >= 2);
    assert.deepEqual(await page.evaluate(() => window.asked), ['fullscreen', 'landscape']);

    await page.setViewportSize({ width: 844, height: 390 });
    await until(page, async () => !(await turnScreen()));
    assert.deepEqual(await question(), before, 'the same question, the same answer');
    await page.waitForTimeout(300);
    if (SHOTS) await page.screenshot({ path: join(SHOTS, 'web-phone-sideways.png') });
  } finally {
    await phone.close();
  }
});
