#!/usr/bin/env bash
# Installs what is missing, checks the C++ layout, builds with warnings as errors, and runs every test,
# then again under AddressSanitizer and UndefinedBehaviorSanitizer, and the hosts'
# threaded parts under ThreadSanitizer; runs clang-tidy over the files the last
# commit changed (MM_TIDY_BASE=BRANCH: since the merge base with BRANCH instead);
# builds the release with warnings as errors;
# then short runs of the fuzzers and of the
# monkey (the long runs: see the README); then builds the browser build and tests
# it in headless chromium and firefox-esr.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
echo "== format"
tools/format.sh --check
for preset in ci asan tsan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
echo "== clang-tidy"
tools/tidy.sh ${MM_TIDY_BASE:+"$MM_TIDY_BASE"}
echo "== release build, warnings as errors"
cmake --preset release-check >/dev/null
cmake --build --preset release-check
tools/fuzz.sh 30
echo "== monkey"
tools/monkey.py --app build/asan/app/mathmeadow --seeds 3 --minutes 3
echo "== browser"
tools/web.sh
tools/web_test.sh
