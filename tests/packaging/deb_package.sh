#!/usr/bin/env bash
# Builds the Debian package from the install rules and inspects it: its files, its
# dependencies (each once), a stripped program, its size, lintian (no errors, no
# warnings), the licences, the desktop entry, the AppStream metainfo and its
# screenshots, the man page's sections and the PNG icons; then unpacks it and plays
# a driver script from the unpacked copy.
#   deb_package.sh BUILD_DIR
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "deb_package: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/mathmeadow_*_*.deb)
[[ -f ${debs[0]} ]] || fail "no mathmeadow_VERSION_ARCH.deb made"
deb=${debs[0]}

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
arch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for file in ./usr/bin/mathmeadow "./usr/lib/$arch/mathmeadow/libmathmeadow_video.so" \
            ./usr/share/mathmeadow/art/tree.svg ./usr/share/mathmeadow/sounds/click.ogg \
            ./usr/share/mathmeadow/media/oppositekit.mp4 ./usr/share/mathmeadow/fonts/Andika-Regular.ttf \
            ./usr/share/mathmeadow/fonts/Andika-Bold.ttf ./usr/share/applications/org.example.mathmeadow.desktop \
            ./usr/share/metainfo/org.example.mathmeadow.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/org.example.mathmeadow.svg ./usr/share/man/man6/mathmeadow.6.gz \
            ./usr/share/doc/mathmeadow/copyright ./usr/share/doc/mathmeadow/changelog.gz \
            ./usr/share/doc/mathmeadow/README; do
    grep -qxF "$file" <<<"$files" || fail "$file is not in the package"
done
if grep -v '^\./usr/' <<<"$files" | grep -vx '\./'; then fail "files outside /usr"; fi

depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-sil-andika libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libavcodec libc6; do
    grep -q "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
twice=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | sort | uniq -d)
[[ -z $twice ]] || fail "Depends names $twice more than once: $depends"
size=$(dpkg-deb -f "$deb" Installed-Size)
((size < 10240)) || fail "installs $size KB, more than 10 MB"

if lintian --fail-on error,warning "$deb" >"$out/lintian" 2>&1; then :; else
    cat "$out/lintian" >&2
    fail "lintian reports errors or warnings"
fi

root=$out/root
dpkg-deb -x "$deb" "$root"
if readelf -S "$root/usr/bin/mathmeadow" | grep -q '\.debug_'; then fail "the program is not stripped"; fi
metainfo=$root/usr/share/metainfo/org.example.mathmeadow.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$out/appstream" 2>&1 ||
    { cat "$out/appstream" >&2; fail "appstreamcli rejects the metainfo"; }
grep -q 'Validation was successful' "$out/appstream" || { cat "$out/appstream" >&2; fail "appstreamcli has something to say"; }
grep -q '<project_license>GPL-3.0-or-later AND CC-BY-SA-4.0</project_license>' "$metainfo" || fail "the metainfo's project_license"
shots=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's|</image>||; s|.*/||')
[[ -n $shots ]] || fail "the metainfo shows no screenshots"
for shot in $shots; do
    [[ -f $source_dir/docs/$shot ]] || fail "the screenshot docs/$shot is missing"
    file "$source_dir/docs/$shot" | grep -q '1280 x 720' || fail "docs/$shot is not 1280 x 720"
done

copyright=$root/usr/share/doc/mathmeadow/copyright
head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
for license in GPL-3+ CC-BY-SA-4.0 CC0-1.0 OFL-1.1; do
    grep -q "^License: $license\$" "$copyright" || fail "the copyright file lacks the $license licence"
done
grep -q 'Attribution-ShareAlike 4.0 International Public License' "$copyright" || fail "CC BY-SA 4.0 is not given in full"

entry=$root/usr/share/applications/org.example.mathmeadow.desktop
desktop-file-validate "$entry" | grep -v ': hint: ' && fail "desktop-file-validate finds faults"
grep -qx 'Categories=Education;Math;KidsGame;' "$entry" || fail "the main category is not Education alone"
# The window's class is the program's name (frontend/sdl/window_setup.h).
grep -qx 'StartupWMClass=mathmeadow' "$entry" || fail "StartupWMClass does not name the window's class"
for size in 16 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x$size/apps/org.example.mathmeadow.png
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "no $size px PNG icon"
done

sections=$(zcat "$root/usr/share/man/man6/mathmeadow.6.gz" | sed -n 's/^\.SH "\{0,1\}\([^"]*\)"\{0,1\}$/\1/p')
for section in NAME SYNOPSIS DESCRIPTION KEYS FILES ENVIRONMENT "REPORTING BUGS" "SEE ALSO"; do
    grep -qx "$section" <<<"$sections" || fail "the man page has no $section section"
done
module=$root/usr/lib/$arch/mathmeadow/libmathmeadow_video.so
if ldd "$module" | grep 'not found'; then fail "the video module lacks libraries"; fi
nm -D --defined-only "$module" | grep -qw mathmeadow_open_video || fail "the video module has no entry point"
printf 'load Menu_Add\nrun 1\nexpect scene == Menu_Add\n' |
    "$root/usr/bin/mathmeadow" --headless --script - --data-dir "$out/data"
echo "deb_package: $(basename "$deb") is sound (lintian: $(grep -c '^W:' "$out/lintian" || true) warnings)"
