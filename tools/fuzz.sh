#!/usr/bin/env bash
# Builds the fuzzers (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 30) over a copy of its seed corpus in fuzz/corpus.
# Anything they find is left in build/fuzz/findings/ and fails the run.
#   tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
findings=build/fuzz/findings
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for pair in store_file_fuzz:store script_fuzz:script; do
  fuzzer=${pair%%:*} corpus=${pair##*:}
  mkdir -p "$work/$corpus"
  cp fuzz/corpus/"$corpus"/* "$work/$corpus/"
  echo "== $fuzzer for $seconds s"
  if ! build/fuzz/fuzz/"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$findings/$fuzzer-" "$work/$corpus" 2>"$work/$fuzzer.log"; then
    tail -n 40 "$work/$fuzzer.log"
    echo "$fuzzer found a fault: see $findings" >&2
    status=1
  fi
  grep -E "^stat::number_of_executed_units|^Done" "$work/$fuzzer.log" || true
done
exit $status
