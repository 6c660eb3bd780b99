#!/usr/bin/env bash
# Installs what is missing, builds Quillon (Release) into build/ and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build -j2 --target quillon quillon-trace
exec build/bin/quillon "$@"
