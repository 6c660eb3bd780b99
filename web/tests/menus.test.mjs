// The page's menus against the desktop's quillon-trace: a lesson file opens with the same starts
// and the same messages for a bad one, its start's plot is the trace tool's pixel for pixel, a
// lesson beside the page opens from the address and one elsewhere is refused, Orbit Data's
// readouts are the trace tool's --summary, and Copy Link gives an address that reopens the plot.

import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { tableOf } from '../site/translations.mjs';

import { root } from './browser.mjs';
import {
  canvasPixels, command, decodePng, differencesInside, frameOf, native, open, scratch, stateOf, traceImage,
} from './support.mjs';

// Two starts unlike the window's own, the second with a note and overlays. The first runs 1000
// steps without an ending, so no note's text (which another rasteriser antialiases) lies in the
// frame of its picture.
const lesson = {
  version: 1,
  title: 'Two orbits',
  starts: [
    { name: 'Kerr, retrograde', r0: 15, omfrac: -0.9, spin: 0.5, relativity: true, tdiv: 1000 },
    { name: 'Newton', r0: 20, omfrac: 0.6, spin: 0, relativity: false, tdiv: 200, note: 'An ellipse that closes.',
      'show-horizon': true, 'show-orbits': false, connect: true },
  ],
};
const lessonFile = path.join(scratch, 'two.quillon');
writeFileSync(lessonFile, JSON.stringify(lesson));
// A lesson beside the page, as a teacher puts one on the site: served to the page (the site's
// own files stay as the build made them), with the service worker kept out of the way.
const besideThePage = {
  serviceWorkers: 'block',
  prepare: (context) => context.route('**/lessons/two.quillon', (route) =>
    route.fulfill({ contentType: 'application/json', body: JSON.stringify(lesson) })),
};

async function openLessonFile(page, file) {
  await page.locator('#lessonFile').setInputFiles(file);
}

// What the controls run: r0, omfrac, spin, relativity, tdiv.
const startShown = (page) => Promise.all([2, 10, 9, 1, 3].map((which) => stateOf(page, which)));

async function press500(page, times) {
  for (let i = 0; i < times; ++i) await page.getByRole('button', { name: '500 Steps' }).click();
}

async function bannerText(page) {
  await page.getByRole('alert').waitFor();
  return page.locator('#bannerText').textContent();
}

test('a lesson file opens with its starts, and its first start is the trace tool\'s plot', async () => {
  const page = await open();
  await openLessonFile(page, lessonFile);
  await page.getByRole('menuitem', { name: 'Orbit', exact: true }).click();
  const names = await page.locator('#lessonStarts [role=menuitem]').allTextContents();
  assert.deepEqual(names, lesson.starts.map((s) => s.name));
  assert.equal(await page.locator('#lessonTitle').textContent(), 'Lesson: Two orbits');

  for (const [i, start] of lesson.starts.entries()) {
    await command(page, 'Orbit', start.name);
    assert.deepEqual(await startShown(page), [start.r0, start.omfrac, start.spin, start.relativity ? 1 : 0, start.tdiv],
      `start ${i + 1}`);
  }

  await page.close();

  // The second start's overlays stay on as the desktop's do: the picture's page opens the first alone.
  const fresh = await open();
  await openLessonFile(fresh, lessonFile);
  await command(fresh, 'Orbit', lesson.starts[0].name);
  await press500(fresh, 2);
  const expected = await decodePng(fresh, traceImage(['--lesson', lessonFile, '--start', '1', '--steps', '1000']));
  const differ = differencesInside(await frameOf(fresh), expected, await canvasPixels(fresh), 1);
  assert.equal(differ.count, 0, `pixels differ: ${differ.named.join(' ')}`);
  await fresh.close();
});

test('a bad lesson file is refused with the reader\'s message, and the window goes on', async () => {
  const bad = path.join(scratch, 'bad.quillon');
  writeFileSync(bad, JSON.stringify({ ...lesson, starts: [{ ...lesson.starts[0], omfrac: 3 }] }));
  const reason = native(['--lesson', bad, '--start', '1']).stderr.trim()
    .replace(/^quillon-trace: /, '').replace(/ \(see --help\)$/, '').replace(`${bad}: `, '');
  const page = await open();
  await openLessonFile(page, bad);
  assert.equal(await bannerText(page), `The lesson was not opened.\n${reason}`);
  assert.equal(await stateOf(page, 2), 15, "the window's own start");
  assert.equal(await page.locator('#lessonStarts [role=menuitem]').count(), 0, 'no lesson open');
  await page.close();
});

test('a lesson beside the page opens from the address; one elsewhere is never fetched', async () => {
  const page = await open('?lesson=lessons/two.quillon&start=2', besideThePage);
  await page.waitForFunction(() => window.quillon.module._q_view_state(5) === 1001);
  assert.deepEqual(await startShown(page), [20, 0.6, 0, 0, 200]);
  assert.deepEqual(await Promise.all([0, 2].map((w) => page.evaluate((i) => window.quillon.module._q_view_state(i), w))),
    [1, 1], 'the start\'s overlays');
  await page.close();

  const elsewhere = await open('?lesson=http://example.com/two.quillon');
  const asked = [];
  elsewhere.on('request', (request) => asked.push(request.url()));
  assert.match(await bannerText(elsewhere), /not on this site/);
  assert.deepEqual(asked.filter((url) => url.includes('example.com')), []);
  await elsewhere.close();
});

// The readouts' numbers are written to 7 significant digits.
const seven = (value) => Number(Number(value).toPrecision(7));
const numberIn = (text) => Number(text.match(/-?\d+(\.\d+)?(e[-+]\d+)?/)[0]);
const classWords = {
  bound: /^Bound/, plunging: /^Plunging/, unbound: /^Unbound/, 'stable circular': /^Circular, stable/,
  'unstable circular': /^Circular, unstable/, 'marginally stable circular': /^Circular at the ISCO/,
};

const summaryStarts = [
  { name: 'Schwarzschild, precessing', args: ['--r0', '15', '--omfrac', '0.9', '--tdiv', '1000'], steps: 5000 },
  { name: 'Kerr, prograde', args: ['--r0', '10', '--omfrac', '0.95', '--spin', '0.9', '--tdiv', '500'], steps: 3000 },
  { name: 'Kerr, retrograde', args: ['--r0', '12', '--omfrac', '-0.9', '--spin', '0.5', '--tdiv', '500'], steps: 2000 },
  { name: 'a stable circle', args: ['--r0', '8', '--omfrac', '1', '--tdiv', '200'], steps: 500 },
  { name: 'a plunge', args: ['--r0', '6', '--omfrac', '0.5', '--tdiv', '1000'], steps: 500 },
];

for (const start of summaryStarts) {
  test(`Orbit Data's readouts are the trace tool's summary: ${start.name}`, async () => {
    const run = native([...start.args, '--steps', String(start.steps), '--summary']);
    assert.equal(run.status, 0, run.stderr);
    const summary = JSON.parse(run.stdout);
    const query = start.args.map((a, i) => (i % 2 ? `=${a}&` : a.replace(/^--/, ''))).join('');
    const page = await open(`?${query}steps=${start.steps}`);
    await command(page, 'View', 'Orbit Data');
    const value = (name) => page.locator(`#dataCurrent td[data-name="${name}"]`).textContent();

    assert.match(await value('orbitClass'), classWords[summary.orbit]);
    assert.equal(numberIn(await value('E')), seven(summary.E));
    assert.equal(numberIn(await value('L')), seven(summary.L));
    assert.equal(numberIn(await value('r')), seven(summary.r));
    assert.equal(numberIn(await value('tau')), seven(summary.tau));
    const turns = await value('turningPoints');
    if (summary.turning_points) {
      const [inner, outer] = summary.turning_points.map(seven);
      assert.equal(turns, inner === outer ? `${inner} (circular)` : `${inner} to ${outer}`);
    } else {
      assert.match(turns, /^none/);
    }
    const exact = await value('advanceExact');
    if (summary.precession_exact_deg === null) assert.doesNotMatch(exact, /per orbit/);
    else assert.equal(exact, `${seven(summary.precession_exact_deg)}° per orbit`);
    const measured = await value('advanceMeasured');
    if (summary.precession_measured_deg === null) assert.match(measured, /^none/);
    else assert.equal(measured, `${seven(summary.precession_measured_deg)}° per orbit`);
    await page.close();
  });
}

test("Light Rays: the main window's spin, a click launches a ray, its line is the trace tool's", async () => {
  const page = await open('?r0=15&omfrac=0.9&spin=0.9');
  await command(page, 'View', 'Light Rays');
  const light = (which) => page.evaluate((w) => window.quillon.module._q_light_state(w), which);
  assert.equal(await light(0), 0.9);
  assert.equal(await page.locator('#lightSpin').inputValue(), '0.9');
  const box = await page.locator('#LightRaysGraph').boundingBox();
  for (const [where, height] of [['above the shadow', 0.3], ['in the shadow', 0.5], ['below it', 0.75]]) {
    await page.mouse.click(box.x + box.width / 2, box.y + box.height * height);
    const b = await light(4);
    const summary = JSON.parse(native(['--light', '--b', String(b), '--spin', '0.9', '--summary']).stdout);
    const line = await page.locator('#lightReadout').textContent();
    assert.match(line, new RegExp(`^b = ${b.toFixed(3).replace('.', '\\.')} `), where);
    if (summary.captured) {
      assert.match(line, /captured/, where);
    } else {
      assert.match(line, new RegExp(`closest approach r = ${summary.r_min.toFixed(3)}, bent by ${summary.deflection_exact_deg.toFixed(2)}°`), where);
    }
  }
  // Another spin retraces the fan and the launched ray.
  await page.locator('#lightSpin').fill('0');
  await page.locator('#lightSpin').press('Enter');
  assert.equal(await light(0), 0);
  assert.match(await page.locator('#lightReadout').textContent(), /(above|below) the hole|head on/);
  await page.close();
});

test("Orbit Data's effective potential: the curve's forbidden band and the particle on its energy", async () => {
  const colours = (page) => page.evaluate(() => {
    window.quillon.present();
    const canvas = document.getElementById('PotentialGraph');
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const count = (r, g, b) => {
      let n = 0;
      for (let i = 0; i < data.length; i += 4) n += data[i] === r && data[i + 1] === g && data[i + 2] === b;
      return n;
    };
    return { forbidden: count(255, 200, 200), particle: count(220, 0, 0) };
  });
  const page = await open('?r0=15&omfrac=0.9&tdiv=1000&steps=3000');
  await command(page, 'View', 'Orbit Data');
  const bound = await colours(page);
  assert.ok(bound.forbidden > 1000, `a forbidden band: ${bound.forbidden} pixels`);
  assert.ok(bound.particle > 0, 'the particle');
  await page.close();
});

test("Keep Newtonian Twin keeps the twin with the run's L, and Orbit Data's clocks follow the run", async () => {
  const page = await open('?r0=15&omfrac=0.9&tdiv=1000&steps=2000');
  await command(page, 'Orbit', 'Keep Newtonian Twin');
  assert.equal(await page.evaluate(() => window.quillon.module._q_view_state(3)), 1, 'one orbit kept');
  await command(page, 'View', 'Orbit Comparison');
  const legend = await page.locator('#dataComparison thead th').nth(2).textContent();
  assert.match(legend, /^Newton, r 15, L 3\.897, a 0\.00/);
  assert.equal(await stateOf(page, 6), 2001, 'the run itself untouched');
  await page.getByRole('tab', { name: 'Clocks' }).click();
  const drawn = await page.evaluate(() => {
    window.quillon.present();
    const canvas = document.getElementById('ClockGraph');
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let dark = 0;
    for (let i = 0; i < data.length; i += 4) dark += data[i] < 80 && data[i + 1] < 80 && data[i + 2] < 80;
    return dark;
  });
  assert.ok(drawn > 500, `the clocks' curve and axes: ${drawn} dark pixels`);
  await page.close();
});

test("in German, Orbit Data's captions and values are the desktop's German", async () => {
  const german = tableOf(readFileSync(path.join(root, 'translations', 'quillon_de.ts'), 'utf8')).table.OrbitReadouts;
  const page = await open('?r0=15&omfrac=0.9&tdiv=1000&steps=3000', { locale: 'de-DE' });
  await page.keyboard.press('Control+d'); // View > Orbit Data
  const caption = (name) => page.locator(`#dataCurrent td[data-name="${name}"]`).evaluate((cell) => cell.previousSibling.textContent);
  const value = (name) => page.locator(`#dataCurrent td[data-name="${name}"]`).textContent();
  assert.equal(await caption('turningPoints'), `${german['Turning points']}:`);
  assert.equal(await caption('advanceExact'), `${german['Periapsis advance, exact']}:`);
  assert.equal(await value('ended'), german['not ended']);
  assert.match(await value('advanceExact'), new RegExp(`^178\\.0028° ${german['%1 per orbit'].replace('%1', '').trim()}$`));
  await page.close();
});

test('Set Start takes a typed start with the dialog\'s checks, and a start that cannot run says why', async () => {
  const page = await open();
  const setStart = async (values) => {
    await command(page, 'Orbit', 'Set Start...');
    for (const [field, value] of Object.entries(values)) await page.locator(field).fill(value);
    await page.getByRole('button', { name: 'OK', exact: true }).click();
  };
  const problem = () => page.locator('#startProblem').textContent();
  await setStart({ '#startR0': '12', '#startOmFrac': '0,8', '#startSpin': '0.25', '#startTdiv': '500' });
  assert.equal(await page.locator('#setStart').evaluate((d) => d.open), false, 'closed');
  assert.deepEqual(await startShown(page), [12, 0.8, 0.25, 1, 500]);
  await setStart({ '#startOmFrac': '0.12345' });
  assert.equal(await problem(), 'The angular-speed fraction must be a number from -1 to 1 with at most three decimals.');
  await page.locator('#startOmFrac').fill('1');
  await page.locator('#startR0').fill('2.5');
  await page.getByRole('button', { name: 'OK', exact: true }).click();
  const said = native(['--r0', '2.5', '--omfrac', '1', '--spin', '0.25', '--tdiv', '500']).stderr.trim()
    .replace(/^quillon-trace: /, '').replace(/ \(see --help\)$/, '');
  assert.equal(await problem(), said, 'the start check\'s own words');
  assert.deepEqual(await startShown(page), [12, 0.8, 0.25, 1, 500], 'the start in use stays');
  // A true drop with no angular momentum, by L, where ω = 0 would not be one in Kerr.
  await page.locator('#startBy').selectOption('1');
  await page.locator('#startR0').fill('15');
  await page.locator('#startL').fill('0');
  await page.locator('#startSpin').fill('0.9');
  await page.getByRole('button', { name: 'OK', exact: true }).click();
  assert.equal(await page.locator('#setStart').evaluate((d) => d.open), false, 'closed');
  assert.equal(await stateOf(page, 11), 0, 'started by L = 0');
  assert.equal(await stateOf(page, 2), 15);
  await page.close();
});

test('Show Live Readout and Show Direction of Motion draw on the plot and come off again', async () => {
  const page = await open('?r0=15&omfrac=0.9&tdiv=1000&steps=3000');
  const plain = await canvasPixels(page);
  for (const [item, state] of [['Show Live Readout', 7], ['Show Direction of Motion', 6]]) {
    await command(page, 'View', item);
    assert.equal(await page.evaluate((s) => window.quillon.module._q_view_state(s), state), 1, item);
    assert.notDeepEqual((await canvasPixels(page)).data, plain.data, `${item} shows`);
    await command(page, 'View', item);
    assert.deepEqual((await canvasPixels(page)).data, plain.data, `${item} leaves no trace`);
  }
  await page.close();
});

test('Copy Link gives an address that reopens the start, its overlays and the plot', async () => {
  const page = await open('?r0=12&omfrac=0.85&spin=0.7&tdiv=500');
  await command(page, 'View', 'Show Horizon');
  await command(page, 'View', 'Connect Dots');
  await command(page, 'File', 'Copy Link');
  const address = (await bannerText(page)).replace(/^(Copied|Copy this address): /, '');
  assert.match(address, /[?&]horizon=1/);
  await press500(page, 3);
  const original = await canvasPixels(page);

  const reopened = await open(address.slice(address.indexOf('?')));
  await press500(reopened, 3);
  assert.deepEqual((await canvasPixels(reopened)).data, original.data, 'the same plot, pixel for pixel');
  await reopened.close();
  await page.close();
});

test('Copy Link of an example reopens the example, with its note and comparisons', async () => {
  const page = await open();
  await command(page, 'Orbit', 'Newton vs Schwarzschild');
  await command(page, 'File', 'Copy Link');
  const address = (await bannerText(page)).replace(/^(Copied|Copy this address): /, '');
  assert.match(address, /[?&]example=3/);
  const original = await canvasPixels(page);
  const reopened = await open(address.slice(address.indexOf('?')));
  assert.equal(await reopened.evaluate(() => window.quillon.module._q_view_state(3)), 1, 'the kept Newtonian orbit');
  assert.deepEqual((await canvasPixels(reopened)).data, original.data);
  await reopened.close();
  await page.close();
});
