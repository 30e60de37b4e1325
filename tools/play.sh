#!/usr/bin/env bash
# Installs what is missing, builds, and starts Math Meadow (a short headless
# demo with screenshots when no display can be opened). Arguments go to the app.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec build/default/app/mathmeadow "$@"
