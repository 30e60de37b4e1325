#!/usr/bin/env bash
# Writes the app's PNG icons from its SVG icon, packaging/mathmeadow.svg (made by
# make_art.py): for desktops that show no SVG, packaging/icons/mathmeadow-SIZE.png;
# with `--web DIR`, the browser build's into DIR instead: icon-192.png and icon-512.png,
# icon-maskable-512.png (the picture inside the middle 80 % of a full sky square, which
# a device may cut to any shape) and apple-touch-icon.png (180 px, as full and opaque).
# Needs rsvg-convert (installed when missing). Run from anywhere: bash tools/make_icons.sh
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
SVG="$ROOT/packaging/mathmeadow.svg"
if ! command -v rsvg-convert >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends librsvg2-bin >/dev/null
fi

if [ "${1:-}" = "--web" ]; then
  out="$2"
  mkdir -p "$out"
  for size in 192 512; do rsvg-convert -w "$size" -h "$size" "$SVG" -o "$out/icon-$size.png"; done
  # The icon's 256-unit picture, scaled into the middle of a 512 square of the sky's colour.
  full="$(mktemp --suffix=.svg)"
  trap 'rm -f "$full"' EXIT
  {
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
    echo '<rect width="512" height="512" fill="#CFEFFF"/><g transform="translate(51.2 51.2) scale(1.6)">'
    sed -e '1s/<svg[^>]*>//' -e 's#</svg>##' "$SVG"
    echo '</g></svg>'
  } >"$full"
  rsvg-convert -w 512 -h 512 "$full" -o "$out/icon-maskable-512.png"
  rsvg-convert -w 180 -h 180 "$full" -o "$out/apple-touch-icon.png"
  echo "wrote the browser's icons to $out"
  exit 0
fi

SIZES=(16 32 48 64 128 256)
mkdir -p "$ROOT/packaging/icons"
for size in "${SIZES[@]}"; do
  rsvg-convert -w "$size" -h "$size" "$SVG" -o "$ROOT/packaging/icons/mathmeadow-$size.png"
done
echo "wrote ${#SIZES[@]} icons to $ROOT/packaging/icons"
