// Writes the site's service worker from its template (service-worker.js beside this file): the
// list of every file in the site, and a version that is a hash of their names and contents, so
// that a build that changes any file is a new worker and the same build is byte for byte the same
// worker. Run last, once the site is complete; the worker is rewritten only when it changes.
//   node worker.mjs TEMPLATE SITE_DIR

import { createHash } from 'node:crypto';
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const workerName = 'service-worker.js';

// The site's files, relative to its folder, with forward slashes, sorted; the worker itself aside.
export function siteFiles(site) {
  const found = [];
  const walk = (folder) => {
    for (const entry of readdirSync(path.join(site, folder), { withFileTypes: true })) {
      const name = folder ? `${folder}/${entry.name}` : entry.name;
      if (entry.isDirectory()) walk(name);
      else if (entry.isFile() && name !== workerName) found.push(name);
    }
  };
  walk('');
  return found.sort();
}

export function siteVersion(site, files) {
  const hash = createHash('sha256');
  for (const file of files) {
    hash.update(`${file}\0`);
    hash.update(readFileSync(path.join(site, file)));
    hash.update('\0');
  }
  return hash.digest('hex').slice(0, 16);
}

// The worker's text: the folder's own address ('./') stands for index.html, as a server gives it.
export function workerText(template, site) {
  const files = siteFiles(site);
  const cached = files.includes('index.html') ? ['./', ...files] : files;
  const text = template
    .replace('@QUILLON_SITE_VERSION@', siteVersion(site, files))
    .replace('@QUILLON_SITE_FILES@', JSON.stringify(cached, null, 2));
  if (text.includes('@QUILLON_SITE_')) throw new Error('the template has a placeholder this does not fill');
  return text;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [template, site] = process.argv.slice(2);
  if (!template || !site) {
    console.error('usage: node worker.mjs TEMPLATE SITE_DIR');
    process.exit(2);
  }
  const text = workerText(readFileSync(template, 'utf8'), site);
  const output = path.join(site, workerName);
  if (!existsSync(output) || readFileSync(output, 'utf8') !== text) writeFileSync(output, text);
}
