// What the page's tests share: a server of the built site, Debian's chromium through
// playwright-core, a page opened at an address with its errors collected, the menus run as a
// user runs them, the canvas's and a PNG's pixels, and the desktop's quillon-trace to compare with.
//
// QUILLON_WEB_BUILD names the emscripten build (default build-web/, its site in site/),
// QUILLON_TRACE the native quillon-trace (default build-release/bin/quillon-trace). No browser is
// downloaded: playwright-core drives /usr/bin/chromium (QUILLON_CHROMIUM names another).

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { serve } from '../serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const trace = path.resolve(root, process.env.QUILLON_TRACE ?? 'build-release/bin/quillon-trace');
export const scratch = mkdtempSync(path.join(tmpdir(), 'quillon-page-'));

export const site = path.resolve(root, process.env.QUILLON_WEB_BUILD ?? 'build-web', 'site');
let server;
let browser;
let address;

before(async () => {
  server = await serve(site);
  address = `http://127.0.0.1:${server.address().port}/`;
  // Chromium's sandbox cannot start as root.
  const args = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
  browser = await chromium.launch({ executablePath: process.env.QUILLON_CHROMIUM ?? '/usr/bin/chromium', args });
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// A page opened at query, its errors collected; close() fails the test on any.
export async function open(query = '', options = {}) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, acceptDownloads: true, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  await page.goto(address + query);
  await page.waitForSelector('html[data-ready]');
  page.close = async () => {
    await context.close();
    assert.deepEqual(errors, [], 'no page or console error');
  };
  return page;
}

// Runs a menu's item as a user does: the menu's head (unless its list is open), then the item,
// a command, a check or a choice.
export async function command(page, menu, item) {
  const head = page.getByRole('menuitem', { name: menu, exact: true });
  if ((await head.getAttribute('aria-expanded')) !== 'true') await head.click();
  const named = (role) => page.getByRole(role, { name: item, exact: true });
  await named('menuitem').or(named('menuitemcheckbox')).or(named('menuitemradio')).click();
}

// The canvas's pixels once what the window last drew is on it.
export async function canvasPixels(page) {
  return page.evaluate(() => {
    window.quillon.present();
    const canvas = document.getElementById('MainGraph');
    const { data, width, height } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    return { data: Array.from(data), width, height };
  });
}

export async function decodePng(page, bytes) {
  return page.evaluate(async (base64) => {
    const blob = new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], { type: 'image/png' });
    const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const { data, width, height } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    return { data: Array.from(data), width, height };
  }, Buffer.from(bytes).toString('base64'));
}

export const frameOf = (page) => page.evaluate(() => [0, 1, 2, 3].map((i) => window.quillon.module._q_frame(i)));
export const stateOf = (page, which) => page.evaluate((w) => window.quillon.module._q_state(w), which);

export function traceArguments(start) {
  const args = ['--r0', start.r0 ?? 15, '--omfrac', start.omfrac ?? 0, '--spin', start.spin ?? 0,
    '--tdiv', start.tdiv ?? 100, '--steps', start.steps ?? 0];
  if (start.newton) args.push('--newton');
  return args.map(String);
}

export function queryOf(start) {
  const names = { r0: 'r0', omfrac: 'omfrac', spin: 'spin', tdiv: 'tdiv', newton: 'newton', steps: 'steps' };
  const pairs = Object.entries(start).filter(([name]) => name in names).map(([name, value]) =>
    `${name}=${value === true ? 1 : value}`);
  return pairs.length ? `?${pairs.join('&')}` : '';
}

export function native(args) {
  const run = spawnSync(trace, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
  assert.equal(run.error, undefined, `${trace} runs`);
  return run;
}

export function tracePicture(start) {
  return traceImage(traceArguments(start));
}

// quillon-trace's --image picture for these arguments, as PNG bytes.
export function traceImage(args) {
  const file = path.join(scratch, 'trace.png');
  const run = native([...args, '--image', file]);
  assert.equal(run.status, 0, run.stderr);
  return readFileSync(file);
}

// The pixels strictly inside the frame (picture coordinates) that differ, with a few named. The
// canvas shows the picture inside the view's one-pixel border: picture pixel (x, y) is canvas
// pixel (x + inset, y + inset).
export function differencesInside(frame, picture, canvas, inset) {
  const [left, top, right, bottom] = frame;
  const named = [];
  let count = 0;
  for (let y = top + 1; y < bottom; ++y) {
    for (let x = left + 1; x < right; ++x) {
      const p = (y * picture.width + x) * 4;
      const c = ((y + inset) * canvas.width + x + inset) * 4;
      for (let k = 0; k < 3; ++k) {
        if (picture.data[p + k] !== canvas.data[c + k]) {
          if (named.length < 5) named.push(`(${x}, ${y})`);
          ++count;
          break;
        }
      }
    }
  }
  return { count, named };
}

