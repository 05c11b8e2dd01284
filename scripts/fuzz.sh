#!/usr/bin/env bash
# Replays each fuzz target's committed corpus, then fuzzes it for a while.
# New inputs go to BUILD/fuzz-new/<target>, crashes to BUILD/fuzz-findings/.
# Usage: scripts/fuzz.sh BUILD SECONDS
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$1
seconds=${2:-10}
mkdir -p "$build/fuzz-findings"
for target in read_number_fuzzer text_reader_fuzzer whole_run_fuzzer; do
  corpus=$top/fuzz/corpus/${target%_fuzzer}
  fresh=$build/fuzz-new/${target%_fuzzer}
  mkdir -p "$fresh"
  echo "== $target: replaying $(ls "$corpus" | wc -l) inputs"
  "$build/fuzz/$target" -runs=0 "$corpus" 2>&1 | tail -n 2
  echo "== $target: fuzzing for ${seconds}s"
  "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-findings/${target%_fuzzer}-" "$fresh" "$corpus" 2>&1 |
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|==[0-9]+==ERROR|SUMMARY)' || true
  if ls "$build/fuzz-findings/${target%_fuzzer}-"* >/dev/null 2>&1; then
    echo "$target found a failing input:" "$build/fuzz-findings/${target%_fuzzer}-"*
    exit 1
  fi
done
