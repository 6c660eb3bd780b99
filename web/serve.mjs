// Serves a static site, as any static web server would host build-web/site: its files as they
// are, with the types a browser wants for them (WebAssembly streams only as application/wasm).
//   node web/serve.mjs DIRECTORY [PORT]      (default 8000, on 127.0.0.1)
// The page's tests and the benchmark start one on a free port (port 0) through serve().

import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.otf': 'font/otf',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// Resolves with the listening server; server.address().port is its port.
export function serve(directory, port = 0, host = '127.0.0.1') {
  const root = path.resolve(directory);
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    let file = path.join(root, path.normalize(name));
    if (!file.startsWith(root)) file = root; // nothing outside the site
    try {
      if (statSync(file).isDirectory()) file = path.join(file, 'index.html');
      statSync(file);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(port, host, () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [directory, port = '8000'] = process.argv.slice(2);
  const server = await serve(directory, Number(port));
  console.log(`Quillon at http://127.0.0.1:${server.address().port}/ (Ctrl+C ends)`);
}
