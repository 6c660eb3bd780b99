// The WebAssembly core against the desktop's quillon-trace, start by start: the same rows, tau, r
// and phi bit for bit and x, y within the last bit that the two maths libraries' cos and sin may
// differ by; the same number texts; the same start values and start messages.
//
// QUILLON_WEB_BUILD names the emscripten build (default build-web/), QUILLON_TRACE the native
// quillon-trace (default build-release/bin/quillon-trace).

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webBuild = path.resolve(root, process.env.QUILLON_WEB_BUILD ?? 'build-web');
const trace = path.resolve(root, process.env.QUILLON_TRACE ?? 'build-release/bin/quillon-trace');

// emscripten 3.1.6's loader would fetch() the .wasm by its file path, which node 20's fetch
// refuses: hand it the bytes.
const createQuillonPhysics = createRequire(import.meta.url)(path.join(webBuild, 'web/quillon-physics.js'));
const physics = await createQuillonPhysics({
  wasmBinary: readFileSync(path.join(webBuild, 'web/quillon-physics.wasm')),
});

// A table of starts: each model, both directions, the extreme spin, the two ways to plunge, a
// circle that leaves itself (it magnifies any difference), nudges, and a start that cannot run.
const starts = [
  { name: 'Newton, an ellipse', r0: 15, omfrac: 0.9, newton: true, tdiv: 1000, steps: 20000 },
  { name: 'Schwarzschild, precessing', r0: 15, omfrac: 0.9, tdiv: 1000, steps: 20000 },
  { name: 'Schwarzschild, retrograde', r0: 10, omfrac: -0.8, tdiv: 500, steps: 10000 },
  { name: 'Kerr, a = 0.5', r0: 12, omfrac: 0.8, spin: 0.5, tdiv: 2000, steps: 20000 },
  { name: 'Kerr, a = 1', r0: 6, omfrac: 0.95, spin: 1, tdiv: 2000, steps: 20000 },
  { name: 'plunge to the centre', r0: 8, omfrac: 0.5, tdiv: 1000, steps: 20000 },
  { name: 'plunge through the horizon', r0: 6, omfrac: 0.5, spin: 0.9, tdiv: 1000, steps: 20000 },
  { name: 'unstable circle', r0: 5, omfrac: 1, tdiv: 1000, steps: 20000 },
  { name: 'nudged circle', r0: 15, omfrac: 1, tdiv: 1000, steps: 10000, nudges: [[1000, 0.05], [4000, -0.02]] },
  { name: 'no circular orbit', r0: 2.5, omfrac: 1, tdiv: 100, steps: 10 },
];

function traceArguments(start) {
  const args = ['--r0', start.r0, '--omfrac', start.omfrac, '--spin', start.spin ?? 0, '--tdiv', start.tdiv,
    '--steps', start.steps];
  if (start.newton) args.push('--newton');
  for (const [step, fraction] of start.nudges ?? []) args.push('--nudge', `${step}:${fraction}`);
  return args.map(String);
}

function native(start, ...extra) {
  const run = spawnSync(trace, [...traceArguments(start), ...extra], { encoding: 'utf8', maxBuffer: 1 << 28 });
  assert.equal(run.error, undefined, `${trace} runs`);
  return run;
}

// The rows of a CSV text as arrays of the texts of their fields.
function rowsOf(csv) {
  const lines = csv.trimEnd().split('\n');
  assert.equal(lines[0], 'step,tau,r,phi,x,y,t');
  return lines.slice(1).map((line) => line.split(','));
}

// The same run in the module, nudged where the options nudge it: after the point of that step.
function webRun(start) {
  const problem = physics._q_start(start.r0, start.omfrac, start.spin ?? 0, start.newton ? 1 : 0, start.tdiv);
  const message = physics.UTF8ToString(physics._q_message());
  let done = 0;
  for (const [step, fraction] of start.nudges ?? []) {
    done += physics._q_step(step - done);
    if (done === step) physics._q_nudge(fraction);
  }
  physics._q_step(start.steps - done);
  const rows = physics._q_rows();
  const column = (i) => Float64Array.from(new Float64Array(physics.HEAPF64.buffer, physics._q_column(i), rows));
  return {
    problem, message, rows,
    tau: column(0), r: column(1), phi: column(2), x: column(3), y: column(4),
    E: physics._q_value(0), L: physics._q_value(1), dtau: physics._q_value(2),
    csv: physics.UTF8ToString(physics._q_csv()),
  };
}

const bits = (value) => {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, value);
  return view.getBigUint64(0).toString(16);
};

// The significant digits and the decimal exponent that a number text spells, as written:
// "-0.00125" and "1.25e-03" both spell 125 at -3.
function spelled(text) {
  const [mantissa, exponent = '0'] = text.replace(/^-/, '').split('e');
  const [whole, fraction = ''] = mantissa.split('.');
  const digits = (whole + fraction).replace(/^0+/, '');
  const leadingZeros = (whole + fraction).length - digits.length;
  return { digits: digits.replace(/0+$/, '') || '0', exponent: Number(exponent) + whole.length - 1 - leadingZeros };
}

for (const start of starts) {
  test(start.name, () => {
    const expected = native(start);
    const web = webRun(start);
    const rows = rowsOf(expected.stdout);
    if (web.problem !== 0) {
      // The start cannot run: the trace tool says why on its error output, the module in its message.
      assert.equal(expected.status, 1);
      assert.equal(rows.length, 0);
      assert.equal(expected.stderr, `quillon-trace: ${web.message}\n`);
      return;
    }
    assert.equal(web.message, '');
    assert.equal(web.rows, rows.length, 'the same rows');
    for (let i = 0; i < rows.length; ++i) {
      const [, tau, r, phi, x, y] = rows[i].map(Number);
      assert.equal(bits(web.tau[i]), bits(tau), `tau of row ${i}`);
      assert.equal(bits(web.r[i]), bits(r), `r of row ${i}`);
      assert.equal(bits(web.phi[i]), bits(phi), `phi of row ${i}`);
      const ulp = Math.abs(r) * 2 ** -52;
      assert.ok(Math.abs(web.x[i] - x) <= ulp, `x of row ${i}: ${web.x[i]} against ${x}`);
      assert.ok(Math.abs(web.y[i] - y) <= ulp, `y of row ${i}: ${web.y[i]} against ${y}`);
    }

    // The module's own texts: tau, r and phi as the desktop writes them, character for character;
    // x and y, whose values may differ in the last bit, the shortest digits that read back to the
    // module's own values (JavaScript's toExponential gives those, and the closest of them).
    const webRows = rowsOf(web.csv);
    assert.equal(webRows.length, rows.length);
    for (let i = 0; i < rows.length; ++i) {
      assert.deepEqual(webRows[i].slice(0, 4), rows[i].slice(0, 4), `the texts of row ${i}`);
      for (const [field, value] of [[4, web.x[i]], [5, web.y[i]]]) {
        const text = webRows[i][field];
        assert.equal(bits(Number(text)), bits(value), `"${text}" reads back (row ${i})`);
        assert.deepEqual(spelled(text), spelled(value.toExponential()), `"${text}" is the shortest (row ${i})`);
      }
    }

    // The start's values as the summary gives them (its Newtonian E is the classical energy,
    // which the integrator does not hold).
    const summary = JSON.parse(native(start, '--summary').stdout);
    for (const key of start.newton ? ['L', 'dtau'] : ['E', 'L', 'dtau']) {
      assert.equal(bits(web[key]), bits(summary[key]), key);
    }
    assert.equal(rows.length, summary.steps + 1);
  });
}

test('the shortest texts of numbers at the edges equal the desktop\'s', () => {
  // A run whose only row is its start writes r0 as its r: the desktop's text for each of these.
  for (const r0 of [1e-75, 3.0000000000000004, 0.1, 123456789012345680000, 1.7976931348623157e+75 / 1e50,
    6.02214076e23, 5e-5, 1e21, 1e22, 9007199254740993, 2 ** 60]) {
    const start = { r0, omfrac: 0.5, newton: true, tdiv: 100, steps: 0 };
    const expected = rowsOf(native(start).stdout);
    const web = webRun(start);
    assert.deepEqual(rowsOf(web.csv)[0].slice(0, 4), expected[0].slice(0, 4), `r0 = ${r0}`);
  }
});
