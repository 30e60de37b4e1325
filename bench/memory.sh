#!/usr/bin/env bash
# Resident memory over an hour of simulated random play across every scene
# (the monkey on the release build, painting a screenshot every few steps so
# the art and text caches work as on the desktop): the figure is the growth
# after the first ten minutes, for three seeds.
#   bench/memory.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target mathmeadow >/dev/null
exec tools/monkey.py --app build/default/app/mathmeadow --seeds 3 --jobs 3 --minutes "${1:-60}" --rss --screenshots 0.05 \
  --out build/monkey-memory
