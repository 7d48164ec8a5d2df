// The browser build in a real browser: the page is served from this machine, opened in headless
// Chromium, the privacy consent agreed to, played for half a minute, one piece is dragged onto its
// equal through the page, after a reload (the logo, then the game, no splash movie) the gold and
// the merged piece are still there, and a touch tap opens a slot's panel. On emulated phones (pixel
// ratios 1 to 3, touch only, the autoplay policy on) the picture covers the canvas at device
// pixels, a tap on a drawn button presses it and the tap starts the sound. On a phone the gift code
// is typed into the page's own field over the drawn one and sent with Enter, the export is
// downloaded, a picked file is imported (a damaged one refused) and the page starts again on it.
// Prints the download size, the time to the first frame and the frames per second.
//
//   node --test tests/web/page.test.mjs      (ROVANE_WEB_PAGE: the page folder, default build/web;
//                                             ROVANE_PLAYWRIGHT: the folder holding playwright-core;
//                                             ROVANE_WEB_SHOT: where the page's screenshot goes,
//                                             the phones' screenshots beside it;
//                                             ROVANE_WEB_LANG: the language played, default English)
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { dirname, extname, join, resolve } from 'node:path';
import { test } from 'node:test';
import { inflateSync } from 'node:zlib';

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
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};
const kEncodings = [['br', '.br'], ['gzip', '.gz']];

// The page as scripts/web-serve serves it: each file as its compressed copy where the browser takes
// one, the versioned game files kept, the page checked each visit. `nextVersion` stands for a newer
// build: its service worker keeps the files under another version. `sent` counts what went out.
function serve({ port = 0, nextVersion = '' } = {}) {
  const sent = { bytes: 0, encodings: new Set() };
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://page');
    const name = url.pathname.replace(/^\/$/, '/index.html');
    const file = join(pageDir, name);
    if (!file.startsWith(pageDir) || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    const accepted = request.headers['accept-encoding'] ?? '';
    let packed = kEncodings.find(([encoding, suffix]) => accepted.includes(encoding) && existsSync(file + suffix));
    let body = readFileSync(packed ? file + packed[1] : file);
    if (name === '/sw.js' && nextVersion) {
      body = Buffer.from(readFileSync(file, 'utf8').replace(/'rovane-[0-9a-f]+/, `$&${nextVersion}`));
      packed = undefined;
    }
    const headers = {
      'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream', 'Content-Length': body.length,
      'Cache-Control': url.searchParams.has('v') ? 'public, max-age=31536000, immutable' : 'no-cache',
    };
    if (packed) headers['Content-Encoding'] = packed[0];
    sent.bytes += body.length;
    sent.encodings.add(packed?.[0] ?? 'identity');
    response.writeHead(200, headers).end(body);
  });
  server.sent = sent;
  // Gone at once, the browser's open connections with it, as a server that stops.
  server.stop = () => new Promise((done) => {
    server.close(done);
    server.closeAllConnections();
  });
  return new Promise((done) => server.listen(port, '127.0.0.1', () => done(server)));
}

// The page's files as they lie (raw) and as they travel (their gzip and brotli copies; a file
// without one travels as it is).
function sizeTable() {
  const rows = readdirSync(pageDir).filter((name) => !/\.(gz|br)$/.test(name)).sort().map((name) => {
    const file = join(pageDir, name);
    const size = (path) => (existsSync(path) ? statSync(path).size : statSync(file).size);
    return { name, raw: statSync(file).size, gzip: size(`${file}.gz`), brotli: size(`${file}.br`) };
  });
  const sum = (key) => rows.reduce((total, row) => total + row[key], 0);
  rows.push({ name: 'all', raw: sum('raw'), gzip: sum('gzip'), brotli: sum('brotli') });
  const kb = (bytes) => `${(bytes / 1e3).toFixed(1)} kB`.padStart(11);
  return ['file                       raw        gzip      brotli',
          ...rows.map((row) => `${row.name.padEnd(21)}${kb(row.raw)}${kb(row.gzip)}${kb(row.brotli)}`)].join('\n');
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
  return { browser, page, kill, quit, gone };
}

test('the page plays, merges through the page, keeps the game over a reload and answers touch', async () => {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/?uitree&lang=${language}`;
  const browser = await launch();
  try {
    const page = await browser.newPage({ viewport: kViewport, hasTouch: true, permissions: ['clipboard-read', 'clipboard-write'] });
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
    // A returning visit goes from the logo to the game: the splash movie is the first visit's.
    let splashShown = false;
    const after = await waitFor(probe, 'the board after the reload', (tree) => {
      splashShown ||= Boolean(shownNamed('splashImage')(tree));
      const board = boardShown(tree);
      return board && board.get(into).label !== '' ? { board, gold: goldOf(tree) } : null;
    });
    assert.ok(!splashShown, 'no splash movie after the reload');
    assert.equal(after.board.get(into).label, merged, 'the merged piece is kept');
    assert.ok(after.gold >= gold, `the gold is kept: ${after.gold} after the reload, ${gold} before`);
    await page.screenshot({ path: shot });

    // A finger's tap on the merged piece's slot opens its panel, as a click does.
    assert.ok(!slotPanelOpen(await treeOf(probe)), "the slot's panel is closed before the tap");
    const tapAt = await toPage(probe, after.board.get(into));
    await page.touchscreen.tap(tapAt.x, tapAt.y);
    await waitFor(probe, "the slot's panel after a tap", slotPanelOpen);

    // The profile's export reaches the system's clipboard, where the player can paste it elsewhere
    // (Chromium lets the page in front write it; the test's browser asks for the grant).
    await page.keyboard.press('Escape');
    await waitFor(probe, "the slot's panel closed", (tree) => !slotPanelOpen(tree));
    for (const button of ['settingBtn', 'exportBtn']) {
      const at = await toPage(probe, centreOf(await waitFor(probe, button, shownNamed(button))));
      await page.mouse.click(at.x, at.y);
    }
    await waitFor(probe, 'the exported code', (tree) => shownNamed('codeText')(tree)?.text);
    const copied = await until('the code in the clipboard', () => probe('navigator.clipboard.readText()'));
    assert.match(copied, /^rovane-profile:/, 'the clipboard holds the profile code');
    assert.deepEqual(errors, []);

    console.log(`web page: first frame ${firstFrameMs.toFixed(0)} ms after opening; ${fps.toFixed(1)} frames a second playing`);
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

// The gift-code service the game's settings name: the page's settings file gets this host before
// the game reads it, and the test's browser answers its requests.
const kGiftHost = 'https://gift.rovane.test';
const kGiftCode = 'ROVANE2026';
const kGiftGold = 100;
function giftServiceIn(context, posted) {
  return Promise.all([
    context.addInitScript((host) => {
      let module;
      Object.defineProperty(window, 'Module', {
        configurable: true,
        get: () => module,
        set: (value) => {
          if (value !== module && value.onRuntimeInitialized) {
            const started = value.onRuntimeInitialized;
            value.onRuntimeInitialized = function () {
              const file = '/assets/config/settings.toml';
              const settings = value.FS.readFile(file, { encoding: 'utf8' });
              value.FS.writeFile(file, settings.replace(/^host = ""$/m, `host = "${host}"`));
              started.call(this);
            };
          }
          module = value;
        },
      });
    }, kGiftHost),
    context.route(`${kGiftHost}/**`, (route) => {
      posted.push(route.request().postData());
      route.fulfill({
        status: 200, headers: { 'Access-Control-Allow-Origin': '*' }, contentType: 'application/json',
        body: JSON.stringify({ content_obj: [{ name: '金币', number: kGiftGold }], error: 0, success: true }),
      });
    }),
  ]);
}

// The page's own text field, where it is on the page and whether it has the focus.
const pageFieldOf = (probe) => probe(`(() => {
  const field = document.getElementById('rovane-field');
  if (!field) return null;
  const rect = field.getBoundingClientRect();
  return { left: rect.left, top: rect.top, width: rect.width, height: rect.height, value: field.value,
           focused: document.activeElement === field };
})()`);

test('on a phone a gift code is typed into the page\'s own field, the export downloads and a picked file is imported', async () => {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/?uitree&lang=${language}`;
  const browser = await launch();
  try {
    const phone = { width: 360, height: 640, ratio: 3 };
    const context = await browser.newContext({
      viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.ratio, isMobile: true, hasTouch: true,
      serviceWorkers: 'block', acceptDownloads: true,
    });
    const posted = [];
    await giftServiceIn(context, posted);
    const page = await context.newPage();
    const probe = await probeOf(page);
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(url);
    await firstFrame(probe);
    // What a finger can press: the widget (by name, or by a pattern of its path) is on top where it
    // is drawn.
    const tap = async (name) => {
      const named = (n) => (typeof name === 'string' ? n.name === name : name.test(n.path));
      const node = await waitFor(probe, `${name} to press`, (tree) => tree.find((n) => n.active && named(n) && n.top === n.path));
      const at = await toPage(probe, centreOf(node));
      await page.touchscreen.tap(at.x, at.y);
      return node;
    };
    await tap('privacyOkBtn');
    await waitFor(probe, 'the board', boardShown);

    // A tap on the drawn field puts the page's own field exactly over it, with the focus (the
    // phone's keyboard); what is typed there is the game's, and Enter sends it.
    await tap('settingBtn');
    await tap('giftCodeBtn');
    await tap('inputField');
    // The page's field, focused, within a CSS pixel of the drawn one, wherever the canvas is.
    const fieldOver = (what) => until(what, async () => {
      const [field, drawn] = [await pageFieldOf(probe), shownNamed('inputField')(await treeOf(probe))];
      if (!field?.focused || !drawn) return null;
      const corner = await toPage(probe, { x: drawn.rect[0], y: drawn.rect[1] });
      const far = await toPage(probe, { x: drawn.rect[0] + drawn.rect[2], y: drawn.rect[1] + drawn.rect[3] });
      const near = (a, b) => Math.abs(a - b) <= 1;
      return near(field.left, corner.x) && near(field.top, corner.y) && near(field.left + field.width, far.x) &&
             near(field.top + field.height, far.y);
    });
    await fieldOver('the page\'s field over the gift-code field');
    await page.keyboard.type(` ${kGiftCode} `);
    await page.keyboard.press('Backspace');
    await waitFor(probe, 'the typed code in the game\'s field', (tree) => shownNamed('inputField')(tree)?.text === ` ${kGiftCode}`);
    await page.screenshot({ path: join(dirname(shot), `phone-giftcode-${language}.png`) });
    // The window changes (a taller phone: the canvas between bars, laid out anew): the page's
    // field follows.
    await page.setViewportSize({ width: phone.width, height: 900 });
    await fieldOver('the page\'s field over the gift-code field in a taller window');
    const gold = goldOf(await treeOf(probe));
    await page.keyboard.press('Enter');
    await until('the gift-code request', () => posted.length > 0);
    assert.equal(posted.length, 1);
    assert.match(posted[0], new RegExp(`(^|&)gift_code=${kGiftCode}&`), 'sent without the spaces');
    await waitFor(probe, 'the gift-code panel closed', (tree) => !shownNamed('inputField')(tree));
    assert.equal(await pageFieldOf(probe), null, 'the page\'s field goes with the panel');
    const paid = await waitFor(probe, 'the gift paid', (tree) => goldOf(tree) >= gold + kGiftGold);
    assert.ok(paid);

    // The export is downloaded as a file holding the profile code.
    const downloaded = page.waitForEvent('download');
    await tap('exportBtn');
    const download = await downloaded;
    const code = readFileSync(await download.path(), 'utf8');
    assert.equal(download.suggestedFilename(), 'rovane-profile.txt');
    assert.match(code, /^rovane-profile:1:\S+\n$/);
    const shown = await waitFor(probe, 'the exported code', (tree) => shownNamed('codeText')(tree)?.text);
    assert.ok(code.startsWith(shown.split('\n')[0]), 'the box shows the downloaded code');
    await page.screenshot({ path: join(dirname(shot), `phone-export-${language}.png`) });

    // Diamonds spent after the export (a lucky box), which the import will give back.
    const exported = amountOf(await treeOf(probe), 'diamondCountText');
    for (const panel of ['codeText', 'exportBtn']) {
      await page.keyboard.press('Escape');
      await waitFor(probe, `${panel} closed`, (tree) => !shownNamed(panel)(tree));
    }
    await tap('boxBtn');
    await tap(/\/boxSlot1\/.*btn$/);
    await waitFor(probe, 'the box paid for', (tree) => amountOf(tree, 'diamondCountText') < exported);
    // The opened box and the box panel, closed as a player leaves them.
    await until('the main screen again', async () => {
      const setting = shownNamed('settingBtn')(await treeOf(probe));
      if (setting.top === setting.path) return true;
      await page.keyboard.press('Escape');
      return false;
    });
    await tap('settingBtn');
    await tap('importBtn');

    // A picked file goes through the import's checks: a damaged one is refused and says why, and
    // the sound one waits for the player's confirmation.
    const pick = async (name, text) => {
      const chooser = page.waitForEvent('filechooser');
      await tap('importFileBtn');
      await (await chooser).setFiles({ name, mimeType: 'text/plain', buffer: Buffer.from(text) });
      return (await waitFor(probe, `the answer to ${name}`, shownNamed('contentText'))).text;
    };
    const middle = Math.floor(code.length / 2);
    const damaged = code.slice(0, middle) + (code[middle] === 'A' ? 'B' : 'A') + code.slice(middle + 1);
    assert.match(await pick('damaged.txt', damaged), /checksum does not match/);
    await tap('okButton');
    await waitFor(probe, 'the refusal closed', (tree) => !shownNamed('contentText')(tree));
    const asked = await pick('mine.txt', code);
    assert.doesNotMatch(asked, /checksum/);
    assert.ok(shownNamed('cancelButton')(await treeOf(probe)), `the player is asked to confirm: ${asked}`);
    // Confirmed, the page starts again on the imported profile.
    await tap('okButton');
    await page.waitForEvent('load');
    await firstFrame(probe);
    const restarted = await waitFor(probe, 'the imported profile played', (tree) => boardShown(tree) || shownNamed('privacyOkBtn')(tree));
    if (restarted.name === 'privacyOkBtn') await tap('privacyOkBtn');
    const imported = await waitFor(probe, 'the board after the import', (tree) => boardShown(tree) && tree);
    assert.equal(amountOf(imported, 'diamondCountText'), exported, 'the diamonds of the export');
    assert.deepEqual(errors, []);
    await context.close();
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
    // Gold moves in whole seconds of pay, and the next visit may pay one before it is read: a
    // second either way is the figure's grain.
    console.log(`lost play: ${ways.map((how, i) => `${how} ${lost[i].toFixed(1)} s`).join(', ')} (to a second)`);
    for (const [i, how] of ways.entries()) assert.ok(lost[i] <= kUnsavedSeconds, `${how} lost ${lost[i].toFixed(1)} s of gold`);
  } finally {
    server.close();
  }
});

// A phone's slow connection: 1.6 Mbit/s each way, 150 ms there and back.
const kSlowNetwork = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8 };

// From the start of the navigation to the game's first frame, in the first page of `context`, on
// `network` where given (the latest session's conditions are the ones that hold).
async function visit(context, url, network) {
  const page = context.pages()[0] ?? await context.newPage();
  const probe = await probeOf(page);
  const session = await context.newCDPSession(page);
  if (network) {
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', network);
  }
  await page.goto(url);
  await firstFrame(probe);
  return { page, probe, session, ms: await probe('Module.rovaneFirstFrameMs') };
}

test('the page installs as an app, plays with the server gone, offers a new version and closes with no network', async () => {
  let server = await serve();
  const port = server.address().port;
  const url = `http://127.0.0.1:${port}/?uitree&lang=${language}`;
  const profile = mkdtempSync(join(tmpdir(), 'rovane-web-'));
  const own = await ownBrowser(profile);
  const browser = await launch();
  try {
    // The first visit on a slow connection, in a browser of its own (nothing cached), and then again.
    const slow = await browser.newContext({ viewport: { width: 360, height: 640 } });
    const slowFirst = await visit(slow, url, kSlowNetwork);
    await until('the service worker in charge', () => slowFirst.probe('navigator.serviceWorker.controller !== null'));
    const slowRepeat = await visit(slow, url, kSlowNetwork);
    // No network at all (the game kept by this browser): the start-up box says so and quits, and the
    // page then says how to play again.
    {
      const { page, probe } = await visit(slow, url, { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
      const quit = await waitFor(probe, 'the box about the missing network', (tree) =>
        tree.find((node) => node.active && /\/MessageBox\/.*okButton$/.test(node.path)));
      const box = await treeOf(probe);
      console.log(`no network: the box says "${shownNamed('contentText')(box)?.text}" [${shownNamed('okText')(box)?.text}]`);
      const quitAt = await toPage(probe, centreOf(quit));
      await page.mouse.click(quitAt.x, quitAt.y);
      await until('the page telling how to play again', () => probe("getComputedStyle(document.getElementById('ended')).display !== 'none'"));
      const ended = await probe("document.getElementById('endedText').textContent");
      console.log(`no network, after the box: the page says "${ended}"`);
      assert.equal(ended, 'The game has closed. Reload the page to play again.');
    }
    await slow.close();

    const sentBefore = server.sent.bytes;
    const first = await visit(own.browser.contexts()[0], url);
    const { page, probe, session } = first;
    await waitFor(probe, 'the consent', shownNamed('privacyOkBtn'));
    const firstBytes = server.sent.bytes - sentBefore;
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    console.log(`installability errors: ${JSON.stringify(installabilityErrors)}`);
    assert.deepEqual(installabilityErrors, []);
    // Asked for; Chromium grants it to a site by the player's use of it, which a fresh profile lacks.
    const persisted = await until('the answer on persistent storage', () => probe(
      "typeof Module.rovaneStoragePersisted === 'boolean' ? String(Module.rovaneStoragePersisted) : null"));
    console.log(`persistent storage asked for: granted ${persisted}`);
    const cache = await until('the game kept by the service worker', () => probe(`(async () => {
      if (!navigator.serviceWorker.controller) return null;
      const names = await caches.keys();
      const kept = names.length === 1 ? await (await caches.open(names[0])).keys() : [];
      return kept.some((request) => request.url.includes('rovane.wasm?v=')) ? names[0] : null;
    })()`));
    const repeat = await visit(own.browser.contexts()[0], url);

    // The server gone: the page and the game come from the service worker.
    await server.stop();
    await page.reload();
    await firstFrame(probe);
    await waitFor(probe, 'the consent with the server gone', shownNamed('privacyOkBtn'));
    console.log('server stopped: the reload shows the game (consent asked) from the service worker');

    // A newer build on the server: the next visit offers it, and taking it plays it.
    server = await serve({ port, nextVersion: '-next' });
    await page.reload();
    await until('the new version offered', () => probe("getComputedStyle(document.getElementById('update')).display !== 'none'"));
    assert.equal(await probe("document.getElementById('updateText').textContent"), 'A new version is ready.');
    await page.click('#take');
    await until('the new version in charge', () => probe(`(async () => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === '${cache}-next' && typeof Module === 'object' && Module.rovaneFrames > 0;
    })()`));

    console.log(sizeTable());
    console.log(`first visit: ${(firstBytes / 1e6).toFixed(2)} MB sent (${[...server.sent.encodings].join(', ')}); ` +
                `first frame ${first.ms.toFixed(0)} ms, repeat ${repeat.ms.toFixed(0)} ms; ` +
                `at 1.6 Mbit/s ${slowFirst.ms.toFixed(0)} ms, repeat ${slowRepeat.ms.toFixed(0)} ms`);
  } finally {
    await browser.close();
    own.kill();
    await own.gone;
    rmSync(profile, { recursive: true, force: true });
    await server.stop();
  }
});
