#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays a driver script from there: the
# program finds its art, sounds, media and fonts through the installed layout alone.
#   installed_app.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "installed_app: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/mathmeadow share/mathmeadow/art/tree.svg share/mathmeadow/sounds/click.ogg \
            share/mathmeadow/media/oppositekit.mp4 share/mathmeadow/fonts/Andika-Regular.ttf \
            share/applications/org.example.mathmeadow.desktop share/metainfo/org.example.mathmeadow.metainfo.xml \
            share/icons/hicolor/scalable/apps/org.example.mathmeadow.svg share/man/man6/mathmeadow.6.gz \
            share/doc/mathmeadow/copyright; do
    [[ -e $prefix/$file ]] || fail "$file is not installed"
done
module=$(find "$prefix/lib" -name libmathmeadow_video.so)
[[ -n $module ]] || fail "the video module is not installed"
[[ -z $(find "$prefix/share/mathmeadow" -name palette.txt) ]] || fail "the art script's palette is installed"

# A release build installs its program stripped, and keeps the debug information in the build tree.
if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Debug$' "$build/CMakeCache.txt"; then
    for elf in bin/mathmeadow "${module#"$prefix/"}"; do
        if readelf -S "$prefix/$elf" | grep -q '\.debug_\|\.symtab'; then fail "$elf is installed unstripped"; fi
    done
fi

unset MATHMEADOW_ASSET_DIR
log=$(sed "s|SHOT|$prefix/launcher.png|" "$here/installed.txt" |
      "$prefix/bin/mathmeadow" --headless --seed 7 --data-dir "$prefix/data" --script -)
[[ -s $prefix/launcher.png ]] || fail "no screenshot"
if grep -E "cannot|missing|not available" <<<"$log"; then fail "the installed program lacks some of its parts"; fi

# Moved away from its data, it says so instead of starting without pictures.
mv "$prefix/share/mathmeadow" "$prefix/elsewhere"
if "$prefix/bin/mathmeadow" --headless --script /dev/null 2>"$prefix/error"; then fail "started without its data"; fi
grep -q "no pictures in" "$prefix/error" || fail "unclear message: $(cat "$prefix/error")"
# And pointed at the data, it plays again.
MATHMEADOW_ASSET_DIR=$prefix/elsewhere "$prefix/bin/mathmeadow" --headless --script /dev/null --data-dir "$prefix/data"
"$prefix/bin/mathmeadow" --asset-dir "$prefix/elsewhere" --headless --script /dev/null --data-dir "$prefix/data"
echo "installed_app: the installed program plays from $prefix"
