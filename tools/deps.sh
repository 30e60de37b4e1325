#!/usr/bin/env bash
# Installs the Debian packages Math Meadow needs that are not there yet
# (through sudo when not root). Safe to run again.
#   tools/deps.sh           what building, testing and packaging need
#   tools/deps.sh --voice   what tools/make_voice.sh needs to make the spoken clips again
#   tools/deps.sh --browsers  the browsers tools/web_test.sh tests in
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-sil-andika
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libbox2d-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libfuzzer-14-dev clang-tidy clang-format python3
  help2man dpkg-dev file lintian appstream desktop-file-utils libxdamage-dev
  chromium firefox-esr
)

if [ "${1:-}" = --voice ]; then
  packages=(festival festvox-us-slt-hts sox libsox-fmt-all ffmpeg)
elif [ "${1:-}" = --browsers ]; then
  packages=(chromium firefox-esr)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
