#!/usr/bin/env bash
# Runs one fuzz target from its seeds, with libFuzzer's options after them:
#
#   fuzz/run-fuzzer.sh FUZZER SEED_DIR [-runs=N | -max_total_time=S] [other options...]
#
# What the run finds worth keeping goes into a fresh folder that is removed afterwards, so the
# seeds in the repository stay as they are and a run with a fixed -seed tries the same inputs
# every time. A failing input is written to the current folder as crash-<hash> (or leak-, oom-,
# timeout-) and the run fails.
set -euo pipefail
fuzzer=$1
seeds=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$fuzzer" -rss_limit_mb=2048 -timeout=10 -artifact_prefix="$PWD/" "$@" "$work" "$seeds"
