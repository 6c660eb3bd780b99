// What the tests of the window's page share, over browser.mjs: one server and one browser for the
// test file, a page opened at an address (its errors fail the test), the menus run as a user runs
// them, the canvas's and a PNG's pixels, and the desktop's quillon-trace to compare with.
// QUILLON_TRACE names the native quillon-trace (default build-release/bin/quillon-trace).

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after } from 'node:test';

import { root, site, useBrowser } from './browser.mjs';

export { command } from './browser.mjs';
export { site };
const trace = path.resolve(root, process.env.QUILLON_TRACE ?? 'build-release/bin/quillon-trace');
export const scratch = mkdtempSync(path.join(tmpdir(), 'quillon-page-'));

const pages = useBrowser();
after(() => rmSync(scratch, { recursive: true, force: true }));

// A page of the site at query (options: playwright's context options), downloads allowed.
export const open = (query = '', options = {}) => pages.open(query, { acceptDownloads: true, ...options });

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

