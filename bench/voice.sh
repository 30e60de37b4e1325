#!/usr/bin/env bash
# How clearly the voice speaks, and how much room its clips take. An offline
# recogniser (pocketsphinx, en-us model) listens to every spoken clip and to the
# composed prompts (bench/voice_lines: the clips laid end to end as the voice
# channel says them) and the word error rate is printed line by line and in all.
# Then the size of every voice clip together, in Vorbis and in the browser's
# AAC copies (tools/sounds_aac.sh). Goals: at most 20 % in all; at most 1.5 MB
# in each format. Installs what it needs with apt-get (through sudo when not root).
#
#   bench/voice.sh [BUILD_DIR]     (default build/ci; builds its voice_lines there)
set -euo pipefail
export LC_ALL=C

cd "$(dirname "$0")/.."
build=${1:-build/ci}
sounds=assets/sounds
needed=(pocketsphinx pocketsphinx-en-us sox libsox-fmt-all ffmpeg)
missing=()
for p in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
cmake --build "$build" --target voice_lines >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Every clip with its words (tools/make_voice.sh --list), then the composed prompts.
{
  bash tools/make_voice.sh --list | awk -F"|" '{ print $2 "|" $1 }'
  "$build/bench/voice_lines"
} >"$scratch/lines"

listen() {  # listen CLIP...: what the recogniser hears in the clips said one after another
  local files=() clip
  for clip in "$@"; do files+=("$sounds/$clip.ogg"); done
  # with the quiet a line has around it in the game, which the recogniser needs too;
  # -R: no random dither, so the same clips always give the same figure
  sox -R "${files[@]}" -r 16000 -c 1 -b 16 "$scratch/heard.wav" pad 0.3 0.3
  pocketsphinx_continuous -infile "$scratch/heard.wav" -logfn /dev/null 2>/dev/null | tr '\n' ' '
}

while IFS='|' read -r words clips; do
  # shellcheck disable=SC2086
  printf '%s|%s|%s\n' "$words" "$(listen $clips)" "$clips"
done <"$scratch/lines" >"$scratch/heard"

python3 - "$scratch/heard" <<'PY'
import re, sys

def words(text):
    return re.sub(r"[^a-z' ]", " ", text.lower().replace("-", " ")).split()

def distance(a, b):
    row = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        prev, row[0] = row[0], i
        for j, y in enumerate(b, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (x != y))
    return row[-1]

errors = total = 0
print(f"{'WER':>5}  {'clips':<44} said / heard")
for line in open(sys.argv[1]):
    said, heard, clips = line.rstrip("\n").split("|")
    ref, hyp = words(said), words(heard)
    e = distance(ref, hyp)
    errors += e
    total += len(ref)
    print(f"{100 * e / len(ref):4.0f}%  {clips[:44]:<44} {' '.join(ref)} / {' '.join(hyp)}")
print(f"word error rate in all: {100 * errors / total:.1f} % over {total} words (goal: at most 20 %)")
PY

voice_clips() { bash tools/make_voice.sh --list | cut -d'|' -f1; }
ogg=0
while read -r clip; do ogg=$((ogg + $(stat -c %s "$sounds/$clip.ogg"))); done < <(voice_clips)
mkdir -p "$scratch/ogg" "$scratch/aac"
while read -r clip; do cp "$sounds/$clip.ogg" "$scratch/ogg/"; done < <(voice_clips)
bash tools/sounds_aac.sh "$scratch/ogg" "$scratch/aac"
aac=$(du -cb "$scratch"/aac/*.m4a | tail -1 | cut -f1)
awk -v o="$ogg" -v a="$aac" 'BEGIN {
  printf "voice clips: %.2f MB Vorbis, %.2f MB AAC (goal: at most 1.5 MB each)\n", o / 1e6, a / 1e6 }'
