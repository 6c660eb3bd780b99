// The page as an installable app that works offline: the manifest names icons that exist at
// their sizes, the service worker lists every file of the built site under a version that
// follows their contents, Chromium finds the page installable, a page visited once opens and
// runs with the network cut, and a new build on the server replaces what the browser keeps.

import assert from 'node:assert/strict';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { siteFiles, workerName, workerText } from '../site/worker.mjs';
import { launch, launchWithProfile, root, rowsOf, site, startServer, watchErrors } from './browser.mjs';

const template = readFileSync(path.join(root, 'web/site/service-worker.js'), 'utf8');
const scratch = mkdtempSync(path.join(tmpdir(), 'quillon-offline-'));
let browser;

before(async () => {
  browser = await launch();
});

after(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

// A PNG's width and height, from its header.
function pngSize(file) {
  const bytes = readFileSync(file);
  assert.equal(bytes.toString('latin1', 1, 4), 'PNG', `${file} is a PNG`);
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('the manifest names the app, how it starts and icons that exist at their sizes', () => {
  const manifest = JSON.parse(readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Quillon');
  assert.equal(manifest.short_name, 'Quillon');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.start_url, './');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  for (const icon of manifest.icons) {
    const file = path.join(site, icon.src);
    assert.ok(existsSync(file), `${icon.src} exists`);
    if (icon.type === 'image/png') assert.equal(pngSize(file), icon.sizes, icon.src);
  }
  const sizes = (purpose) => manifest.icons.filter((i) => i.purpose === purpose && i.type === 'image/png').map((i) => i.sizes);
  assert.deepEqual(sizes('any'), ['192x192', '512x512'], 'the sizes an installer asks for');
  assert.deepEqual(sizes('maskable'), ['512x512']);
});

test('the worker lists every file of the built site, itself aside, under their hash', () => {
  const files = siteFiles(site);
  for (const file of ['index.html', 'page.js', 'quillon-page.js', 'quillon-page.wasm', 'manifest.webmanifest',
    'fonts/NimbusSans-Regular.otf', 'icons/quillon-192.png'])
    assert.ok(files.includes(file), file);
  assert.ok(!files.includes(workerName));
  // What the build wrote is the worker of the site as it is now: nothing was added after it.
  assert.equal(readFileSync(path.join(site, workerName), 'utf8'), workerText(template, site));
});

test("the worker's version changes with any byte of any file, and only then", () => {
  const folder = path.join(scratch, 'versions');
  cpSync(path.join(site, 'icons'), path.join(folder, 'icons'), { recursive: true });
  writeFileSync(path.join(folder, 'index.html'), '<!DOCTYPE html>\n');
  const version = () => workerText(template, folder).match(/const version = '([0-9a-f]{16})'/)[1];
  const first = version();
  assert.equal(version(), first, 'the same files, the same worker');
  assert.match(workerText(template, folder), /"\.\/",\s*"icons\/quillon-192\.png"/, "the folder's address first, then the files");
  writeFileSync(path.join(folder, workerName), 'an older worker');
  assert.equal(version(), first, 'the worker itself is no part of the version');
  writeFileSync(path.join(folder, 'index.html'), '<!DOCTYPE html>\n ');
  assert.notEqual(version(), first, 'a changed file');
  writeFileSync(path.join(folder, 'index.html'), '<!DOCTYPE html>\n');
  assert.equal(version(), first);
  cpSync(path.join(folder, 'index.html'), path.join(folder, 'other.html'));
  assert.notEqual(version(), first, 'an added file');
});

// The page at address once its worker has cached the site and controls it.
async function visit(context, address) {
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(address);
  await page.waitForSelector('html[data-ready]');
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  });
  return { page, errors };
}

test('Chromium finds the page installable: manifest, icons and a worker that answers fetches', async () => {
  const server = await startServer();
  const context = await launchWithProfile(path.join(scratch, 'profile'));
  try {
    const { page, errors } = await visit(context, server.address);
    const devtools = await context.newCDPSession(page);
    const manifest = await devtools.send('Page.getAppManifest');
    assert.equal(manifest.url, `${server.address}manifest.webmanifest`);
    assert.deepEqual(manifest.errors, []);
    assert.deepEqual((await devtools.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    errors.check();
  } finally {
    await context.close();
    await server.close();
  }
});

test('after one visit the page opens, runs and shows its handbook with the network cut', async () => {
  const server = await startServer();
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  try {
    const { page, errors } = await visit(context, `${server.address}?r0=15&omfrac=0.9&steps=300`);
    await server.close();
    await context.setOffline(true);
    // Another start than the first visit's: any address of the page opens it.
    await page.goto(`${server.address}?r0=50&omfrac=0.7`);
    await page.waitForSelector('html[data-ready]');
    assert.equal(await page.evaluate(() => window.quillon.module._q_state(2)), 50, "the address's start");
    const rows = await rowsOf(page);
    await page.getByRole('button', { name: '100 Steps' }).click();
    assert.equal(await rowsOf(page), rows + 100, 'the run goes on');
    await page.keyboard.press('F1');
    const handbook = page.frameLocator('#handbookText');
    await handbook.getByRole('heading', { name: 'Quillon in a browser' }).waitFor();
    const pictures = await handbook.locator('img').evaluateAll((images) =>
      Promise.all(images.map((image) => image.decode().then(() => image.naturalWidth, () => 0))));
    assert.ok(pictures.length > 0 && pictures.every((width) => width > 0), `the pictures offline: ${pictures}`);
    errors.check();
  } finally {
    await context.close();
    await server.close();
  }
});

// Deploys the site in folder with worker (the one the build writes, unless told), and waits until
// the page's worker has taken it up; answers the state the new worker ended in: 'activated', or
// 'redundant' where its install failed.
async function redeploy(page, folder, worker = workerText(template, folder)) {
  writeFileSync(path.join(folder, workerName), worker);
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const installing = registration.installing;
    if (!installing) return 'unchanged';
    return new Promise((resolve) => {
      const settled = () => ['activated', 'redundant'].includes(installing.state) && resolve(installing.state);
      installing.addEventListener('statechange', settled);
      settled();
    });
  });
}

const cssOf = (page) => page.evaluate(async () => (await fetch('page.css')).text());

test('a new build on the server replaces the files the browser keeps; a broken one does not', async () => {
  const deployed = path.join(scratch, 'deployed');
  cpSync(site, deployed, { recursive: true });
  const server = await startServer(deployed);
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  try {
    const { page, errors } = await visit(context, server.address);
    const css = readFileSync(path.join(deployed, 'page.css'), 'utf8');
    const cacheNames = () => page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('quillon-site-')));
    const [first] = await cacheNames();

    // A deploy that lost a file on the way: the worker that lists it never takes over.
    writeFileSync(path.join(deployed, 'page.css'), `${css}/* broken */\n`);
    writeFileSync(path.join(deployed, 'missing.js'), '');
    const listed = workerText(template, deployed);
    rmSync(path.join(deployed, 'missing.js'));
    assert.equal(await redeploy(page, deployed, listed), 'redundant', 'the broken build is refused');
    assert.equal(await cssOf(page), css, 'the build before still serves');

    // The next build: one file changed, the worker written again, as the build does.
    writeFileSync(path.join(deployed, 'page.css'), `${css}/* next */\n`);
    assert.equal(await redeploy(page, deployed), 'activated');
    const names = await cacheNames();
    assert.equal(names.length, 1, `one version kept: ${names}`);
    assert.notEqual(names[0], first);
    await server.close();
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    assert.equal(await cssOf(page), `${css}/* next */\n`, "the new build's file, offline");
    errors.check();
  } finally {
    await context.close();
    await server.close();
  }
});
