#!/usr/bin/env bash
# Builds the Debian package from the install rules and inspects it: its files, its
# dependencies, a stripped program, its size, lintian (no errors), the desktop entry
# and AppStream metainfo; then unpacks it and plays a driver script from the unpacked copy.
#   deb_package.sh BUILD_DIR
set -euo pipefail
build=$1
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
            ./usr/share/doc/mathmeadow/copyright ./usr/share/doc/mathmeadow/changelog.gz; do
    grep -qxF "$file" <<<"$files" || fail "$file is not in the package"
done
if grep -v '^\./usr/' <<<"$files" | grep -vx '\./'; then fail "files outside /usr"; fi

depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-sil-andika libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libavcodec libc6; do
    grep -q "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
size=$(dpkg-deb -f "$deb" Installed-Size)
((size < 10240)) || fail "installs $size KB, more than 10 MB"

if lintian --fail-on error "$deb" >"$out/lintian" 2>&1; then :; else
    cat "$out/lintian" >&2
    fail "lintian reports errors"
fi

root=$out/root
dpkg-deb -x "$deb" "$root"
if readelf -S "$root/usr/bin/mathmeadow" | grep -q '\.debug_'; then fail "the program is not stripped"; fi
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.mathmeadow.metainfo.xml" >/dev/null ||
    fail "appstreamcli rejects the metainfo"
desktop-file-validate "$root/usr/share/applications/org.example.mathmeadow.desktop" | grep -v ': hint: ' &&
    fail "desktop-file-validate finds faults"
module=$root/usr/lib/$arch/mathmeadow/libmathmeadow_video.so
if ldd "$module" | grep 'not found'; then fail "the video module lacks libraries"; fi
nm -D --defined-only "$module" | grep -qw mathmeadow_open_video || fail "the video module has no entry point"
printf 'load Menu_Add\nrun 1\nexpect scene == Menu_Add\n' |
    "$root/usr/bin/mathmeadow" --headless --script - --data-dir "$out/data"
echo "deb_package: $(basename "$deb") is sound (lintian: $(grep -c '^W:' "$out/lintian" || true) warnings)"
