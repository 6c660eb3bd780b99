// What the page's tests share: where the built site is, a static server for it, Debian's chromium
// through playwright-core (no browser is downloaded), and pages whose errors fail the test.
// QUILLON_WEB_BUILD names the emscripten build (default build-web/, its site in site/);
// QUILLON_CHROMIUM another browser than /usr/bin/chromium.

import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { serve } from '../serve.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = path.resolve(root, process.env.QUILLON_WEB_BUILD ?? 'build-web', 'site');

const executablePath = process.env.QUILLON_CHROMIUM ?? '/usr/bin/chromium';
// Chromium's sandbox cannot start as root.
const args = process.getuid?.() === 0 ? ['--no-sandbox'] : [];

export const launch = () => chromium.launch({ executablePath, args });
// A browser with a profile on disk, as a user's is: some of its answers (installability) differ
// from those of the private contexts that launch() gives.
export const launchWithProfile = (folder, options = {}) =>
  chromium.launchPersistentContext(folder, { executablePath, args, viewport: { width: 1024, height: 768 }, ...options });

// A server for directory (the site unless told) on a free port; close() ends its connections too,
// so that a page afterwards finds no server at all.
export async function startServer(directory = site) {
  const server = await serve(directory);
  return {
    address: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}

// Collects a page's errors and console errors; check() fails the test on any.
export function watchErrors(page) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  return { check: () => assert.deepEqual(errors, [], 'no page or console error') };
}

// A page of a new context (options: playwright's, locale and so on) at address, once it is ready;
// close() closes the context and fails the test on any error the page showed. prepare, if given,
// is called with the context before the page opens (to route requests, say).
export async function openPage(browser, address, { prepare, ...options } = {}) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 }, ...options });
  await prepare?.(context);
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.goto(address);
  await page.waitForSelector('html[data-ready]');
  page.close = async () => {
    await context.close();
    errors.check();
  };
  return page;
}

// One browser and one server of the site for a test file, started before its tests and ended
// after them; open(query, options) opens a page of the site as openPage does.
export function useBrowser() {
  const shared = {};
  before(async () => {
    shared.browser = await launch();
    shared.server = await startServer();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  shared.open = (query = '', options = {}) => openPage(shared.browser, shared.server.address + query, options);
  return shared;
}

export const rowsOf = (page) => page.evaluate(() => window.quillon.module._q_state(6));

// Runs a menu's item as a user does: the menu's head (unless its list is open), then the item,
// a command, a check or a choice.
export async function command(page, menu, item) {
  const head = page.getByRole('menuitem', { name: menu, exact: true });
  if ((await head.getAttribute('aria-expanded')) !== 'true') await head.click();
  const named = (role) => page.getByRole(role, { name: item, exact: true });
  await named('menuitem').or(named('menuitemcheckbox')).or(named('menuitemradio')).click();
}
