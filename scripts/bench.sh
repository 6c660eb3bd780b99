#!/usr/bin/env bash
# Installs what is missing, builds the Release build in build/ and runs the benchmarks (median of
# repeated runs), then measures start-up time and the trajectory's memory per point; last the
# browser page's speed in Debian's chromium beside the native benchmarks, in the same run
# (web/bench/bench.mjs, the page built into build-web/). Extra arguments go to the benchmark
# program.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build -j2 --target quillon-bench quillon-startup-probe quillon-memory-probe
build/bin/quillon-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
scripts/startup-time.sh build
build/bin/quillon-memory-probe 2> /dev/null

export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -G Ninja
cmake --build build-web -j2 --target quillon-page quillon-physics
(cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
QUILLON_BENCH=build/bin/quillon-bench node web/bench/bench.mjs
