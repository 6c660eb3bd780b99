// The main window's page in Debian's chromium, against the desktop's quillon-trace: the plot's
// interior after a full redraw is the trace tool's picture pixel for pixel (text, whose glyphs
// another rasteriser antialiases, lies outside it), a drag zooms and a click returns, + - 0 zoom
// and return, an impossible start shows its banner, the CSV download is the trace tool's file,
// and no page shows an error.
// (support.mjs says where the builds come from).

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import {
  canvasPixels, command, decodePng, differencesInside, frameOf, native, open, queryOf, stateOf, traceArguments,
  tracePicture,
} from './support.mjs';

// A table of starts: the window's own, each model, a retrograde orbit, a coarse and a fine step,
// and a run of many dots. None of them fails, so no note's text lies inside the frame.
const pictures = [
  { name: "the window's start-up picture" },
  { name: 'Schwarzschild, precessing', r0: 15, omfrac: 0.9, steps: 3000 },
  { name: 'Newton, an ellipse', r0: 50, omfrac: 0.7, newton: true, tdiv: 500, steps: 2000 },
  { name: 'Kerr, a = 0.5, retrograde', r0: 15, omfrac: -0.9, spin: 0.5, tdiv: 1000, steps: 8000 },
  { name: 'Kerr, a = 1, many dots', r0: 6, omfrac: 0.95, spin: 1, tdiv: 2000, steps: 60000 },
];

for (const start of pictures) {
  test(`the plot's interior is the trace tool's after a full redraw: ${start.name}`, async () => {
    const page = await open(queryOf(start));
    const expected = await decodePng(page, tracePicture(start));
    const frame = await frameOf(page);
    // As the dots came, one by one; then all again, as a resize draws them.
    const drawn = differencesInside(frame, expected, await canvasPixels(page), 1);
    assert.equal(drawn.count, 0, `pixels differ as drawn: ${drawn.named.join(' ')}`);
    await page.evaluate(() => window.quillon.redraw());
    const redrawn = differencesInside(frame, expected, await canvasPixels(page), 1);
    assert.equal(redrawn.count, 0, `pixels differ after the redraw: ${redrawn.named.join(' ')}`);
    await page.close();
  });
}

test('Save Plot Image downloads the plot at its size, as the trace tool draws it', async () => {
  const start = { r0: 15, omfrac: 0.9, tdiv: 200, steps: 1500 };
  const page = await open(queryOf(start));
  const [download] = await Promise.all([page.waitForEvent('download'),
    command(page, 'File', 'Save Plot Image...')]);
  assert.equal(download.suggestedFilename(), 'orbit.png');
  const saved = await decodePng(page, readFileSync(await download.path()));
  const expected = await decodePng(page, tracePicture(start));
  assert.deepEqual([saved.width, saved.height], [670, 670]);
  const inside = differencesInside(await frameOf(page), expected, saved, 0);
  assert.equal(inside.count, 0, `pixels differ: ${inside.named.join(' ')}`);
  await page.close();
});

test('a drag zooms into its rectangle and a click returns', async () => {
  const page = await open('?r0=15&omfrac=0.9&steps=1000');
  const before = await canvasPixels(page);
  const box = await page.locator('#MainGraph').boundingBox();
  await page.mouse.move(box.x + 300, box.y + 200);
  await page.mouse.down();
  await page.mouse.move(box.x + 400, box.y + 260, { steps: 5 });
  await page.mouse.move(box.x + 500, box.y + 380, { steps: 5 });
  await page.mouse.up();
  assert.equal(await stateOf(page, 7), 1, 'zoomed');
  const zoomed = await canvasPixels(page);
  assert.notDeepEqual(zoomed.data, before.data);
  // A double click would be a click of its own: the return is one click, well after the drag.
  await page.waitForTimeout(600);
  await page.mouse.click(box.x + 400, box.y + 300);
  assert.equal(await stateOf(page, 7), 0, 'returned');
  assert.deepEqual((await canvasPixels(page)).data, before.data, 'the plot as before the zoom');
  await page.close();
});

test('+ and = zoom in about the centre, - out, 0 returns', async () => {
  const page = await open('?r0=15&omfrac=0.9&steps=1000');
  const before = await canvasPixels(page);
  await page.locator('#MainGraph').focus();
  await page.keyboard.press('+');
  assert.equal(await stateOf(page, 7), 1);
  const zoomedIn = await canvasPixels(page);
  assert.notDeepEqual(zoomedIn.data, before.data);
  await page.keyboard.press('-');
  assert.deepEqual((await canvasPixels(page)).data, before.data, '- undoes +');
  await page.keyboard.press('=');
  assert.deepEqual((await canvasPixels(page)).data, zoomedIn.data, '= is +');
  await page.keyboard.press('0');
  assert.equal(await stateOf(page, 7), 0);
  assert.deepEqual((await canvasPixels(page)).data, before.data, '0 returns');
  await page.close();
});

test('an impossible start shows its banner, and the run stays stopped', async () => {
  const page = await open();
  await page.getByRole('combobox', { name: 'Initial r-Coordinate' }).selectOption('1.5');
  await assertBanner(page, 'Circular orbit impossible.');
  await page.getByRole('button', { name: 'Go Continuously' }).click();
  assert.equal(await stateOf(page, 0), 0, 'no run starts');
  await page.close();
});

async function assertBanner(page, text) {
  const banner = page.getByRole('alert');
  await banner.waitFor();
  assert.equal(await page.locator('#bannerText').textContent(), text);
}

test("a bad address shows the command line's message and opens the window's start", async () => {
  const cases = [
    { query: '?r0=2.5&omfrac=1', args: ['--r0', '2.5', '--omfrac', '1'] },
    { query: '?r0=abc', args: ['--r0', 'abc'] },
    { query: '?spin=0.5&newton=1', args: ['--spin', '0.5', '--newton'] },
  ];
  for (const { query, args } of cases) {
    const said = native([...args, '--steps', '0']).stderr.trim().replace(/^quillon-trace: /, '').replace(/ \(see --help\)$/, '');
    const page = await open(query);
    await assertBanner(page, said);
    assert.equal(await stateOf(page, 2), 15, `${query}: the window's own radius`);
    assert.equal(await page.getByRole('combobox', { name: 'Initial r-Coordinate' }).inputValue(), '15');
    await page.close();
  }
});

async function exportedCsv(page) {
  const [download] = await Promise.all([page.waitForEvent('download'),
    command(page, 'File', 'Export Trajectory...')]);
  assert.equal(download.suggestedFilename(), 'orbit.csv');
  return readFileSync(await download.path(), 'utf8');
}

test("Export Trajectory downloads the trace tool's CSV, byte for byte", async () => {
  // A radial fall: its x and y are r and 0, which no maths library rounds.
  const page = await open('?r0=15&omfrac=0&tdiv=200&steps=150');
  await page.getByRole('button', { name: '20 Steps' }).click();
  const expected = native(traceArguments({ r0: 15, omfrac: 0, tdiv: 200, steps: 170 }));
  assert.equal(expected.status, 0);
  assert.equal(await exportedCsv(page), expected.stdout);
  await page.close();
});

// Where phi turns, x = r cos phi and y = r sin phi come from the browser's maths library, whose
// cos and sin may round the last bit otherwise than glibc's: every other text is the same.
test("Export Trajectory of an orbit: the trace tool's rows, x and y to the last bit", async () => {
  const start = { r0: 12, omfrac: 0.8, spin: 0.5, tdiv: 1000, steps: 3000 };
  const page = await open(queryOf(start));
  // The steps buttons go on from the address's steps.
  await page.getByRole('button', { name: '100 Steps' }).click();
  await page.getByRole('button', { name: 'One Step' }).click();
  const expected = native(traceArguments({ ...start, steps: 3101 }));
  const lines = (await exportedCsv(page)).split('\n');
  const expectedLines = expected.stdout.split('\n');
  assert.equal(lines.length, expectedLines.length);
  for (let i = 1; i < lines.length - 1; ++i) {
    const row = lines[i].split(',');
    const want = expectedLines[i].split(',');
    assert.deepEqual(row.slice(0, 4), want.slice(0, 4), `step, tau, r, phi of row ${i}`);
    const ulp = Math.abs(Number(want[2])) * 2 ** -52;
    for (const k of [4, 5])
      assert.ok(Math.abs(Number(row[k]) - Number(want[k])) <= ulp, `row ${i}: ${row[k]} against ${want[k]}`);
  }
  await page.close();
});

test('the controls carry their captions as names and act as the window', async () => {
  const page = await open();
  for (const [role, name] of [['checkbox', 'GR Is On'], ['combobox', 'Initial r-Coordinate'],
    ['slider', 'Initial Angular Speed'], ['combobox', 'Step Size for'], ['slider', 'Central Object Spin'],
    ['button', 'One Step'], ['button', '5 Steps'], ['button', '20 Steps'], ['button', '100 Steps'],
    ['button', '500 Steps'], ['button', 'One Orbit'], ['button', 'Go Continuously'], ['button', 'Reset']])
    assert.equal(await page.getByRole(role, { name, exact: true }).count(), 1, `${role} ${name}`);
  assert.equal(await page.getByRole('status', { name: 'Elapsed proper time τ = 0.000 GM' }).count(), 1);

  // The ω slider changes its label while it moves and restarts the orbit once it is let go.
  const omega = page.getByRole('slider', { name: 'Initial Angular Speed' });
  await omega.fill('190');
  assert.equal(await page.locator('#STOmVal').textContent(), '0.9');
  assert.equal(await page.locator('#STTVal').textContent(), '0.000 GM', 'restarted on release');
  await page.getByRole('button', { name: '100 Steps' }).click();
  assert.notEqual(await page.locator('#STTVal').textContent(), '0.000');

  // Go runs, locks the controls and becomes Stop; Stop frees them.
  await page.getByRole('button', { name: 'Go Continuously' }).click();
  const stop = page.getByRole('button', { name: 'Stop', exact: true });
  assert.equal(await stop.count(), 1);
  assert.equal(await page.getByRole('button', { name: 'One Step' }).isDisabled(), true);
  const rows = await stateOf(page, 6);
  await page.waitForFunction((r) => window.quillon.module._q_state(6) > r, rows);
  await stop.click();
  assert.equal(await page.getByRole('button', { name: 'One Step' }).isDisabled(), false);

  // Without relativity the spin is 0 and its slider off.
  await page.getByRole('checkbox', { name: 'GR Is On' }).uncheck();
  assert.equal(await page.locator('#STAVal').textContent(), '0');
  assert.equal(await page.getByRole('slider', { name: 'Central Object Spin' }).isDisabled(), true);
  await page.close();
});
