// The page's 3-D Orbit window against the desktop's quillon-trace: a shape's readouts are the
// trace tool's --summary to their 7 digits, the 3-D view's interior after the same steps is the
// trace tool's --view picture pixel for pixel, a drag turns the view, and a shape with no stable
// orbit says why.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { command, decodePng, native, open, traceImage } from './support.mjs';

const shape = ['--p', '10', '--e', '0.2', '--x', '0.5', '--spin', '0.9'];
const seven = (value) => String(Number(Number(value).toPrecision(7)));

async function opened(page) {
  await command(page, 'View', '3-D Orbit');
  await page.locator('#o3StepCount').fill('500');
  await page.getByRole('button', { name: 'Steps', exact: true }).click();
}

// The 3-D view's canvas as canvasPixels reads the main one.
const viewPixels = (page) => page.evaluate(() => {
  window.quillon.present();
  const canvas = document.getElementById('Orbit3DView');
  const { data, width, height } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  return { data: Array.from(data), width, height };
});

test("a shape's readouts are the trace tool's summary", async () => {
  const page = await open('?spin=0.9');
  await opened(page);
  const summary = JSON.parse(native([...shape, '--steps', '500', '--summary']).stdout);
  const readout = await page.locator('#o3Readout').textContent();
  for (const [name, value] of [['E', summary.E], ['L_z', summary.L], ['Q', summary.Q], ['Ω_r', summary.omega_r],
    ['Ω_θ', summary.omega_theta], ['Ω_φ', summary.omega_phi]])
    assert.match(readout, new RegExp(`${name} = ${seven(value).replace('.', '\\.')}\\b`), name);
  assert.match(readout, new RegExp(`nodal precession ${seven(summary.nodal_precession_deg).replace('.', '\\.')}°`));
  assert.match(readout, /Steps 500 /);
  await page.close();
});

test("the 3-D view is the trace tool's picture from the same camera, and a drag turns it", async () => {
  const page = await open('?spin=0.9');
  await opened(page);
  const picture = await decodePng(page, traceImage([...shape, '--steps', '500', '--view', '3d:-35,25', '--size', '420x420']));
  const shown = await viewPixels(page);
  // The dots, in their depth's shades, pixel for pixel; the grey rings, sphere and axis labels are
  // text and shading another rasteriser draws the same, but its text not to the pixel.
  const differ = colouredDifferences(insideFrame(picture), picture, shown, 1);
  assert.ok(differ.compared > 2000, `dots compared: ${differ.compared}`);
  assert.equal(differ.count, 0, `dot pixels differ: ${differ.named.join(' ')}`);

  const box = await page.locator('#Orbit3DView').boundingBox();
  await page.mouse.move(box.x + 200, box.y + 200);
  await page.mouse.down();
  await page.mouse.move(box.x + 260, box.y + 200, { steps: 4 });
  await page.mouse.up();
  assert.equal(await page.evaluate(() => window.quillon.module._q_3d_state(3)), -35 - 30, 'turned by the drag');
  assert.notDeepEqual((await viewPixels(page)).data, shown.data);
  await page.close();
});

test('a shape without a stable orbit is refused with the reason, and the orbit before stays', async () => {
  const page = await open('?spin=0.9');
  await opened(page);
  await page.locator('#o3P').fill('3');
  await page.getByRole('button', { name: 'Start', exact: true }).click();
  assert.match(await page.locator('#o3Message').textContent(), /^No stable bound orbit at p = 3, .*separatrix is at p = 3\.97924/);
  assert.match(await page.locator('#o3Readout').textContent(), /Steps 500 /);
  await page.close();
});

// The picture's frame, the plot's dark rectangle: its left and right edges found along the middle
// row, its top and bottom along a column just inside the left edge (clear of the title above the
// frame and of the labels below it).
function insideFrame(picture) {
  const dark = (x, y) => picture.data[(y * picture.width + x) * 4] < 100;
  const middle = Math.floor(picture.height / 2);
  let left = 0;
  while (left < picture.width && !dark(left, middle)) ++left;
  let right = picture.width - 1;
  while (right > 0 && !dark(right, middle)) --right;
  const column = left + 2;
  let top = 0;
  while (top < picture.height && !dark(column, top)) ++top;
  let bottom = picture.height - 1;
  while (bottom > 0 && !dark(column, bottom)) --bottom;
  return [left, top, right, bottom];
}

// The pixels strictly inside the frame that are coloured (far from grey) in either picture and differ,
// with a few named; the canvas shows the picture inside the view's one-pixel border (inset).
function colouredDifferences(frame, picture, canvas, inset) {
  const [left, top, right, bottom] = frame;
  // Antialiased text in a bluish grey differs from grey by a few units; the dots' shades by far more.
  const coloured = (d, i) => Math.max(d[i], d[i + 1], d[i + 2]) - Math.min(d[i], d[i + 1], d[i + 2]) > 24;
  const named = [];
  let count = 0;
  let compared = 0;
  for (let y = top + 1; y < bottom; ++y)
    for (let x = left + 1; x < right; ++x) {
      const p = (y * picture.width + x) * 4;
      const c = ((y + inset) * canvas.width + x + inset) * 4;
      if (!coloured(picture.data, p) && !coloured(canvas.data, c)) continue;
      ++compared;
      if ([0, 1, 2].some((k) => picture.data[p + k] !== canvas.data[c + k])) {
        if (named.length < 5) named.push(`(${x}, ${y})`);
        ++count;
      }
    }
  return { count, compared, named };
}

test('the example off the equator opens the 3-D Orbit window on its start, with its note', async () => {
  const page = await open();
  await command(page, 'Orbit', 'Frame Dragging off the Equator (a 0.9)');
  await page.locator('#orbit3D[open]').waitFor();
  assert.equal(await page.evaluate(() => window.quillon.module._q_3d_state(0)), 1, 'running');
  assert.match(await page.locator('#o3Readout').textContent(), /^E = /);
  assert.equal(await page.locator('#o3Message').textContent(), '');
  await page.close();
});
