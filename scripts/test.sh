#!/usr/bin/env bash
# Installs what is missing, then builds everything (the benchmarks too, not run) with warnings as
# errors and runs the whole suite through ctest, headless, twice: under AddressSanitizer and
# UndefinedBehaviorSanitizer (Debug) in build-test/, and optimised as the program ships (Release)
# in build-release/, where a test that holds only while the code is slow fails. First the core
# alone in build-core/, with Qt out of reach, as on a machine without Qt, and the fuzz targets,
# built with clang in build-fuzz/ and each run for a fixed number of inputs. The sanitized build
# runs the static analysis too (.clang-tidy). Last the core and the browser page in WebAssembly
# in build-web/, against the Release build.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/install-deps.sh

# suite <build dir> <configure options...>
suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DBUILD_TESTING=ON -DQUILLON_WERROR=ON "$@"
  cmake --build "$dir" -j2
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j2
}

# Looking for Qt at all fails this configure.
suite build-core -DQUILLON_CORE_ONLY=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON --no-warn-unused-cli
# Only the fuzz targets and what they link are built there: a few seconds of CI.
cmake -S . -B build-fuzz -G Ninja -DQUILLON_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_FUZZ=ON
cmake --build build-fuzz -j2 --target quillon_fuzzers
ctest --test-dir build-fuzz --output-on-failure -j2
suite build-test -DCMAKE_BUILD_TYPE=Debug -DQUILLON_SANITIZE=ON -DQUILLON_STATIC_ANALYSIS=ON
suite build-release -DCMAKE_BUILD_TYPE=Release

# The core in WebAssembly, built by Debian's emscripten and checked by node's test runner
# against the Release build's quillon-trace: the integrator's module in node, then the page in
# Debian's chromium (page.test.mjs). emscripten's compiler needs Debian's node modules
# (acorn), which a node from elsewhere does not look in.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -G Ninja -DQUILLON_WERROR=ON
cmake --build build-web -j2
cd web
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
QUILLON_WEB_BUILD=build-web QUILLON_TRACE=build-release/bin/quillon-trace node --test tests/*.test.mjs
