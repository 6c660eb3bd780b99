#!/usr/bin/env bash
# Checks that every C++ source and header is laid out as .clang-format says, and lists the ones
# that are not. With --fix, formats them in place instead.
#
#   scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

mapfile -t sources < <(find app bench compat fuzz graphics gui io orbitplot plot session sim tools video web \
  window tests \( -name '*.cpp' -o -name '*.h' \) -not -path 'tests/layering/wrong-way/*' \
  -not -path 'web/node_modules/*' | sort)
if [ "${1:-}" = --fix ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi
# One clang-format for all the files; each place it would change is a warning naming its file.
report=$(clang-format --dry-run "${sources[@]}" 2>&1) || { printf '%s\n' "$report"; exit 1; }
mapfile -t unformatted < <(printf '%s\n' "$report" |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#unformatted[@]} -gt 0 ]; then
  printf 'not formatted (scripts/check-format.sh --fix formats them):\n'
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
