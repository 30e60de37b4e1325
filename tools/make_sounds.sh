#!/usr/bin/env bash
# Writes every sound clip of Math Meadow into assets/sounds/ as mono Vorbis, but
# the spoken ones (tools/make_voice.sh makes those).
#
# Needs sox (with its Vorbis format):
#   apt-get install sox libsox-fmt-all
# Run from anywhere: bash tools/make_sounds.sh
# Every sox call runs with -R, so noise and the Ogg stream serial repeat run to
# run: the same script writes the same bytes.
#
# Levels: tonal effects peak at -6 dBFS; the dense noise effects (hiss, crawl,
# waves) peak lower so they sound as soft as the rest; the music sits at -18 dBFS RMS so speech stands out over it.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT="$ROOT/assets/sounds"
RATE=22050
QUALITY=3  # Vorbis quality: small files, clean enough for soft sounds
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

SOX=(sox -R -V1)
NEW=(-r "$RATE" -c 1 -e floating-point -b 32)  # work files never clip between steps
GEN=(-r "$RATE" -n)  # the null input at the work rate, so sample counts mean what they say

calc() { awk "BEGIN { print $* }"; }
samples() { calc "int($1 * $RATE + 0.5)"; }

# tone OUT SECONDS ATTACK FREQ@LEVEL...
# A sum of sines (FREQ may be a sweep such as 1600/300) with a half-sine attack
# and a soft (1 - t)^2 decay to silence at the end.
tone() {
  local out=$1 n attack_n; n=$(samples "$2"); attack_n=$(samples "$3"); shift 3
  local total=0 note inputs=() k=0
  for note in "$@"; do total=$(calc "$total + ${note#*@}"); done
  for note in "$@"; do
    "${SOX[@]}" "${GEN[@]}" "${NEW[@]}" "$out.p$k.wav" synth "${n}s" sine "${note%@*}"
    inputs+=(-v "$(calc "${note#*@} / $total")" "$out.p$k.wav")
    k=$((k + 1))
  done
  [ "$k" -gt 1 ] || inputs+=(-v 0 "$out.p0.wav")
  "${SOX[@]}" -m "${inputs[@]}" "${NEW[@]}" "$out" \
    fade h "${attack_n}s" fade t 0 "${n}s" "$((n - attack_n))s" fade t 0 "${n}s" "$((n - attack_n))s"
  rm -f "$out".p*.wav
}

# noise OUT SECONDS KIND ATTACK RELEASE [EFFECT...]: shaped, filtered noise.
noise() {
  local out=$1 secs=$2 kind=$3 attack=$4 release=$5; shift 5
  "${SOX[@]}" "${GEN[@]}" "${NEW[@]}" "$out" synth "$secs" "$kind" "$@" fade q "$attack" "$secs" "$release"
}

# mix OUT FILE@START@GAIN...: lays clips on one timeline (START in seconds).
mix() {
  local out=$1 note file rest start gain inputs=() k=0; shift
  for note in "$@"; do
    file=${note%%@*}; rest=${note#*@}; start=${rest%@*}; gain=${rest#*@}
    "${SOX[@]}" "$file" "${NEW[@]}" "$out.m$k.wav" pad "$start"
    inputs+=(-v "$gain" "$out.m$k.wav")
    k=$((k + 1))
  done
  [ "$k" -gt 1 ] || inputs+=(-v 0 "$out.m0.wav")
  "${SOX[@]}" -m "${inputs[@]}" "${NEW[@]}" "$out"
  rm -f "$out".m*.wav
}

# finish NAME PEAK_DB SOURCE [EFFECT...]: normalises to the peak and writes the clip.
# Vorbis can overshoot a peak a little, so the encoded file is measured and, if
# it lands above the peak, written again a little quieter.
finish() {
  local name=$1 peak=$2 src=$3 gain=-0.2 over; shift 3
  "${SOX[@]}" "$src" "${NEW[@]}" "$WORK/$name.final.wav" "$@" norm "$peak"
  for _ in 1 2 3; do
    "${SOX[@]}" "$WORK/$name.final.wav" -r "$RATE" -c 1 -C "$QUALITY" "$OUT/$name.ogg" gain "$gain"
    over=$("${SOX[@]}" "$OUT/$name.ogg" -n stats 2>&1 | awk -v t="$peak" '/Pk lev dB/ { print $4 - t }')
    awk "BEGIN { exit !($over > 0) }" || return 0
    gain=$(calc "$gain - $over - 0.1")
  done
  echo "error: $name stays above $peak dBFS" >&2
  return 1
}

# ---------------------------------------------------------------- effects

make_click() {
  tone "$WORK/click.wav" 0.045 0.001 1400@1 2800@0.3 700@0.3
  finish click -6 "$WORK/click.wav" lowpass 5000
}

make_correct() {
  tone "$WORK/c1.wav" 0.30 0.004 880@1 1760@0.3 2640@0.08
  tone "$WORK/c2.wav" 0.70 0.004 1318.51@1 2637.02@0.3 3955.53@0.06
  mix "$WORK/correct.wav" "$WORK/c1.wav@0@0.5" "$WORK/c2.wav@0.14@0.5"
  finish correct -6 "$WORK/correct.wav" reverb 30 50 40 pad 0 0.1 fade t 0 0.9 0.2
}

make_wrong() {
  tone "$WORK/wrong.wav" 0.34 0.006 200/110@1 400/220@0.25 600/330@0.05
  finish wrong -6 "$WORK/wrong.wav" lowpass 900
}

make_timeup() {
  tone "$WORK/tick.wav" 0.035 0.001 2000@1 4000@0.15
  tone "$WORK/tock.wav" 0.04 0.001 1400@1 2800@0.15
  tone "$WORK/fall.wav" 0.62 0.03 660/330@1 1320/660@0.2
  mix "$WORK/timeup.wav" "$WORK/tick.wav@0@0.22" "$WORK/tock.wav@0.25@0.22" \
    "$WORK/tick.wav@0.5@0.22" "$WORK/tock.wav@0.75@0.22" "$WORK/fall.wav@0.9@0.5"
  finish timeup -6 "$WORK/timeup.wav" lowpass 6000 trim 0 1.55
}

# Claps land at times and pitches from a fixed pseudo-random sequence, so the
# crowd sounds loose yet the file repeats exactly.
make_applause() {
  local seed=20240601 i t centre gain parts=()
  "${SOX[@]}" "${GEN[@]}" "${NEW[@]}" "$WORK/clap.wav" synth 0.05 whitenoise fade t 0.001 0.05 0.048
  for i in $(seq 1 70); do
    seed=$(( (seed * 1103515245 + 12345) % 2147483648 )); t=$(calc "($seed % 1150) / 1000")
    seed=$(( (seed * 1103515245 + 12345) % 2147483648 )); centre=$((900 + seed % 1600))
    seed=$(( (seed * 1103515245 + 12345) % 2147483648 )); gain=$(calc "0.5 + ($seed % 50) / 100")
    "${SOX[@]}" "$WORK/clap.wav" "${NEW[@]}" "$WORK/clap$i.wav" bandpass "$centre" 1.4q
    parts+=("$WORK/clap$i.wav@$t@$(calc "$gain / 8")")
  done
  noise "$WORK/crowd.wav" 1.3 pinknoise 0.1 0.8 bandpass 1500 2o
  mix "$WORK/applause.wav" "${parts[@]}" "$WORK/crowd.wav@0@0.06"
  finish applause -6 "$WORK/applause.wav" reverb 20 60 30 fade t 0.02 1.5 0.6
}

make_drop() {
  tone "$WORK/drop.wav" 0.16 0.002 500/1500@1 1000/3000@0.08
  finish drop -6 "$WORK/drop.wav"
}

make_bounce() {
  tone "$WORK/b1.wav" 0.22 0.004 170/380@1 340/760@0.2
  tone "$WORK/b2.wav" 0.14 0.004 220/360@1 440/720@0.2
  mix "$WORK/bounce.wav" "$WORK/b1.wav@0@0.5" "$WORK/b2.wav@0.24@0.3"
  finish bounce -6 "$WORK/bounce.wav" lowpass 3000
}

make_pew() {
  tone "$WORK/pew.wav" 0.26 0.005 1600/300@1 3200/600@0.12
  finish pew -6 "$WORK/pew.wav" lowpass 5000
}

make_splash() {
  noise "$WORK/wash.wav" 0.75 whitenoise 0.01 0.7 highpass 400 lowpass 3500
  noise "$WORK/thud.wav" 0.35 brownnoise 0.01 0.33 lowpass 500
  tone "$WORK/s1.wav" 0.09 0.002 900/2000@1
  tone "$WORK/s2.wav" 0.08 0.002 1200/2400@1
  mix "$WORK/splash.wav" "$WORK/wash.wav@0@0.35" "$WORK/thud.wav@0@0.35" \
    "$WORK/s1.wav@0.18@0.15" "$WORK/s2.wav@0.33@0.12" "$WORK/s1.wav@0.46@0.08"
  finish splash -6 "$WORK/splash.wav" fade t 0 0.8 0.3
}

make_croak() {
  local pitch
  for pitch in 110 130; do
    "${SOX[@]}" "${GEN[@]}" "${NEW[@]}" "$WORK/croak$pitch.wav" synth 0.26 sawtooth "$pitch" \
      synth 0.26 sine amod 26 lowpass 800 lowpass 1200 fade q 0.03 0.26 0.1
  done
  mix "$WORK/croak.wav" "$WORK/croak110.wav@0@0.5" "$WORK/croak130.wav@0.32@0.45"
  finish croak -6 "$WORK/croak.wav"
}

make_hiss() {
  noise "$WORK/hiss.wav" 1.0 pinknoise 0.3 0.5 highpass 3000 lowpass 7000 tremolo 7 30
  finish hiss -10 "$WORK/hiss.wav"
}

make_crawl() {
  local i parts=()
  noise "$WORK/step_a.wav" 0.16 brownnoise 0.04 0.11 bandpass 600 1.5o
  noise "$WORK/step_b.wav" 0.16 brownnoise 0.04 0.11 bandpass 850 1.5o
  for i in 0 1 2 3 4 5; do
    if [ $((i % 2)) -eq 0 ]; then parts+=("$WORK/step_a.wav@$(calc "$i * 0.21")@0.5")
    else parts+=("$WORK/step_b.wav@$(calc "$i * 0.21")@0.4"); fi
  done
  mix "$WORK/crawl.wav" "${parts[@]}"
  finish crawl -10 "$WORK/crawl.wav"
}

make_waves() {
  noise "$WORK/swell.wav" 3.0 brownnoise 1.2 1.8 lowpass 600
  noise "$WORK/foam.wav" 2.4 pinknoise 0.8 1.5 highpass 700 lowpass 4000
  mix "$WORK/waves.wav" "$WORK/swell.wav@0@0.6" "$WORK/foam.wav@0.5@0.25"
  finish waves -12 "$WORK/waves.wav" trim 0 3.0 fade t 0 3.0 0.3
}

# ---------------------------------------------------------------- music

# A gentle tune in C major pentatonic at 100 beats a minute, eight bars:
# C Am F G | C Am G C. Each line is NOTE:BEATS tokens, "r" a rest, "+" a chord.
BEAT=0.6
declare -A HZ=(
  [E2]=82.41 [F2]=87.31 [G2]=98.00 [A2]=110.00 [B2]=123.47 [C3]=130.81 [D3]=146.83 [E3]=164.81
  [G3]=196.00 [A3]=220.00 [B3]=246.94 [C4]=261.63 [D4]=293.66 [E4]=329.63 [F4]=349.23 [G4]=392.00
  [A4]=440.00 [C5]=523.25 [D5]=587.33 [E5]=659.26 [G5]=783.99 [A5]=880.00 [C6]=1046.50
)
MELODY="E5:1 G5:1 A5:1 G5:1  E5:0.5 D5:0.5 C5:1 D5:1 E5:1  A5:1 C6:1 A5:1 G5:1  E5:0.5 G5:0.5 D5:2 r:1
        E5:1 G5:1 A5:0.5 C6:0.5 A5:1  G5:1 E5:1 D5:0.5 E5:0.5 C5:1  D5:1 E5:1 G5:1 D5:1  E5:1 D5:0.5 E5:0.5 C5:2"
BASS="C3:2 G2:2  A2:2 E2:2  F2:2 C3:2  G2:2 D3:2  C3:2 G2:2  A2:2 E2:2  G2:2 D3:2  C3:2 G2:2"
CHORDS="r:1 E4+G4:0.5 r:1.5 E4+G4:0.5 r:0.5  r:1 C4+E4:0.5 r:1.5 C4+E4:0.5 r:0.5
        r:1 A4+C5:0.5 r:1.5 A4+C5:0.5 r:0.5  r:1 B3+D4:0.5 r:1.5 B3+D4:0.5 r:0.5
        r:1 E4+G4:0.5 r:1.5 E4+G4:0.5 r:0.5  r:1 C4+E4:0.5 r:1.5 C4+E4:0.5 r:0.5
        r:1 B3+D4:0.5 r:1.5 B3+D4:0.5 r:0.5  r:1 E4+G4:0.5 r:1.5 E4+G4:0.5 r:0.5"

# line OUT ATTACK OVERTONES TOKENS: one voice, its notes laid end to end.
# OVERTONES is "RATIO@LEVEL ..." above each note's fundamental.
line() {
  local out=$1 attack=$2 overtones=$3 tokens=$4 tok names beats secs name ratio partials parts=() i=0
  for tok in $tokens; do
    names=${tok%:*}; beats=${tok#*:}; secs=$(calc "$beats * $BEAT")
    if [ "$names" = r ]; then
      "${SOX[@]}" "${GEN[@]}" "${NEW[@]}" "$out.$i.wav" trim 0 "$(samples "$secs")s"
    else
      partials=()
      for name in ${names//+/ }; do
        partials+=("${HZ[$name]}@1")
        for ratio in $overtones; do
          partials+=("$(calc "${HZ[$name]} * ${ratio%@*}")@${ratio#*@}")
        done
      done
      tone "$out.$i.wav" "$secs" "$attack" "${partials[@]}"
    fi
    parts+=("$out.$i.wav"); i=$((i + 1))
  done
  "${SOX[@]}" "${parts[@]}" "${NEW[@]}" "$out"
  rm -f "$out".[0-9]*.wav
}

# The reverb's tail past the end is folded onto the start, so the loop is one
# seamless cycle.
make_music() {
  local length rms
  line "$WORK/melody.wav" 0.012 "2@0.3 3@0.08 4@0.04" "$MELODY"
  line "$WORK/bass.wav" 0.03 "2@0.35" "$BASS"
  line "$WORK/chords.wav" 0.01 "2@0.15" "$CHORDS"
  mix "$WORK/band.wav" "$WORK/melody.wav@0@0.5" "$WORK/bass.wav@0@0.35" "$WORK/chords.wav@0@0.15"
  length=$(samples "$(calc "32 * $BEAT")")
  "${SOX[@]}" "$WORK/band.wav" "${NEW[@]}" "$WORK/wet.wav" pad 0 2 reverb 35 60 60
  "${SOX[@]}" "$WORK/wet.wav" "${NEW[@]}" "$WORK/head.wav" trim 0 "${length}s"
  "${SOX[@]}" "$WORK/wet.wav" "${NEW[@]}" "$WORK/tail.wav" trim "${length}s"
  "${SOX[@]}" -m -v 1 "$WORK/head.wav" -v 1 "$WORK/tail.wav" "${NEW[@]}" "$WORK/loop.wav"
  rms=$("${SOX[@]}" "$WORK/loop.wav" -n stats 2>&1 | awk '/RMS lev dB/ { print $4 }')
  "${SOX[@]}" "$WORK/loop.wav" -r "$RATE" -c 1 -C "$QUALITY" "$OUT/music_meadow.ogg" \
    gain "$(calc "-18 - $rms")"
}

make_click
make_correct
make_wrong
make_timeup
make_applause
make_drop
make_bounce
make_pew
make_splash
make_croak
make_hiss
make_crawl
make_waves
make_music
source "$ROOT/tools/sounds_number_kit.sh"
make_number_kit
clips=("$OUT"/*.ogg)
echo "wrote ${#clips[@]} clips to $OUT"
