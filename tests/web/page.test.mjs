// The browser build in a real browser: the page is served from this machine, opened in headless
// Chromium, the privacy consent agreed to, played for half a minute, one piece is dragged onto its
// equal through the page, after a reload the gold and the merged piece are still there, and a touch
// tap opens a slot's panel. Prints the download size, the time to the first frame and the frames
// per second.
//
//   node --test tests/web/page.test.mjs      (ROVANE_WEB_PAGE: the page folder, default build/web;
//                                             ROVANE_PLAYWRIGHT: the folder holding playwright-core;
//                                             ROVANE_WEB_SHOT: where the page's screenshot goes;
//                                             ROVANE_WEB_LANG: the language played, default English)
import assert from 'node:assert/strict';
import { createReadStream, readdirSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { gzipSync } from 'node:zlib';

const root = resolve(new URL('../..', import.meta.url).pathname);
const pageDir = process.env.ROVANE_WEB_PAGE ?? join(root, 'build/web');
const shot = process.env.ROVANE_WEB_SHOT ?? join(root, 'build/web-test/page.png');
const language = process.env.ROVANE_WEB_LANG ?? 'English';
const { chromium } = createRequire(join(process.env.ROVANE_PLAYWRIGHT ?? root, 'index.js'))('playwright-core');

const kPlaySeconds = 30;
const kSlots = 24;
// How long the page may take to reach a state it waits for, under load.
const kPatienceMs = 60000;
const kPollMs = 250;
// A window that is not the canvas's own size, so the page's scaling is what the drag goes through.
const kViewport = { width: 600, height: 900 };
const kTypes = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.svg': 'image/svg+xml',
};

function serve() {
  const server = createServer((request, response) => {
    const name = new URL(request.url, 'http://page').pathname.replace(/^\/$/, '/index.html');
    const file = join(pageDir, name);
    if (!file.startsWith(pageDir) || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

function downloadSize() {
  let raw = 0;
  let compressed = 0;
  for (const name of readdirSync(pageDir)) {
    const bytes = readFileSync(join(pageDir, name));
    raw += bytes.length;
    compressed += gzipSync(bytes).length;
  }
  return { raw, compressed };
}

// The slots on screen by index: the level their label shows and their centre in canvas pixels.
function slotsOf(tree) {
  const byPath = new Map();
  for (const node of tree) {
    if (!node.active) continue;
    const at = node.path.indexOf('/Slot#');
    if (at < 0) continue;
    const end = node.path.indexOf('/', at + 1);
    const slotPath = end < 0 ? node.path : node.path.slice(0, end);
    const slot = byPath.get(slotPath) ?? { label: '' };
    if (node.path === slotPath) {
      slot.x = node.rect[0] + node.rect[2] / 2;
      slot.y = node.rect[1] + node.rect[3] / 2;
    } else if (node.name === 'StateText') {
      slot.label = node.text ?? '';
    }
    byPath.set(slotPath, slot);
  }
  const slots = new Map();
  for (const [path, slot] of byPath) slots.set(Number(path.slice(path.lastIndexOf('#') + 1)), slot);
  return slots;
}

async function treeOf(page) {
  const text = await page.evaluate(() => {
    try {
      return Module.FS.readFile('/tmp/ui-tree.json', { encoding: 'utf8' });
    } catch {
      return '[]';
    }
  });
  return JSON.parse(text);
}

async function waitFor(page, what, check) {
  const deadline = Date.now() + kPatienceMs;
  for (;;) {
    const tree = await treeOf(page);
    const found = check(tree);
    if (found) return found;
    assert.ok(Date.now() < deadline, `the page never showed ${what}`);
    await page.waitForTimeout(kPollMs);
  }
}

const boardShown = (tree) => {
  const slots = slotsOf(tree);
  return slots.size === kSlots ? slots : null;
};
const goldOf = (tree) => Number(tree.find((node) => node.name === 'goldCountText' && node.active)?.text ?? NaN);

// Window (canvas) pixels to the page's own coordinates, through the canvas's CSS scaling.
async function toPage(page, slot) {
  const box = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const rect = canvas.getBoundingClientRect();
    return { left: rect.left, top: rect.top, scale: rect.width / canvas.width };
  });
  return { x: box.left + slot.x * box.scale, y: box.top + slot.y * box.scale };
}

const slotPanelOpen = (tree) => tree.some((node) => node.active && /\/SlotUI\/mainRoot$/.test(node.path));

test('the page plays, merges through the page, keeps the game over a reload and answers touch', async () => {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/?uitree&lang=${language}`;
  const browser = await chromium.launch({
    executablePath: process.env.ROVANE_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  try {
    const page = await browser.newPage({ viewport: kViewport, hasTouch: true });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(url);
    await page.waitForFunction(() => Module.rovaneFrames > 0, null, { timeout: kPatienceMs });
    const firstFrameMs = await page.evaluate(() => Module.rovaneFirstFrameMs);
    // A first visit: the privacy consent is asked before the game can be played, and agreed to.
    const agree = await waitFor(page, 'the consent panel', (tree) =>
      tree.find((node) => node.active && node.name === 'privacyOkBtn'));
    const agreeAt = await toPage(page, { x: agree.rect[0] + agree.rect[2] / 2, y: agree.rect[1] + agree.rect[3] / 2 });
    await page.mouse.click(agreeAt.x, agreeAt.y);
    await waitFor(page, 'the consent panel closed', (tree) =>
      !tree.some((node) => node.active && node.name === 'privacyOkBtn'));
    await waitFor(page, 'the board', boardShown);

    const framesBefore = await page.evaluate(() => Module.rovaneFrames);
    const playStart = Date.now();
    await page.waitForTimeout(kPlaySeconds * 1000);
    const fps = ((await page.evaluate(() => Module.rovaneFrames)) - framesBefore) / ((Date.now() - playStart) / 1000);

    const slots = boardShown(await treeOf(page));
    const pieces = [...slots].filter(([, slot]) => slot.label !== '');
    const pair = pieces.flatMap(([a, sa]) => pieces.filter(([b, sb]) => b > a && sb.label === sa.label).map(([b]) => [a, b]))[0];
    assert.ok(pair, `no two equal pieces after ${kPlaySeconds} s: ${pieces.map(([i, s]) => `${i}:${s.label}`).join(' ')}`);
    const [into, from] = pair;
    const merged = String(Number(slots.get(into).label) + 1);
    const start = await toPage(page, slots.get(from));
    const end = await toPage(page, slots.get(into));
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    await page.mouse.move(end.x, end.y, { steps: 10 });
    await page.mouse.up();
    await waitFor(page, `level ${merged} in slot ${into}`, (tree) => boardShown(tree)?.get(into).label === merged);

    // The tab hidden, as when the player switches away: the game saves and the store is copied to
    // IndexedDB; the reload comes once that copy has finished.
    const gold = goldOf(await treeOf(page));
    assert.ok(gold > 0, 'gold was earned while playing');
    const syncs = await page.evaluate(() => Module.rovaneStoreSyncs ?? 0);
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.waitForFunction((before) => (Module.rovaneStoreSyncs ?? 0) > before, syncs, { timeout: kPatienceMs });
    await page.reload();
    const after = await waitFor(page, 'the board after the reload', (tree) => {
      const board = boardShown(tree);
      return board && board.get(into).label !== '' ? { board, gold: goldOf(tree) } : null;
    });
    assert.equal(after.board.get(into).label, merged, 'the merged piece is kept');
    assert.ok(after.gold >= gold, `the gold is kept: ${after.gold} after the reload, ${gold} before`);
    await page.screenshot({ path: shot });

    // A finger's tap on the merged piece's slot opens its panel, as a click does.
    assert.ok(!slotPanelOpen(await treeOf(page)), "the slot's panel is closed before the tap");
    const tapAt = await toPage(page, after.board.get(into));
    await page.touchscreen.tap(tapAt.x, tapAt.y);
    await waitFor(page, "the slot's panel after a tap", slotPanelOpen);
    assert.deepEqual(errors, []);

    const size = downloadSize();
    console.log(`web page: ${(size.raw / 1e6).toFixed(2)} MB, ${(size.compressed / 1e6).toFixed(2)} MB gzipped; ` +
                `first frame ${firstFrameMs.toFixed(0)} ms after opening; ${fps.toFixed(1)} frames a second playing`);
  } finally {
    await browser.close();
    server.close();
  }
});
