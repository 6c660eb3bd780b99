#!/usr/bin/env bash
# Static analysis: clang-tidy with the checks of .clang-tidy on every source of the programs (not
# the tests), compiled as the build in BUILD_DIR compiles them (its compile_commands.json). Each
# finding is printed with its check's name and fails the run; ctest runs it as static_analysis.
#
#   scripts/check-tidy.sh BUILD_DIR [jobs]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=$1
jobs=${2:-2}
sources="$PWD/(app|compat|graphics|gui|io|orbitplot|plot|session|sim|tools|video|window)/.*\\.cpp\$"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -j "$jobs" -p "$build" -quiet "$sources" >"$log" 2>&1 || status=$?
# Only the findings, with the lines that show where they come from.
grep -v -e '^[0-9]* warnings\? generated\.$' -e '^clang-tidy-[0-9]* ' "$log" || true
if [ "$status" -ne 0 ]; then
  echo "static analysis: findings above (checks in .clang-tidy)"
fi
exit "$status"
