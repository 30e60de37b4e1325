#!/usr/bin/env bash
# Writes the app's PNG icons (packaging/icons/mathmeadow-SIZE.png) from its SVG icon,
# packaging/mathmeadow.svg (made by make_art.py), for desktops that show no SVG.
# Needs rsvg-convert (installed when missing). Run from anywhere: bash tools/make_icons.sh
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
SIZES=(16 32 48 64 128 256)
if ! command -v rsvg-convert >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends librsvg2-bin >/dev/null
fi
mkdir -p "$ROOT/packaging/icons"
for size in "${SIZES[@]}"; do
  rsvg-convert -w "$size" -h "$size" "$ROOT/packaging/mathmeadow.svg" -o "$ROOT/packaging/icons/mathmeadow-$size.png"
done
echo "wrote ${#SIZES[@]} icons to $ROOT/packaging/icons"
