#!/usr/bin/env bash
# Writes every spoken clip of Math Meadow into assets/sounds/ as mono Vorbis:
# the whole lines, the words that prompts are put together from, and the
# numbers' words (zero to nineteen, the tens, "hundred", "and", "thousand").
#
# Needs festival with the slt HTS voice, sox and ffmpeg (tools/deps.sh --voice).
# Run from anywhere: bash tools/make_voice.sh [NAME...] (no name: every clip)
#
# Each clip is trimmed of its silence, brought to about -16 LUFS integrated and
# limited so the encoded file peaks at -1 dBFS at most; the clips are committed.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT="$ROOT/assets/sounds"
RATE=22050
QUALITY=2      # Vorbis quality: speech stays clear, the clips stay small
LOUDNESS=-16   # LUFS, integrated
LIMIT=-2.5     # dBFS before encoding, so the encoded peak stays under -1
PEAK=-1        # dBFS, the encoded file's ceiling
# Cents. Three semitones below the voice's own pitch the words come out clearer:
# bench/voice.sh measured 21.6 % word error rate at 0, 14.9 % at -250, 12.4 % at
# -300, 13.1 % at -350. (The voice takes its timing from its own model: festival's
# Duration_Stretch changes nothing, and the engine's speed only made it worse.)
PITCH=-300
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

SOX=(sox -R -V1)
FLOAT=(-r "$RATE" -c 1 -e floating-point -b 32)

# The integrated loudness (LUFS) of a wav file. A short clip is measured laid
# end to end four times, as the meter needs 400 ms blocks.
loudness() {
  "${SOX[@]}" "$1" "$1" "$1" "$1" "${FLOAT[@]}" "$WORK/meter.wav"
  ffmpeg -nostats -hide_banner -i "$WORK/meter.wav" -af ebur128 -f null - 2>&1 |
    awk '/Integrated loudness:/ { getline; print $2 }'
}

peak_db() { "${SOX[@]}" "$1" -n stats 2>&1 | awk '/Pk lev dB/ { print $4 }'; }

# speak NAME TEXT: one clip.
speak() {
  local name=$1 text=$2 raw="$WORK/$1.raw.wav" trim="$WORK/$1.trim.wav" level="$WORK/$1.level.wav"
  local gain=0 pass over
  printf '%s\n' "$text" | text2wave -eval "(voice_cmu_us_slt_arctic_hts)" -o "$raw"
  # Trimmed well below the peak, so the soft onsets (h, th, f) stay whole.
  "${SOX[@]}" "$raw" "${FLOAT[@]}" "$WORK/$name.cut.wav" pitch "$PITCH" highpass 70 norm -1 \
    silence 1 0.005 -65d reverse silence 1 0.005 -65d reverse
  "${SOX[@]}" "$WORK/$name.cut.wav" "${FLOAT[@]}" "$trim" fade h 0.01 -0 0.03 pad 0.02 0.04
  # The limiter takes some loudness off a clip with sharp peaks; a second pass
  # makes that up (limited again), so the short words end near the target too.
  cp "$trim" "$level"
  for pass in 1 2; do
    gain=$(awk -v g="$gain" -v l="$(loudness "$level")" -v t="$LOUDNESS" 'BEGIN { print g + t - l }')
    ffmpeg -y -v error -i "$trim" -af "volume=${gain}dB,alimiter=limit=$(awk -v d="$LIMIT" \
      'BEGIN { print exp(d / 20 * log(10)) }'):level=false:attack=2:release=40" -c:a pcm_f32le "$level"
  done
  "${SOX[@]}" "$level" -r "$RATE" -c 1 -C "$QUALITY" "$OUT/$name.ogg"
  over=$(awk -v p="$(peak_db "$OUT/$name.ogg")" -v c="$PEAK" 'BEGIN { print p - c }')
  if awk "BEGIN { exit !($over > 0) }"; then
    "${SOX[@]}" "$level" -r "$RATE" -c 1 -C "$QUALITY" "$OUT/$name.ogg" gain "-$over" gain -0.2
  fi
}

# NAME|TEXT, one clip a line.
LINES=(
  # the numbers' words
  "num_0|zero" "num_1|one" "num_2|two" "num_3|three" "num_4|four" "num_5|five" "num_6|six"
  "num_7|seven" "num_8|eight" "num_9|nine" "num_10|ten" "num_11|eleven" "num_12|twelve"
  "num_13|thirteen" "num_14|fourteen" "num_15|fifteen" "num_16|sixteen" "num_17|seventeen"
  "num_18|eighteen" "num_19|nineteen" "num_20|twenty" "num_30|thirty" "num_40|forty"
  "num_50|fifty" "num_60|sixty" "num_70|seventy" "num_80|eighty" "num_90|ninety"
  "num_hundred|hundred" "num_and|and" "num_thousand|thousand"
  # whole lines
  "question_how_many_now|How many birds are there now?"
  "question_how_many_left|How many birds are left?"
  "well_done|Well done!"
  "number_kit_level1|Look at the big number. How many friends make it? Tap to throw your friend into that box!"
  "number_kit_level2|Turn the rocket, and shoot the comet that makes the rocket's number!"
  "say_try_again|Try again!"
  "say_time_up|Time is up!"
  "say_game_over|Game over."
  "say_how_many_spots|How many spots?"
  "say_how_long_hands|How long is it? Count the hands."
  "say_how_long_fingers|How long is it? Count the fingers."
  "say_put_every_piece|Put every piece on its shadow."
  # words that prompts are put together from, around their numbers
  "say_you_got|You got"
  "say_point|point."
  "say_points|points."
  "say_start_from|Start from"
  "say_jump_by|Jump by"
  "say_all_the_way_to|all the way to"
  "say_make|Make"
  "say_each_friend_is_worth|Each friend is worth"
  "say_how_many_friends_make|How many friends make"
  "say_shoot_the_comet_that_makes|Shoot the comet that makes"
  # each game's home: its name and how to start
  "home_birds_come|Birds come. Press play."
  "home_birds_fly_away|Birds fly away. Press play."
  "home_birds_mixed|Birds mixed. Press play."
  "home_honey_numbers|Honey numbers. Press play."
  "home_skip_counting|Skip counting. Press play."
  "home_how_long|How long? Press play."
  "home_shape_puzzles|Shape puzzles. Press play."
  "home_tortoise_spots|Tortoise spots. Press play."
  "home_number_kit|Number kit. Press level one or two to play."
)

# The line list for other tools (bench/voice.sh reads it): NAME|TEXT a line.
if [ "${1:-}" = --list ]; then
  printf '%s\n' "${LINES[@]}"
  exit 0
fi

made=0
for entry in "${LINES[@]}"; do
  name=${entry%%|*}
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$name"; then continue; fi
  speak "$name" "${entry#*|}"
  made=$((made + 1))
done
echo "wrote $made voice clips to $OUT"
