// The handbook in the page: rendered from docs/handbook.md with every chapter and picture, GitHub's
// anchors on its headings, nothing but Markdown's own HTML let through, and shown under Help in a
// panel of the page (F1, or the Help command), which Escape closes; in German and Spanish too.

import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { anchorOf, checked } from '../site/handbook.mjs';
import { tableOf } from '../site/translations.mjs';
import { command, root, site, useBrowser } from './browser.mjs';

const pages = useBrowser();

const markdown = readFileSync(path.join(root, 'docs/handbook.md'), 'utf8');
const built = readFileSync(path.join(site, 'handbook/index.html'), 'utf8');

test("headings take GitHub's anchors, a repeated one numbered", () => {
  const taken = new Set();
  const cases = [
    ['Quillon in a browser', 'quillon-in-a-browser'],
    ['Keyboard, screen readers, languages and themes', 'keyboard-screen-readers-languages-and-themes'],
    ['Newton against Schwarzschild: the precession of the periapsis', 'newton-against-schwarzschild-the-precession-of-the-periapsis'],
    ['Frame dragging: prograde against retrograde', 'frame-dragging-prograde-against-retrograde'],
    ['Orbits off the equator', 'orbits-off-the-equator'],
    ['Orbits off the equator', 'orbits-off-the-equator-1'],
    ['Light rays', 'light-rays'],
    ['Light rays', 'light-rays-1'],
    ['Light rays', 'light-rays-2'],
  ];
  for (const [heading, anchor] of cases) assert.equal(anchorOf(heading, taken), anchor, heading);
});

test('the handbook lets through the HTML Markdown writes and refuses any other', () => {
  assert.doesNotThrow(() => checked('<p>b<sub>c</sub> <a href="#x" title="t">x</a> <img src="a.png" alt="a" /></p>'));
  for (const html of ['<script>alert(1)</script>', '<p onclick="x()">p</p>', '<iframe src="x"></iframe>',
    '<a href="javascript:alert(1)">x</a>', '<img src="data:image/svg+xml,x" alt="" />', '<style>p{}</style>'])
    assert.throws(() => checked(html), /the handbook may not/, html);
});

test('the built handbook has every chapter of docs/handbook.md and every picture beside it', () => {
  const withoutCode = markdown.replace(/^```[\s\S]*?^```/gm, '').replace(/^ {4}.*$/gm, '');
  const headings = [...withoutCode.matchAll(/^(#{1,6}) (.+)$/gm)].map(([, hashes, text]) => [hashes.length, text.trim()]);
  const rendered = [...built.matchAll(/<h([1-6]) id="[^"]+">([\s\S]*?)<\/h\1>/g)]
    .map(([, level, inner]) => [Number(level), inner.replace(/<[^>]*>/g, '').replace(/&amp;/g, '&').replace(/&quot;/g, '"')]);
  assert.deepEqual(rendered, headings.map(([level, text]) => [level, text.replace(/\*\*|`/g, '')]));
  const pictures = [...markdown.matchAll(/!\[[^\]]*\]\(([^)\s]+)/g)].map(([, src]) => src);
  assert.ok(pictures.length > 0);
  for (const picture of pictures) {
    assert.ok(built.includes(`src="${picture}"`), `${picture} in the page`);
    assert.ok(existsSync(path.join(site, 'handbook', picture)), `${picture} beside it`);
  }
  assert.match(built, /<table>/, "the tables are GitHub's tables");
});

test('F1 and the Help command show the handbook in the page, with its pictures; Escape closes it', async () => {
  const page = await pages.open();
  const panel = page.getByRole('dialog', { name: 'Quillon Handbook' });
  assert.equal(await panel.isVisible(), false);
  await page.getByRole('button', { name: '100 Steps' }).focus();
  await page.keyboard.press('F1');
  await panel.waitFor();
  const handbook = page.frameLocator('#handbookText');
  await handbook.getByRole('heading', { name: 'Quillon in a browser', level: 2 }).waitFor();
  const widths = await handbook.locator('img').evaluateAll((images) =>
    Promise.all(images.map((image) => image.decode().then(() => image.naturalWidth, () => 0))));
  assert.ok(widths.length > 0 && widths.every((width) => width > 0), `every picture shows: ${widths}`);
  // The contents lead to their chapter, inside the panel.
  await handbook.getByRole('navigation', { name: 'Contents' }).getByRole('link', { name: 'Quillon in a browser' }).click();
  assert.equal(await page.evaluate(() => document.getElementById('handbookText').contentWindow.location.hash), '#quillon-in-a-browser');
  assert.equal(await page.evaluate(() => location.hash), '', "the page's own address stays");
  await page.keyboard.press('Escape');
  assert.equal(await panel.isVisible(), false);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'PB100', 'the focus back where it was');

  await command(page, 'Help', 'Quillon Handbook');
  await panel.waitFor();
  await panel.getByRole('button', { name: 'Close' }).click();
  assert.equal(await panel.isVisible(), false);
  await page.close();
});

test("the handbook's panel speaks the page's language", async () => {
  const { table } = tableOf(readFileSync(path.join(root, 'translations/quillon_de.ts'), 'utf8'));
  const page = await pages.open('', { locale: 'de-DE' });
  await page.keyboard.press('F1');
  const panel = page.getByRole('dialog', { name: table.HandbookWindow['Quillon Handbook'] });
  await panel.waitFor();
  assert.equal(await panel.getByRole('button', { name: table.QObject.Close }).count(), 1);
  // The handbook itself in German, the desktop's from the same PO file, with its pictures.
  const handbook = page.frameLocator('#handbookText');
  await handbook.getByRole('heading', { name: 'Unterrichten mit Quillon', level: 2 }).waitFor();
  assert.equal(await handbook.locator('html').getAttribute('lang'), 'de');
  assert.ok(await handbook.locator('img').count() > 0);
  await page.close();
});
