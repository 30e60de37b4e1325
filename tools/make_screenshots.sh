#!/usr/bin/env bash
# Writes the screenshots in docs/ (the README's and the package metainfo's) from the
# real scenes, through the driver's screenshot command.
#   bash tools/make_screenshots.sh [APP]   APP: the built app (default build/default/app/mathmeadow)
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
APP=${1:-$ROOT/build/default/app/mathmeadow}
DOCS=$ROOT/docs
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT

# The queued draws fix each question: birds 3 + 4, honey 419, skip counting 12 to 20 by 2,
# the comets' facts.
"$APP" --headless --seed 7 --data-dir "$DATA" --script - >/dev/null <<SCRIPT
screenshot $DOCS/launcher.png
tap Play
run 1
screenshot $DOCS/topics.png
rand 3 4 10 20 1
load Menu_Add
run 0.5
tap PlayAddition
run 8
screenshot $DOCS/question.png
load PlaceValue_Game
run 9
screenshot $DOCS/honey_numbers.png
load Game_SkipCounting
rand 20
tap OnClickplay
tap 12
run 1.6
tap 14
run 1.6
screenshot $DOCS/skip_counting.png
load NumberKit_Level2
rand 3 4 1 1 9 9 2 5 7 3 1 9 6 6 4 8
tap Play
rand 0
run 2.5
screenshot $DOCS/number_kit.png
SCRIPT
echo "wrote the screenshots to $DOCS"
