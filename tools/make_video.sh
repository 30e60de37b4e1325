#!/usr/bin/env bash
# Writes a game's how-to-play video into assets/media: the app's own headless
# screenshots of the game being played, with the sounds the app started along
# the way mixed in at their times (the music softly, the rest clear), and a
# white ring around each thing about to be touched.
#
#   bash tools/make_video.sh [GAME] [APP]
#     GAME: birds (oppositekit.mp4, the default), number_kit (SingleDigit.mp4),
#           skip_counting (hundredboard.mp4) or shapes (shapes.mp4)
#     APP:  the built app (default build/default/app/mathmeadow)
#
# Each game gives its length and a list of touches ("SECONDS PATH WIDTH HEIGHT [TO]":
# when, what, and its size in reference pixels for the ring, or "- -" for none; with TO, a
# drag from PATH to TO), plus the driver lines that set it up. Needs ffmpeg with libx264, and sox (both installed when missing).
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
GAME=${1:-birds}
APP=${2:-$ROOT/build/default/app/mathmeadow}
SOUNDS="$ROOT/assets/sounds"
FPS=10
HINT_LEAD=1.2   # the ring shows this long before each touch
MUSIC_VOLUME=0.25

case "$GAME" in
birds)
  # 3 birds on the tree, 4 more come, wrong answers 5 and 9, the right one on the second button.
  OUT="$ROOT/assets/media/oppositekit.mp4"
  SECONDS_LONG=14
  SETUP=("rand 3 4 5 9 2" "load Addition")
  TOUCHES=("9 choice2butt 260 180")
  ;;
number_kit)
  # Level one: Play, the spoken instructions, the friend of value 3 swinging on the
  # launcher under 9 = ? x 3, thrown (a tap anywhere) when the swing points it at
  # the middle box, 3; three friends fill the slots, and the next question comes.
  OUT="$ROOT/assets/media/SingleDigit.mp4"
  SECONDS_LONG=15
  SETUP=("load NumberKit_Level1" "rand 1 3 5 3 1 0 0")
  TOUCHES=("1 Play 520 220" "8.2 Backdrop - -")
  ;;
skip_counting)
  # The home screen's Play, then Start from: 12 Reach 20 in jumps of 2, leaf by leaf,
  # the next question, and a wrong leaf that the snake comes for.
  OUT="$ROOT/assets/media/hundredboard.mp4"
  SECONDS_LONG=22
  SETUP=("rand 20 30" "load Game_SkipCounting" "run 0.5")
  TOUCHES=("1.5 OnClickplay 520 220" "4 12 98 98" "6 14 98 98" "8 16 98 98" "10 18 98 98" "12 20 98 98"
           "15.5 45 98 98")
  ;;
shapes)
  # The fish: each piece dragged from the drifting tray onto its shadow, the right
  # arrow held for a moment, then Submit and the won level.
  OUT="$ROOT/assets/media/shapes.mp4"
  SECONDS_LONG=20
  SETUP=("set Tess1Score 0" "set Tess1Life 3" "set Tess1LevelExclusion -1" "rand 5" "load Tess1GameScene")
  TOUCHES=("2 piece1 240 240 slot1" "4 piece2 120 240 slot2" "6 piece3 120 120 slot3" "8 piece4 120 120 slot4"
           "10 piece5 120 120 slot5" "12 piece6 120 120 slot6" "14 piece7 120 120 slot7" "16.5 submit 250 170")
  ;;
*)
  echo "error: no video for the game \"$GAME\" (birds, number_kit, skip_counting or shapes)" >&2
  exit 1
  ;;
esac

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

# The driver script. Each step shows a picture, moves on 1/FPS s and ends with a
# "step" comment line's query (the scene's name) and the sounds started during it;
# a touch prints its object's centre first. A tap takes two frames of its step. A
# drag is held over DRAG_STEPS steps: down, moves along the way to its target, up.
steps=$((SECONDS_LONG * FPS))
frames_per_step=$((60 / FPS))
DRAG_STEPS=7
PIXELS_PER_UNIT=108  # reference pixels per world unit at the camera's size 5
declare -A touch_at drag_to
for t in "${TOUCHES[@]}"; do
  read -r at target _ _ to <<<"$t"
  step_no=$(awk -v s="$at" -v f="$FPS" 'BEGIN { printf "%d", s * f + 0.5 }')
  touch_at[$step_no]=$target
  drag_to[$step_no]=${to:-}
done

# A first run finds where each drag starts and ends (its objects' centres, reference
# pixels from the middle): the same steps with each drag done at once.
{
  printf '%s\n' "${SETUP[@]}"
  for ((i = 0; i < steps; i++)); do
    if [ -n "${touch_at[$i]:-}" ] && [ -n "${drag_to[$i]}" ]; then
      echo "pos ${touch_at[$i]}"
      echo "pos ${drag_to[$i]}"
      echo "drag ${touch_at[$i]} ${drag_to[$i]}"
    elif [ -n "${touch_at[$i]:-}" ]; then
      echo "tap ${touch_at[$i]}"
    fi
    echo "frames $frames_per_step"
  done
} >"$WORK/ends.txt"
"$APP" --headless --script "$WORK/ends.txt" --data-dir "$WORK/ends" --seed 7 >"$WORK/ends.out"
mapfile -t ends < <(awk 'NF == 2 && $1 ~ /^-?[0-9.]+$/' "$WORK/ends.out")

# move_at FROM TO K: the drag's pointer K / (DRAG_STEPS - 2) of the way, in world units.
move_at() {
  awk -v a="$1" -v b="$2" -v k="$3" -v n="$((DRAG_STEPS - 2))" -v ppu="$PIXELS_PER_UNIT" 'BEGIN {
    split(a, p, " "); split(b, q, " "); t = k / n
    printf "move world %.4f %.4f\n", (p[1] + (q[1] - p[1]) * t) / ppu, (p[2] + (q[2] - p[2]) * t) / ppu }'
}
{
  printf '%s\n' "${SETUP[@]}"
  echo "plays"
  drag=0 held=-1 from="" to=""
  for ((i = 0; i < steps; i++)); do
    printf 'screenshot "%s/frame%04d.png"\n' "$WORK" "$i"
    used=0
    if [ -n "${touch_at[$i]:-}" ]; then
      echo "pos ${touch_at[$i]}"
      if [ -n "${drag_to[$i]}" ]; then
        from=${ends[$((2 * drag))]} to=${ends[$((2 * drag + 1))]} held=0
        drag=$((drag + 1))
        echo "down ${touch_at[$i]}"
        used=1
      else
        echo "tap ${touch_at[$i]}"  # its press and release take two frames of the step
        used=2
      fi
    elif [ "$held" -ge 1 ] && [ "$held" -lt $((DRAG_STEPS - 1)) ]; then
      move_at "$from" "$to" "$held"
      used=1
    elif [ "$held" -eq $((DRAG_STEPS - 1)) ]; then
      echo "up"
      used=1
      held=-2
    fi
    [ "$held" -lt 0 ] || held=$((held + 1))
    [ "$held" -ne -2 ] || held=-1
    echo "frames $((frames_per_step - used))"
    echo "scene"
    echo "plays"
  done
} >"$WORK/script.txt"

"$APP" --headless --script "$WORK/script.txt" --data-dir "$WORK/data" --seed 7 >"$WORK/out.txt"

# The sounds as "SECONDS CLIP" lines, and the touched objects' centres (reference
# pixels from the middle, y up) in pos.txt, in the order of the touches.
awk -v fps="$FPS" -v pos="$WORK/pos.txt" '
  NF == 1 { step++; next }
  NF == 2 && $1 ~ /^-?[0-9.]+$/ { print $1, $2 > pos; next }
  NF >= 2 { printf "%.2f %s\n", step / fps, $NF; next }  # a source path may hold blanks
  { print "error: unexpected output: " $0 > "/dev/stderr"; exit 1 }
' "$WORK/out.txt" >"$WORK/sounds.txt"

# A ring around each touched object in the screenshots' pixels (1280 x 720 for 1920 x 1080).
hints=""
n=0
while read -r bx by; do
  read -r at _ bw bh <<<"${TOUCHES[$n]}"
  n=$((n + 1))
  [ "$bw" != - ] || continue
  hints+=$(awk -v x="$bx" -v y="$by" -v w="$bw" -v h="$bh" -v at="$at" -v lead="$HINT_LEAD" 'BEGIN {
    k = 1280 / 1920; m = 14
    printf "drawbox=x=%d:y=%d:w=%d:h=%d:color=white@0.95:t=12:enable=\x27between(t,%.2f,%.2f)\x27,",
      (x + 960 - w / 2) * k - m, (540 - y - h / 2) * k - m, w * k + 2 * m, h * k + 2 * m, at - lead, at }')
done <"$WORK/pos.txt"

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
[ "$n" -ge 2 ] || { echo "error: the game played too few sounds: $(cat "$WORK/sounds.txt")" >&2; exit 1; }
"${SOX[@]}" -m "${tracks[@]}" "$WORK/sound.wav" pad 0 "$SECONDS_LONG" trim 0 "$SECONDS_LONG" fade t 0 "$SECONDS_LONG" 1

mkdir -p "$(dirname "$OUT")"
ffmpeg -v error -y -framerate "$FPS" -i "$WORK/frame%04d.png" -i "$WORK/sound.wav" -vf "${hints}format=yuv420p" \
  -c:v libx264 -preset slow -crf 28 -tune animation -r "$FPS" -g $((FPS * 2)) \
  -c:a aac -b:a 64k -ar 44100 -ac 2 -t "$SECONDS_LONG" -movflags +faststart \
  -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact "$OUT"

size=$(stat -c %s "$OUT")
echo "wrote $OUT ($size bytes, $SECONDS_LONG s at $FPS fps)"
if [ "$size" -gt $((2 * 1024 * 1024)) ]; then
  echo "error: the video is over 2 MB" >&2
  exit 1
fi
