#!/usr/bin/env bash
# Installs what is missing, builds everything (the benchmarks too, not run) under AddressSanitizer
# and UndefinedBehaviorSanitizer with warnings as errors into build-test/ and runs the whole suite
# through ctest, headless.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLON_SANITIZE=ON -DBUILD_TESTING=ON \
  -DQUILLON_WERROR=ON
cmake --build build-test -j2
QT_QPA_PLATFORM=offscreen ctest --test-dir build-test --output-on-failure -j2
