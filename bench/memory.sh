#!/usr/bin/env bash
# Resident memory of the desktop app over ten hours of random play, for three seeds side
# by side (bench/desktop_memory.cpp: the real desktop host on SDL's dummy video and sound
# drivers, random touches and keys, scene loads now and then). The time is simulated:
# frames follow one another without waiting, so ten hours take about forty minutes.
# Each sample is read on a still title screen every ten simulated minutes. Goal: the
# growth from minute 10 to the end within 2 MB for every seed.
#   bench/memory.sh [HOURS]      (default 10)
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-10}
cmake --preset default >/dev/null
cmake --build --preset default --target desktop_memory >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The website button would start a browser: an opener that does nothing stands in for it.
mkdir "$scratch/bin"
printf '#!/bin/sh\nexit 0\n' >"$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"

export PATH=$scratch/bin:$PATH SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
pids=()
for seed in 1 2 3; do
    # Each seed keeps its rasters in a cache folder of its own, never the user's.
    XDG_CACHE_HOME=$scratch/cache-$seed build/default/bench/desktop_memory "$hours" "$seed" &
    pids+=("$!")
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
