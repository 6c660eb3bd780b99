#!/usr/bin/env bash
# Installs what is missing, builds the browser edition with Debian's emscripten into build-web/,
# whose site/ holds the page as plain static files (HTML, JS, WASM, fonts, the handbook, the
# translations and the service worker that keeps them offline), and serves it at
# http://127.0.0.1:8000/ until Ctrl+C. Any static web server can host build-web/site instead.
#   scripts/web.sh [--port N] [--build-only]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
port=8000
serve=true
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port=${2:?--port wants a number}; shift 2 ;;
    --port=*) port=${1#--port=}; shift ;;
    --build-only) serve=false; shift ;;
    *) echo "usage: scripts/web.sh [--port N] [--build-only]" >&2; exit 2 ;;
  esac
done
scripts/install-deps.sh
# emscripten's compiler needs Debian's node modules (acorn), which a node from elsewhere does not
# look in.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -G Ninja
cmake --build build-web -j2 --target quillon-site
$serve || exit 0
exec node web/serve.mjs build-web/site "$port"
