#!/usr/bin/env bash
# Writes an AAC-in-MP4 copy (NAME.m4a) of every Vorbis clip in IN into OUT, for the
# browsers that decode no Vorbis. Needs ffmpeg. Bit-exact: the same clips give the same bytes.
#   bash tools/sounds_aac.sh IN OUT
set -euo pipefail
in="$1"
out="$2"
mkdir -p "$out"
for clip in "$in"/*.ogg; do
  name="$(basename "$clip" .ogg)"
  ffmpeg -y -v error -i "$clip" -map_metadata -1 -c:a aac -b:a 64k -fflags +bitexact -flags:a +bitexact \
    "$out/$name.m4a"
done
