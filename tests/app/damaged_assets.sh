#!/usr/bin/env bash
# The app on an asset folder whose every file is damaged (FIFOs, links to /dev/zero):
# the desktop app shows its first frame and the driver plays on, each saying what it
# left out, and neither waits on a file. CTest's time limit fails a run that hangs.
#   damaged_assets.sh APP ASSET_DIR
set -uo pipefail
app=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Every file a FIFO or a link to /dev/zero, by turns.
n=0
for sub in art sounds fonts media; do
    mkdir -p "$work/assets/$sub"
    for file in "$assets/$sub"/*; do
        n=$((n + 1))
        if ((n % 2)); then mkfifo "$work/assets/$sub/${file##*/}"; else ln -s /dev/zero "$work/assets/$sub/${file##*/}"; fi
    done
done

# expect_lines WHAT TEXT PATTERN...: each pattern is in TEXT.
expect_lines() {
    local what=$1 text=$2
    shift 2
    for pattern in "$@"; do
        if [[ $text != *"$pattern"* ]]; then
            echo "damaged_assets: $what said nothing with \"$pattern\"; it said: $text" >&2
            failures=$((failures + 1))
        fi
    done
}

# The desktop app writes its diagnostic lines only when asked for, by option or variable.
for asked in "" --log MATHMEADOW_LOG=1; do
    option=() variable=()
    [[ $asked == --log ]] && option=(--log)
    [[ $asked == MATHMEADOW_LOG=1 ]] && variable=("$asked")
    if ! err=$(env "${variable[@]}" SDL_VIDEODRIVER=dummy XDG_CACHE_HOME="$work/cache" "$app" --quit-after-first-frame \
        "${option[@]}" --asset-dir "$work/assets" --data-dir "$work/data" 2>&1 >/dev/null); then
        echo "damaged_assets: the desktop app ($asked) failed: $err" >&2
        failures=$((failures + 1))
    elif [[ -z $asked && -n $err ]]; then
        echo "damaged_assets: the desktop app wrote on standard error unasked: $err" >&2
        failures=$((failures + 1))
    elif [[ -n $asked ]]; then
        expect_lines "the desktop app ($asked)" "$err" "art: cannot read $work/assets/art/" \
            "text: cannot open the font $work/assets/fonts/"
    fi
done

if ! out=$("$app" --headless --asset-dir "$work/assets" --data-dir "$work/data" --script - 2>&1 <<SCRIPT
screenshot $work/shot.png
expect scene == Launcher
log
SCRIPT
); then
    echo "damaged_assets: the driver failed: $out" >&2
    failures=$((failures + 1))
fi
expect_lines "the driver" "$out" "stays silent: $work/assets/sounds/" "art: cannot read $work/assets/art/"

exit $((failures > 0))
