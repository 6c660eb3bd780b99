#!/usr/bin/env bash
# Installs what is missing, builds the Release build in build/ and runs the benchmarks
# (median of repeated runs). Extra arguments go to the benchmark program.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build -j2 --target quillon-bench
build/bin/quillon-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
