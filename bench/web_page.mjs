// The page's start in headless Chromium: time to the first presented frame from a cold cache.
// Printed, never asserted. Run by bench/web_page.sh after scripts/web --build-only.
// Playwright is installed beside the page's tests (web/test), not for the whole project.
import { chromium } from '../web/test/node_modules/playwright-core/index.mjs';

const PAGE = process.env.BRIGHTOWL_PAGE;
const RUNS = Number(process.env.RUNS || 5);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--enable-unsafe-swiftshader', '--disable-background-networking', '--disable-component-update'],
});
const times = [];
for (let i = 0; i < RUNS; ++i) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });  // nothing cached
  const page = await context.newPage();
  await page.goto(PAGE);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.firstFrameMs, null, { timeout: 60000 });
  times.push(await page.evaluate(() => Module.firstFrameMs));
  await context.close();
}
await browser.close();
times.sort((a, b) => a - b);
console.log(`web-first-frame-ms median ${times[Math.floor(times.length / 2)].toFixed(0)} best ${times[0].toFixed(0)} worst ${times[times.length - 1].toFixed(0)} over ${RUNS} cold loads`);
