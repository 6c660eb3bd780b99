#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each for SECONDS (default 60), one
# after the other, from its seeds in fuzz/corpus/ and what earlier runs found in
# build-fuzz/corpus/. A failing input lands in build-fuzz/crashes/ and the script exits 1;
# `build-fuzz/fuzz/fuzz_NAME FILE` runs it again. ctest runs the same targets for a fixed
# number of inputs (scripts/test.sh does, in CI).
#
#   scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-60}
scripts/install-deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLON_FUZZ=ON
cmake --build build-fuzz -j2 --target quillon_fuzzers
mkdir -p build-fuzz/crashes
failed=0
for fuzzer in build-fuzz/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] && [ -f "$fuzzer" ] || continue
  name=${fuzzer##*/fuzz_}
  seeds=fuzz/corpus/${name//_/-}
  found=build-fuzz/corpus/$name
  mkdir -p "$found"
  echo "fuzz_$name: ${seconds} s"
  # New finds go into the first folder, the build's; the seeds stay as they are.
  "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/crashes/"$name"- "$found" "$seeds" 2>build-fuzz/fuzz_"$name".log ||
    { failed=1; tail -40 build-fuzz/fuzz_"$name".log; }
  grep -E '^stat::number_of_executed_units' build-fuzz/fuzz_"$name".log || true
done
exit $failed
