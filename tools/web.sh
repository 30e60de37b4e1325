#!/usr/bin/env bash
# Builds Math Meadow for the browser into build/web/: a static folder (index.html,
# the manifest, the service worker, the module and the assets) that any static
# file server can serve. Installs what is missing first (Debian's emscripten,
# Box2D's and SQLite's Debian sources, which the browser build compiles, and
# ffmpeg for the AAC copies of the sounds and a look into the videos). Safe to
# run again.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/build/web-deps"
wasm="$root/build/web-wasm"
out="$root/build/web"
driver="$root/build/web-driver"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

packages=(emscripten node-acorn dpkg-dev ninja-build cmake python3 ffmpeg fonttools python3-brotli brotli tcl gcc make)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A Debian source package, unpacked as Debian builds it (its patches applied) into $deps/NAME.
debian_source() {
  [ -f "$deps/$1/debian/changelog" ] && return
  mkdir -p "$deps"
  if ! (cd "$deps" && apt-get source --download-only "$1" >/dev/null 2>&1); then
    echo "Adding Debian's source packages to apt (for $1's source)"
    $sudo tee /etc/apt/sources.list.d/mathmeadow-debian-src.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    $sudo apt-get update -qq
    (cd "$deps" && apt-get source --download-only "$1" >/dev/null)
  fi
  rm -rf "${deps:?}/$1"
  # apt-get has checked every file against the archive's signed index; the uploader's
  # own key is not on a plain system, so dpkg-source skips that second check.
  (cd "$deps" && dpkg-source --no-check -x "$1"_*.dsc "$1" >/dev/null)
}
debian_source box2d
# SQLite, for the history: its one-file form is made from the source tree (with tclsh).
debian_source sqlite3
if [ ! -f "$deps/sqlite3-one/sqlite3.c" ] || [ "$deps/sqlite3/debian/changelog" -nt "$deps/sqlite3-one/sqlite3.c" ]; then
  rm -rf "$deps/sqlite3-one"
  mkdir -p "$deps/sqlite3-one"
  (cd "$deps/sqlite3-one" && ../sqlite3/configure >/dev/null && make sqlite3.c >/dev/null)
fi

# Emscripten's optimiser runs under node and needs Debian's acorn.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S "$root" -B "$wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMM_WERROR=ON \
  -DMM_BOX2D_SOURCE="$deps/box2d" -DMM_SQLITE_SOURCE="$deps/sqlite3-one" >/dev/null
cmake --build "$wasm" --target mathmeadow mathmeadow_driver

rm -rf "$out"
mkdir -p "$out/assets"
cp "$root"/frontend/web/page/* "$out/"
cp "$root/packaging/mathmeadow.svg" "$out/icon.svg"
bash "$root/tools/make_icons.sh" --web "$out" >/dev/null  # for home screens that take no SVG
cp "$wasm/app/mathmeadow.js" "$wasm/app/mathmeadow.wasm" "$out/"
cp -rL "$root/assets/art" "$root/assets/sounds" "$root/assets/media" "$out/assets/"
find "$out/assets" -name palette.txt -delete
# The faces as WOFF2, cut to the characters the app can show: printable ASCII and every
# character of the code's string literals.
mkdir -p "$out/assets/fonts"
python3 - "$root" >"$wasm/characters.txt" <<'PY'
import codecs, pathlib, re, sys
chars = {chr(c) for c in range(0x20, 0x7F)}
for folder in ("games", "scenes", "shell", "platform", "app"):
    for path in (p for p in (pathlib.Path(sys.argv[1]) / folder).rglob("*") if p.suffix in (".cpp", ".h")):
        for literal in re.findall(rb'"((?:[^"\\\n]|\\.)*)"', path.read_bytes()):
            chars |= set(codecs.escape_decode(literal)[0].decode("utf-8", "ignore"))
print("".join(sorted(c for c in chars if c.isprintable())))
PY
for face in Regular Bold; do
  pyftsubset "$root/assets/fonts/Andika-$face.ttf" --text-file="$wasm/characters.txt" --flavor=woff2 \
    --layout-features='*' --drop-tables+=Silf,Silt,Sill,Glat,Gloc,Feat --output-file="$out/assets/fonts/Andika-$face.woff2"
done
bash "$root/tools/sounds_aac.sh" "$root/assets/sounds" "$out/assets/sounds"  # for browsers without Vorbis

# The app's file list, for the service worker's cache; the version names the cache
# and changes with any file's contents. Every file but the three that name the build
# (the page, files.js and sw.js) is asked for by its content hash (NAME?v=HASH), so a
# copy the browser already holds is taken whatever the server's headers say, and is
# never of another version. With it, each video's frame rate (a page cannot read it
# from the file); every browser plays H.264 with AAC in MP4.
python3 - "$out" <<'PY'
import hashlib, json, os, re, subprocess, sys
out = sys.argv[1]
rates = {}
for name in sorted(os.listdir(os.path.join(out, "assets/media"))):
    path = f"assets/media/{name}"
    probe = json.loads(subprocess.run(["ffprobe", "-v", "error", "-show_entries", "stream=codec_name,codec_type,r_frame_rate",
                                       "-of", "json", os.path.join(out, path)], check=True, capture_output=True).stdout)
    codecs = {s["codec_type"]: s for s in probe["streams"]}
    if codecs.get("video", {}).get("codec_name") != "h264" or codecs.get("audio", {}).get("codec_name") != "aac":
        sys.exit(f"error: {path} is not H.264 with AAC, which every browser plays (tools/make_video.sh makes it so)")
    num, den = codecs["video"]["r_frame_rate"].split("/")
    rates[path] = int(num) / int(den)
files = sorted(os.path.relpath(os.path.join(d, f), out) for d, _, fs in os.walk(out) for f in fs)
def sha(f):
    with open(os.path.join(out, f), "rb") as data:
        return hashlib.sha256(data.read()).hexdigest()
hashes = {f: sha(f)[:12] for f in files if f not in ("index.html", "sw.js")}
page = os.path.join(out, "index.html")
with open(page) as html:
    text = html.read()
text = re.sub(r'((?:src|href)="|url\()([^")]+)', lambda m: m[1] + (f"{m[2]}?v={hashes[m[2]]}" if m[2] in hashes else m[2]), text)
with open(page, "w") as html:
    html.write(text)
digest = hashlib.sha256()
for f in files:
    digest.update(f.encode() + b"\0" + bytes.fromhex(sha(f)))
listing = ["./"] + files + ["files.js"]
with open(os.path.join(out, "files.js"), "w") as js:
    js.write("// Written by tools/web.sh: every file of the app, the build's version, the files' content hashes\n")
    js.write("// and the videos' frame rates. MM_URL(file) is the address a file is asked for by.\n")
    js.write(f"self.MM_VERSION = {json.dumps(digest.hexdigest()[:16])};\n")
    js.write(f"self.MM_FILES = {json.dumps(listing, indent=0)};\n")
    js.write(f"self.MM_HASHES = {json.dumps(hashes, indent=0)};\n")
    js.write("self.MM_URL = (file) => (file in self.MM_HASHES ? `${file}?v=${self.MM_HASHES[file]}` : file);\n")
    js.write(f"self.MM_FRAME_RATES = {json.dumps(rates)};\n")
PY
# Compressed copies beside the files that shrink, for servers that send them as they are.
find "$out" -type f \( -name '*.js' -o -name '*.wasm' -o -name '*.html' -o -name '*.svg' -o -name '*.webmanifest' \) \
  -exec gzip -9 -k -n {} \; -exec brotli -q 11 -k {} \;

# The automation driver's own module and page, for the browser tests (not part of the app).
rm -rf "$driver"
mkdir -p "$driver"
cp "$root"/frontend/web/driver/* "$wasm"/app/mathmeadow_driver.{js,wasm,data} "$driver/"

echo "Built $out ($(du -sh "$out" | cut -f1)); try it with: python3 -m http.server -b 127.0.0.1 -d build/web 8000"
