#!/usr/bin/env bash
# Start-up time of the application, offscreen: from the exec of the program to the end of its
# first paint, as the median of several runs (default 11). Usage: scripts/startup-time.sh
# [Release build directory, default build/] [runs]. The build directory must be configured.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-11}"
cmake --build "$build" -j2 --target quillon-startup-probe > /dev/null
times=()
for _ in $(seq 1 "$runs"); do
  times+=("$("$build/bin/quillon-startup-probe" 2> /dev/null)")
done
sorted="$(printf '%s\n' "${times[@]}" | sort -g)"
median="$(sed -n "$(((runs + 1) / 2))p" <<< "$sorted")"
echo "start-up to first paint, $runs runs (ms): $(tr '\n' ' ' <<< "$sorted")"
echo "median: $median ms"
