// The browser build in a real browser: the page is served from this machine, opened in headless
// Chromium, the privacy consent agreed to, played for half a minute, one piece is dragged onto its
// equal through the page, after a reload the gold and the merged piece are still there, and a touch
// tap opens a slot's panel. On emulated phones (pixel ratios 1 to 3, touch only, the autoplay
// policy on) the picture covers the canvas at device pixels, a tap on a drawn button presses it and
// the tap starts the sound. Prints the download size, the time to the first frame and the frames
// per second.
//
//   node --test tests/web/page.test.mjs      (ROVANE_WEB_PAGE: the page folder, default build/web;
//                                             ROVANE_PLAYWRIGHT: the folder holding playwright-core;
//                                             ROVANE_WEB_SHOT: where the page's screenshot goes,
//                                             the phones' screenshots beside it;
//                                             ROVANE_WEB_LANG: the language played, default English)
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createReadStream, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { dirname, extname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { gzipSync, inflateSync } from 'node:zlib';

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

// Evaluates in the page through the DevTools protocol. Playwright's own evaluate counts as a user
// gesture, which would let the page's audio start before any tap and hide what a touch-only player
// meets; this does not.
async function probeOf(page) {
  const session = await page.context().newCDPSession(page);
  return async (expression) => {
    const { result, exceptionDetails } = await session.send('Runtime.evaluate',
      { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  };
}

async function treeOf(probe) {
  return JSON.parse(await probe(`(() => {
    try {
      return Module.FS.readFile('/tmp/ui-tree.json', { encoding: 'utf8' });
    } catch {
      return '[]';
    }
  })()`));
}

async function until(what, check) {
  const deadline = Date.now() + kPatienceMs;
  for (;;) {
    const found = await check();
    if (found) return found;
    assert.ok(Date.now() < deadline, `the page never showed ${what}`);
    await new Promise((done) => setTimeout(done, kPollMs));
  }
}

const waitFor = (probe, what, check) => until(what, async () => check(await treeOf(probe)));
const firstFrame = (probe) => until('a first frame', () => probe('typeof Module === "object" && Module.rovaneFrames > 0'));

const boardShown = (tree) => {
  const slots = slotsOf(tree);
  return slots.size === kSlots ? slots : null;
};
const goldOf = (tree) => Number(tree.find((node) => node.name === 'goldCountText' && node.active)?.text ?? NaN);

// The canvas: its place on the page in CSS pixels and its own size in pixels.
const canvasOf = (probe) => probe(`(() => {
  const canvas = document.getElementById('canvas');
  const rect = canvas.getBoundingClientRect();
  return { left: rect.left, top: rect.top, width: rect.width, height: rect.height,
           pixelWidth: canvas.width, pixelHeight: canvas.height };
})()`);

// Window (canvas) pixels to the page's own coordinates, through the canvas's CSS scaling.
async function toPage(probe, point) {
  const box = await canvasOf(probe);
  const scale = box.width / box.pixelWidth;
  return { x: box.left + point.x * scale, y: box.top + point.y * scale };
}

const centreOf = (node) => ({ x: node.rect[0] + node.rect[2] / 2, y: node.rect[1] + node.rect[3] / 2 });
const shownNamed = (name) => (tree) => tree.find((node) => node.active && node.name === name);

// The pixels of a PNG screenshot (8-bit RGB or RGBA, as Chromium writes them).
function decodePng(bytes) {
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const chunk = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = chunk.readUInt32BE(0);
      height = chunk.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[chunk[9]];
      assert.ok(chunk[8] === 8 && channels && chunk[12] === 0, 'an 8-bit, non-interlaced RGB(A) screenshot');
    } else if (type === 'IDAT') {
      data.push(chunk);
    }
    at += 12 + length;
  }
  const packed = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = packed[y * (stride + 1)];
    const line = packed.subarray(y * (stride + 1) + 1);
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      pixels[y * stride + x] = (line[x] + [0, a, b, (a + b) >> 1, paeth][filter]) & 255;
    }
  }
  return { width, height, colourAt: (x, y) => [...pixels.subarray((y * width + x) * channels, (y * width + x) * channels + 3)] };
}

// The distinct colours (to 4 bits a channel) in a rectangle of the picture, every other pixel.
function coloursIn(picture, left, top, width, height) {
  const seen = new Set();
  for (let y = Math.floor(top); y < top + height; y += 2) {
    for (let x = Math.floor(left); x < left + width; x += 2) seen.add(picture.colourAt(x, y).map((v) => v >> 4).join());
  }
  return seen.size;
}

const slotPanelOpen = (tree) => tree.some((node) => node.active && /\/SlotUI\/mainRoot$/.test(node.path));

// A browser as a phone's: WebGL drawn in software, and audio only after a user activation.
const kChromium = process.env.ROVANE_CHROMIUM ?? '/usr/bin/chromium';
const kBrowserArgs = ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                      '--autoplay-policy=document-user-activation-required'];
const launch = () => chromium.launch({ executablePath: kChromium, args: kBrowserArgs });

// A browser process of the test's own on a profile folder, so that it can be killed as a crash
// would and started again on the same storage.
async function ownBrowser(profile) {
  const child = spawn(kChromium, ['--headless=new', ...kBrowserArgs, `--user-data-dir=${profile}`, '--remote-debugging-port=0',
                                  '--no-first-run', '--no-default-browser-check', 'about:blank'],
                      { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  const endpoint = await new Promise((found, failed) => {
    let said = '';
    child.stderr.on('data', (chunk) => {
      said += chunk;
      const match = /DevTools listening on (ws:\S+)/.exec(said);
      if (match) found(match[1]);
    });
    child.on('exit', () => failed(new Error(`chromium stopped: ${said}`)));
  });
  child.stderr.resume();
  const browser = await chromium.connectOverCDP(endpoint);
  const context = browser.contexts()[0];
  const page = context.pages()[0] ?? await context.newPage();
  await page.setViewportSize({ width: 360, height: 640 });
  const gone = new Promise((done) => child.on('exit', done));
  // The whole process group, renderers and all, as the system does to a crashed browser.
  const kill = () => {
    if (child.exitCode === null && child.signalCode === null) process.kill(-child.pid, 'SIGKILL');
  };
  // As the player quits it: the browser shuts down in its own way.
  const quit = async () => (await browser.newBrowserCDPSession()).send('Browser.close');
  return { page, kill, quit, gone };
}

test('the page plays, merges through the page, keeps the game over a reload and answers touch', async () => {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/?uitree&lang=${language}`;
  const browser = await launch();
  try {
    const page = await browser.newPage({ viewport: kViewport, hasTouch: true });
    const probe = await probeOf(page);
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(url);
    await firstFrame(probe);
    const firstFrameMs = await probe('Module.rovaneFirstFrameMs');
    // A first visit: the privacy consent is asked before the game can be played, and agreed to.
    const agree = await waitFor(probe, 'the consent panel', shownNamed('privacyOkBtn'));
    const agreeAt = await toPage(probe, centreOf(agree));
    await page.mouse.click(agreeAt.x, agreeAt.y);
    await waitFor(probe, 'the consent panel closed', (tree) => !shownNamed('privacyOkBtn')(tree));
    await waitFor(probe, 'the board', boardShown);

    const framesBefore = await probe('Module.rovaneFrames');
    const playStart = Date.now();
    await page.waitForTimeout(kPlaySeconds * 1000);
    const fps = ((await probe('Module.rovaneFrames')) - framesBefore) / ((Date.now() - playStart) / 1000);

    const slots = boardShown(await treeOf(probe));
    const pieces = [...slots].filter(([, slot]) => slot.label !== '');
    const pair = pieces.flatMap(([a, sa]) => pieces.filter(([b, sb]) => b > a && sb.label === sa.label).map(([b]) => [a, b]))[0];
    assert.ok(pair, `no two equal pieces after ${kPlaySeconds} s: ${pieces.map(([i, s]) => `${i}:${s.label}`).join(' ')}`);
    const [into, from] = pair;
    const merged = String(Number(slots.get(into).label) + 1);
    const start = await toPage(probe, slots.get(from));
    const end = await toPage(probe, slots.get(into));
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    await page.mouse.move(end.x, end.y, { steps: 10 });
    await page.mouse.up();
    await waitFor(probe, `level ${merged} in slot ${into}`, (tree) => boardShown(tree)?.get(into).label === merged);

    // The tab hidden, as when the player switches away: the game saves and the store is copied to
    // IndexedDB; the reload comes once that copy has finished.
    const gold = goldOf(await treeOf(probe));
    assert.ok(gold > 0, 'gold was earned while playing');
    const syncs = await probe('Module.rovaneStoreSyncs ?? 0');
    await probe(`(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    })()`);
    await until('the store copied to IndexedDB', async () => (await probe('Module.rovaneStoreSyncs ?? 0')) > syncs);
    await page.reload();
    const after = await waitFor(probe, 'the board after the reload', (tree) => {
      const board = boardShown(tree);
      return board && board.get(into).label !== '' ? { board, gold: goldOf(tree) } : null;
    });
    assert.equal(after.board.get(into).label, merged, 'the merged piece is kept');
    assert.ok(after.gold >= gold, `the gold is kept: ${after.gold} after the reload, ${gold} before`);
    await page.screenshot({ path: shot });

    // A finger's tap on the merged piece's slot opens its panel, as a click does.
    assert.ok(!slotPanelOpen(await treeOf(probe)), "the slot's panel is closed before the tap");
    const tapAt = await toPage(probe, after.board.get(into));
    await page.touchscreen.tap(tapAt.x, tapAt.y);
    await waitFor(probe, "the slot's panel after a tap", slotPanelOpen);
    assert.deepEqual(errors, []);

    const size = downloadSize();
    console.log(`web page: ${(size.raw / 1e6).toFixed(2)} MB, ${(size.compressed / 1e6).toFixed(2)} MB gzipped; ` +
                `first frame ${firstFrameMs.toFixed(0)} ms after opening; ${fps.toFixed(1)} frames a second playing`);
  } finally {
    await browser.close();
    server.close();
  }
});

// Phones held upright, touch only. The canvas fills the viewport unless that is wider than 9:16 or
// taller than 9:21 (360x900 is), and holds CSS size times the pixel ratio in pixels.
const kPhones = [
  { width: 360, height: 640, ratio: 1 },
  { width: 360, height: 900, ratio: 2 },
  { width: 360, height: 640, ratio: 3 },
  { width: 412, height: 915, ratio: 2.625 },
];
// The game's background colour, which the bars beside a letterboxed canvas show.
const kBackground = [0x1f, 0x1a, 0x24];
// Fewer colours than this in a quarter of the canvas: nothing is drawn there.
const kDrawnColours = 8;
const kRestingTouchMs = 300;

test('on phones the picture is sharp and whole, the first touch starts the sound and a tap presses a drawn button', async () => {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/?uitree&lang=${language}`;
  const browser = await launch();
  try {
    for (const phone of kPhones) {
      const name = `${phone.width}x${phone.height}@${phone.ratio}`;
      const context = await browser.newContext({
        viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.ratio, isMobile: true, hasTouch: true,
      });
      const page = await context.newPage();
      const probe = await probeOf(page);
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(url);
      await firstFrame(probe);
      // The first touch rests a moment before it lifts, as a finger does: only its end is a user
      // activation, the moment the sound may start.
      const audio = () => probe('Module.SDL2?.audioContext?.state');
      assert.equal(await until(`the audio on ${name}`, audio), 'suspended', `${name}: no sound before a touch`);
      const session = await context.newCDPSession(page);
      const touch = (type) => session.send('Input.dispatchTouchEvent',
        { type, touchPoints: type === 'touchEnd' ? [] : [{ x: phone.width / 2, y: phone.height / 2 }] });
      await touch('touchStart');
      await page.waitForTimeout(kRestingTouchMs);
      await touch('touchEnd');
      await until(`the sound after the first touch on ${name}`, async () => (await audio()) === 'running');
      const agree = await waitFor(probe, `the consent panel on ${name}`, shownNamed('privacyOkBtn'));

      const canvas = await canvasOf(probe);
      const width = Math.min(phone.width, phone.height * 9 / 16);
      const height = Math.min(phone.height, width * 21 / 9);
      const near = (a, b) => Math.abs(a - b) <= 1;
      assert.ok(near(canvas.width, width) && near(canvas.height, height) &&
                near(canvas.left, (phone.width - width) / 2) && near(canvas.top, (phone.height - height) / 2),
                `${name}: the canvas is ${JSON.stringify(canvas)}`);
      assert.deepEqual([canvas.pixelWidth, canvas.pixelHeight],
                       [Math.floor(canvas.width * phone.ratio), Math.floor(canvas.height * phone.ratio)],
                       `${name}: the canvas holds device pixels`);
      const tree = await treeOf(probe);
      const screen = tree.find((node) => node.active && /\/Canvas$/.test(node.path));
      assert.deepEqual(screen.rect.slice(2).map(Math.round), [canvas.pixelWidth, canvas.pixelHeight],
                       `${name}: the game lays out the canvas's own pixels`);

      // Every quarter of the canvas shows the game (the consent over the board), the bars its colour.
      const shots = [];
      const look = async (what) => {
        const file = join(dirname(shot), `phone-${name}-${what}.png`);
        const picture = decodePng(await page.screenshot({ path: file }));
        shots.push(file);
        const [left, top] = [canvas.left * phone.ratio, canvas.top * phone.ratio];
        const [w, h] = [canvas.width * phone.ratio / 2, canvas.height * phone.ratio / 2];
        for (const [x, y] of [[0, 0], [1, 0], [0, 1], [1, 1]]) {
          const colours = coloursIn(picture, left + x * w, top + y * h, w - 1, h - 1);
          assert.ok(colours >= kDrawnColours, `${name}, ${what}: ${colours} colours in the quarter at ${x},${y}`);
        }
        if (top >= 2) assert.deepEqual(picture.colourAt(1, 1), kBackground, `${name}: the bar's colour`);
      };
      await look('consent');

      const agreeAt = await toPage(probe, centreOf(agree));
      await page.touchscreen.tap(agreeAt.x, agreeAt.y);
      await waitFor(probe, `the consent closed by a tap on ${name}`, (tree) => !shownNamed('privacyOkBtn')(tree));
      await waitFor(probe, `the board on ${name}`, boardShown);
      await look('board');

      const upgrade = await waitFor(probe, `the upgrade button on ${name}`, shownNamed('upgradeBtn'));
      const upgradeAt = await toPage(probe, centreOf(upgrade));
      await page.touchscreen.tap(upgradeAt.x, upgradeAt.y);
      await waitFor(probe, `the upgrade panel on ${name}`, (tree) => tree.some((node) => node.active && /\/UpgradeUI\/mainRoot$/.test(node.path)));
      await look('panel');
      assert.deepEqual(errors, [], name);
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
});

// The shown amount of a currency: the game's text form of it (50.00, 1.5K), as a number.
function amountOf(tree, name) {
  const text = shownNamed(name)(tree)?.text ?? '';
  const match = /^(-?[\d.]+)([KMBT]?)/.exec(text);
  assert.ok(match, `${name} shows "${text}"`);
  return Number(match[1]) * 1000 ** ' KMBT'.indexOf(match[2] || ' ');
}

// What may be lost of play when the page goes: what the game earns in this many seconds.
const kUnsavedSeconds = 2;
const kAfterPurchaseMs = 2000;

// One player's visit that ends `how`, 2 s after a purchase (a lucky box, bought with the starting
// diamonds); the next visit finds the purchase, and the gold but what this many seconds earn.
async function lostSeconds(url, how) {
  const profile = mkdtempSync(join(tmpdir(), 'rovane-web-'));
  let own = await ownBrowser(profile);
  try {
    let probe = await probeOf(own.page);
    const click = async (node) => {
      const at = await toPage(probe, centreOf(node));
      await own.page.mouse.click(at.x, at.y);
    };
    await own.page.goto(url);
    await click(await waitFor(probe, `the consent (${how})`, shownNamed('privacyOkBtn')));
    await waitFor(probe, `the board (${how})`, boardShown);
    const diamonds = amountOf(await treeOf(probe), 'diamondCountText');
    await click(await waitFor(probe, `the lucky box button (${how})`, shownNamed('boxBtn')));
    const box = await waitFor(probe, `the first lucky box (${how})`, (tree) =>
      tree.find((node) => node.active && /\/boxSlot1\/.*btn$/.test(node.path)));
    await click(box);
    const paid = await waitFor(probe, `the box paid for (${how})`, (tree) => {
      const left = amountOf(tree, 'diamondCountText');
      return left < diamonds ? { left } : null;
    });
    await own.page.waitForTimeout(kAfterPurchaseMs);
    const before = await treeOf(probe);
    const gold = amountOf(before, 'goldCountText');
    const rate = amountOf(before, 'totalOutputSpeedText');
    assert.ok(rate > 0, `gold is earned (${how})`);
    if (how === 'reload') {
      await own.page.reload();
    } else {
      if (how === 'close') {
        await own.page.close({ runBeforeUnload: true });
        await own.quit();
      } else {
        own.kill();
      }
      await own.gone;
      own = await ownBrowser(profile);
      probe = await probeOf(own.page);
      await own.page.goto(url);
    }
    await waitFor(probe, `the board after the ${how}`, boardShown);
    const after = await treeOf(probe);
    assert.equal(amountOf(after, 'diamondCountText'), paid.left, `the purchase is kept over the ${how}`);
    return (gold - amountOf(after, 'goldCountText')) / rate;
  } finally {
    own.kill();
    await own.gone;
    rmSync(profile, { recursive: true, force: true });
  }
}

test('a reload, a closed browser and a killed one lose no purchase and at most two seconds of gold', async () => {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/?uitree&lang=${language}`;
  try {
    const ways = ['reload', 'close', 'kill'];
    const lost = await Promise.all(ways.map((how) => lostSeconds(url, how)));
    console.log(`lost play: ${ways.map((how, i) => `${how} ${lost[i].toFixed(1)} s`).join(', ')}`);
    for (const [i, how] of ways.entries()) assert.ok(lost[i] <= kUnsavedSeconds, `${how} lost ${lost[i].toFixed(1)} s of gold`);
  } finally {
    server.close();
  }
});
