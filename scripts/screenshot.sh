#!/usr/bin/env bash
# Makes docs/quillon.png, the README's picture: the real window under a virtual X server, after a
# few hundred steps of a precessing orbit. Usage: scripts/screenshot.sh [build directory]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-screenshot}"
output="$root/docs/quillon.png"

if [[ "${QUILLON_INSIDE_XVFB:-}" != 1 ]]; then
  # A build directory given is used as it is configured; the default one is made here.
  if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
  fi
  cmake --build "$build" -j2 --target quillon-screenshot
  # A screen larger than the window; no window manager, so the window has no frame of its own.
  QUILLON_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi

ready="$(mktemp)"
trap 'rm -f "$ready"' EXIT
QT_QPA_PLATFORM=xcb "$build/bin/quillon-screenshot" > "$ready" &
demo=$!
for _ in $(seq 1 300); do
  [[ -s "$ready" ]] && break
  sleep 0.1
done
geometry="$(head -n 1 "$ready")"
if [[ -z "$geometry" ]]; then
  kill "$demo" 2> /dev/null || true
  echo "screenshot: the window never became ready" >&2
  exit 1
fi
import -window root -crop "$geometry" +repage "$output"
kill "$demo"
wait "$demo" 2> /dev/null || true
echo "wrote $output ($geometry)"
