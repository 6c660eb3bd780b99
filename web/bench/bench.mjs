// The page's speed in Debian's chromium beside the native build's, in the same run: 1 M
// integrator steps, a full redraw of 1 M points, a continuous-run tick at 1000 steps with 1 M
// points, and the time to the first picture. A benchmark, not a test: it prints its figures and
// the ratios and fails only when something does not run.
//   node web/bench/bench.mjs            (QUILLON_WEB_BUILD, default build-web; QUILLON_BENCH,
//                                        default build/bin/quillon-bench, the native benchmarks)

import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { serve } from '../serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webBuild = path.resolve(root, process.env.QUILLON_WEB_BUILD ?? 'build-web');
const nativeBench = path.resolve(root, process.env.QUILLON_BENCH ?? 'build/bin/quillon-bench');
const repetitions = 5;
const million = 1_000_000;
// The native benchmarks' precessing orbit (bench/bench_sim.cpp, bench_window.cpp).
const precessing = 'r0=15&omfrac=0.9&tdiv=1000';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Milliseconds per iteration of each native benchmark, medians of the repetitions.
function nativeTimes() {
  const run = spawnSync(nativeBench, ['--benchmark_filter=^(BM_DoOne|BM_Redraw1M|BM_Tick1000With1M)$',
    `--benchmark_repetitions=${repetitions}`, '--benchmark_report_aggregates_only=true', '--benchmark_format=json'],
  { encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, maxBuffer: 1 << 26 });
  if (run.status !== 0) throw new Error(`${nativeBench}: ${run.stderr}`);
  const toMs = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 };
  const times = {};
  for (const b of JSON.parse(run.stdout).benchmarks)
    if (b.aggregate_name === 'median') times[b.run_name] = b.real_time * toMs[b.time_unit];
  return times;
}

const server = await serve(webBuild);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: process.env.QUILLON_CHROMIUM ?? '/usr/bin/chromium',
  args: process.getuid?.() === 0 ? ['--no-sandbox'] : [] });

async function open(query) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  await page.goto(`${base}site/${query}`);
  await page.waitForSelector('html[data-ready]', { timeout: 120000 });
  return { page, context };
}

// Time to the first picture of a fresh page (nothing cached), from the start of navigation.
const firstPicture = [];
for (let i = 0; i < repetitions; ++i) {
  const { page, context } = await open('');
  firstPicture.push(await page.evaluate(() => performance.getEntriesByName('first-picture')[0].startTime));
  await context.close();
}

const { page, context } = await open(`?${precessing}`);
// The integrator alone, its points stored: the core's own module for it, in the same page.
await page.addScriptTag({ url: `${base}web/quillon-physics.js` });
const steps = await page.evaluate(async ({ n, times }) => {
  const physics = await createQuillonPhysics();
  const measured = [];
  for (let i = 0; i < times; ++i) {
    physics._q_start(15, 0.9, 0, 0, 1000);
    const t0 = performance.now();
    physics._q_step(n);
    measured.push(performance.now() - t0);
  }
  return measured;
}, { n: million, times: repetitions });

// A million steps through the window's handler, each dot drawn as it comes; then the redraws.
const page1M = await page.evaluate(({ n, times }) => {
  const q = window.quillon.module;
  const t0 = performance.now();
  q._q_steps(n);
  const handler = performance.now() - t0;
  const redraw = [];
  for (let i = 0; i < times; ++i) {
    const t = performance.now();
    q._q_redraw();
    redraw.push(performance.now() - t);
  }
  // A zoom and its return map every point afresh.
  const zoom = [];
  for (let i = 0; i < times; ++i) {
    const t = performance.now();
    q._q_plot_key('+'.charCodeAt(0));
    q._q_plot_key('0'.charCodeAt(0));
    zoom.push((performance.now() - t) / 2);
  }
  // Ticks at 1000 steps, and what the frame after each costs: the view's pixels onto the canvas.
  q._q_speed(1000);
  q._q_go();
  const tick = [];
  const frame = [];
  for (let i = 0; i < 30; ++i) {
    const t = performance.now();
    q._q_tick();
    const ticked = performance.now();
    window.quillon.present();
    tick.push(ticked - t);
    frame.push(performance.now() - t);
  }
  q._q_go();
  return { handler, redraw, zoom, tick, frame, rows: q._q_state(6) };
}, { n: million, times: repetitions });
await context.close();
await browser.close();
server.close();

const native = nativeTimes();
const rows = [
  ['1 M integrator steps, points stored', median(steps), native.BM_DoOne * million],
  ['full redraw of 1 M points (same axes)', median(page1M.redraw), native.BM_Redraw1M],
  ['tick at 1000 steps with 1 M points', median(page1M.tick), native.BM_Tick1000With1M],
];
console.log(`page: ${page1M.rows} points; native: ${nativeBench}`);
console.log('what                                      page ms   native ms   ratio');
for (const [what, web, nat] of rows)
  console.log(`${what.padEnd(40)} ${web.toFixed(2).padStart(8)} ${nat.toFixed(2).padStart(10)} ${(web / nat).toFixed(2).padStart(7)}`);
console.log(`tick and its frame on the canvas, page:     ${median(page1M.frame).toFixed(2)} ms (a frame is 16.7 ms)`);
console.log(`zoom or return, 1 M points mapped afresh:   ${median(page1M.zoom).toFixed(2)} ms`);
console.log(`1 M steps through One Step's handler, each dot drawn: ${page1M.handler.toFixed(0)} ms`);
console.log(`first picture after opening the page:       ${median(firstPicture).toFixed(0)} ms (of ${firstPicture.map((t) => t.toFixed(0)).join(', ')})`);
