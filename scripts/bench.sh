#!/usr/bin/env bash
# Installs what is missing, builds the Release build in build/ and runs the benchmarks (median of
# repeated runs), then measures start-up time and the trajectory's memory per point. Extra
# arguments go to the benchmark program.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build -j2 --target quillon-bench quillon-startup-probe quillon-memory-probe
build/bin/quillon-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
scripts/startup-time.sh build
build/bin/quillon-memory-probe 2> /dev/null
