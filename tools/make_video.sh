#!/usr/bin/env bash
# Writes assets/media/oppositekit.mp4, the birds how-to-play video: the app's own
# headless screenshots of an addition question being answered (the birds arrive,
# the prompt, a tap on the right answer, "Well done!"), with the sounds the app
# started along the way mixed in at their times: the music softly, the rest clear.
#
#   bash tools/make_video.sh [APP]    APP: the built app (default build/default/app/mathmeadow)
#
# Needs ffmpeg with libx264, and sox (both installed when missing).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
APP=${1:-$ROOT/build/default/app/mathmeadow}
OUT="$ROOT/assets/media/oppositekit.mp4"
SOUNDS="$ROOT/assets/sounds"
FPS=10
SECONDS_LONG=14
TAP_AT=9             # seconds in: the right answer is pressed
HINT_FROM=7.8        # a ring around it from here until the tap
MUSIC_VOLUME=0.25
RIGHT=choice2butt    # where the queued draws put the right answer
BUTTON_SIZE="260 180"  # the answer buttons' size in reference pixels

if [ ! -x "$APP" ]; then
  echo "error: no app at $APP; build it first (cmake --preset default && cmake --build --preset default)" >&2
  exit 1
fi
if ! command -v ffmpeg >/dev/null || ! command -v sox >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends ffmpeg sox libsox-fmt-all >/dev/null
fi
SOX=(sox -R -V1)

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The driver script: 3 birds on the tree, 4 more come, wrong answers 5 and 9, the
# right one on the second button. Each step shows a picture, moves on 1/FPS s and
# prints the scene's name (the step's end) and the sounds started during it.
steps=$((SECONDS_LONG * FPS))
frames_per_step=$((60 / FPS))
{
  echo "rand 3 4 5 9 2"
  echo "load Addition"
  echo "plays"
  for ((i = 0; i < steps; i++)); do
    printf 'screenshot "%s/frame%04d.png"\n' "$WORK" "$i"
    if [ "$i" -eq $((TAP_AT * FPS)) ]; then
      echo "pos $RIGHT"
      echo "tap $RIGHT"  # its press and release take two frames of the step
      echo "frames $((frames_per_step - 2))"
    else
      echo "frames $frames_per_step"
    fi
    echo "scene"
    echo "plays"
  done
} >"$WORK/script.txt"

"$APP" --headless --script "$WORK/script.txt" --data-dir "$WORK/data" --seed 7 >"$WORK/out.txt"

# The sounds as "SECONDS CLIP" lines, and the button's centre (reference pixels from
# the middle, y up) in pos.txt.
awk -v fps="$FPS" -v pos="$WORK/pos.txt" '
  $0 == "Addition" { step++; next }
  NF == 2 && $1 ~ /^-?[0-9.]+$/ { print $1, $2 > pos; next }
  NF == 2 { printf "%.2f %s\n", step / fps, $2; next }
  { print "error: unexpected output: " $0 > "/dev/stderr"; exit 1 }
' "$WORK/out.txt" >"$WORK/sounds.txt"
read -r bx by <"$WORK/pos.txt"
read -r bw bh <<<"$BUTTON_SIZE"

# A ring around the right answer in the screenshots' pixels (1280 x 720 for 1920 x 1080).
box=$(awk -v x="$bx" -v y="$by" -v w="$bw" -v h="$bh" 'BEGIN {
  k = 1280 / 1920; m = 14
  printf "x=%d:y=%d:w=%d:h=%d", (x + 960 - w / 2) * k - m, (540 - y - h / 2) * k - m, w * k + 2 * m, h * k + 2 * m }')

# The sound track: each clip at its time, the music softly; then a fade at the end.
tracks=()
n=0
while read -r at clip; do
  level=1
  [ "$clip" = music_meadow ] && level=$MUSIC_VOLUME
  "${SOX[@]}" "$SOUNDS/$clip.ogg" -r 44100 -c 2 "$WORK/track$n.wav" vol "$level" pad "$at"
  tracks+=(-v 1 "$WORK/track$n.wav")
  n=$((n + 1))
done <"$WORK/sounds.txt"
[ "$n" -ge 2 ] || { echo "error: the question played too few sounds: $(cat "$WORK/sounds.txt")" >&2; exit 1; }
"${SOX[@]}" -m "${tracks[@]}" "$WORK/sound.wav" pad 0 "$SECONDS_LONG" trim 0 "$SECONDS_LONG" fade t 0 "$SECONDS_LONG" 1

mkdir -p "$(dirname "$OUT")"
hint="drawbox=$box:color=white@0.95:t=12:enable='between(t,$HINT_FROM,$TAP_AT)',format=yuv420p"
ffmpeg -v error -y -framerate "$FPS" -i "$WORK/frame%04d.png" -i "$WORK/sound.wav" -vf "$hint" \
  -c:v libx264 -preset slow -crf 28 -tune animation -r "$FPS" -g $((FPS * 2)) \
  -c:a aac -b:a 64k -ar 44100 -ac 2 -t "$SECONDS_LONG" -movflags +faststart \
  -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact "$OUT"

size=$(stat -c %s "$OUT")
echo "wrote $OUT ($size bytes, $SECONDS_LONG s at $FPS fps)"
if [ "$size" -gt $((2 * 1024 * 1024)) ]; then
  echo "error: the video is over 2 MB" >&2
  exit 1
fi
