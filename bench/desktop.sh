#!/usr/bin/env bash
# Desktop start-up against the floor (the same window and renderer, one line of text,
# one frame), side by side in one run, for the software and the OpenGL renderer:
# time to the first drawn frame of the launcher (whole process, runs taken in turn,
# app then floor), peak resident memory, and the idle CPU of a still launcher. Then the
# first frame on screen, software renderer on a virtual X server: from exec to the first
# damage of the screen with non-black pixels (the whole-process time holds both
# programs' exit, which hides the gap), and when each program's window mapped.
# Goals: start-up at most 1.5 times the floor's, memory at most the floor's + 30 MB,
# idle CPU at most 0.5 % of a core; first frame on screen at most 1.5 times the floor's,
# with a warm raster cache and with a cold one. Builds nothing.
#
#   bench/desktop.sh [BUILD_DIR]     (default build/default; RUNS=N for more pairs)
#
# Without DISPLAY it starts a virtual X server of its own and stops it at the end; the
# first-frame measure always runs on one of its own (black root, so that a window
# appearing black is not taken for a picture). Run as root, that server and the programs
# it times run at a real-time priority, so that other work on the machine does not
# skew the pairs (the programs wait on their window, never spin).
set -euo pipefail
export LC_ALL=C

cd "$(dirname "$0")/.."
build=${1:-build/default}
runs=${RUNS:-7}
app=$build/app/mathmeadow
floor=$build/bench/floor/floor_sdl
first_frame=$build/bench/first_frame/first_frame
for program in "$app" "$floor" "$first_frame"; do
    [[ -x $program ]] || { echo "desktop.sh: $program is missing: build first (cmake --build --preset default)" >&2; exit 1; }
done
if [[ -x /usr/bin/time ]]; then gnu_time=/usr/bin/time; else gnu_time=; fi
command -v Xvfb >/dev/null || { echo "desktop.sh: no Xvfb (apt-get install xvfb)" >&2; exit 1; }

scratch=$(mktemp -d)
xvfb_pids=()
idle_pid=
cleanup() {
    [[ -n $idle_pid ]] && kill "$idle_pid" 2>/dev/null && wait "$idle_pid" 2>/dev/null
    for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
    rm -rf "$scratch"
}
trap cleanup EXIT

# Starts a virtual X server (1280x720, black root) on a free display; sets $virtual to ":N".
start_xvfb() {
    local display=91 pid
    while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
    Xvfb ":$display" -screen 0 1280x720x24 -br -nolisten tcp >"$scratch/xvfb$display.log" 2>&1 &
    pid=$!
    xvfb_pids+=("$pid")
    for _ in $(seq 100); do
        [[ -e /tmp/.X11-unix/X$display ]] && break
        kill -0 "$pid" 2>/dev/null || { cat "$scratch/xvfb$display.log" >&2; exit 1; }
        sleep 0.05
    done
    virtual=:$display
    echo "display: a virtual X server on $virtual (pid $pid), 1280x720"
}

if [[ -z ${DISPLAY:-} ]]; then
    start_xvfb
    export DISPLAY=$virtual
fi

# The app's raster cache and data live in the scratch folder, never the user's. The
# floor runs under the same cache folder, so both share the GL driver's shader cache.
export XDG_CACHE_HOME=$scratch/cache
rasters=$XDG_CACHE_HOME/mathmeadow
data=$scratch/data

# Runs a command once; appends "wall_microseconds peak_kilobytes" to the file.
measure() {
    local into=$1
    shift
    local start end peak=0
    start=${EPOCHREALTIME/./}
    if [[ -n $gnu_time ]]; then
        "$gnu_time" -f %M -o "$scratch/peak" "$@" >/dev/null 2>&1
        peak=$(tail -n 1 "$scratch/peak")
    else
        "$@" >/dev/null 2>&1
    fi
    end=${EPOCHREALTIME/./}
    echo "$((end - start)) $peak" >>"$into"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Side by side: app and floor in turn, RUNS pairs after one pair not counted.
# $1 renderer, $2 "warm" (the app's rasters kept from the run before) or "cold" (removed first).
compare() {
    local renderer=$1 cache=$2 a=$scratch/a b=$scratch/b
    : >"$a"
    : >"$b"
    for i in $(seq 0 "$runs"); do
        [[ $cache == cold ]] && rm -rf "$rasters"
        if ((i == 0)); then
            SDL_RENDER_DRIVER=$renderer "$app" --quit-after-first-frame --data-dir "$data" >/dev/null 2>&1
            SDL_RENDER_DRIVER=$renderer "$floor" >/dev/null 2>&1
            continue
        fi
        measure "$a" env SDL_RENDER_DRIVER="$renderer" "$app" --quit-after-first-frame --data-dir "$data"
        measure "$b" env SDL_RENDER_DRIVER="$renderer" "$floor"
    done
    local app_ms floor_ms ratio app_mb floor_mb
    app_ms=$(awk '{ print $1 / 1000 }' "$a" | median)
    floor_ms=$(awk '{ print $1 / 1000 }' "$b" | median)
    ratio=$(paste -d' ' "$a" "$b" | awk '{ print $1 / $3 }' | median)
    printf '  %-8s %-5s start-up  app %6.1f ms  floor %6.1f ms  ratio %.2f (median of %d pairs; goal <= 1.5)\n' \
        "$renderer" "$cache" "$app_ms" "$floor_ms" "$ratio" "$runs"
    if [[ -n $gnu_time ]]; then
        app_mb=$(awk '{ print $2 / 1024 }' "$a" | median)
        floor_mb=$(awk '{ print $2 / 1024 }' "$b" | median)
        printf '  %-8s %-5s memory    app %6.1f MB  floor %6.1f MB  more by %.1f MB (goal <= 30)\n' \
            "$renderer" "$cache" "$app_mb" "$floor_mb" "$(awk -v a="$app_mb" -v b="$floor_mb" 'BEGIN { print a - b }')"
    fi
}

# Seconds of CPU (user + system, every thread) the process has used so far.
cpu_seconds() {
    local stat
    stat=$(<"/proc/$1/stat")
    stat=${stat##*) }  # the fields after the program's name, which may hold blanks
    # utime and stime are fields 14 and 15 of the whole line, 12 and 13 after the name.
    awk -v ticks="$(getconf CLK_TCK)" '{ print ($12 + $13) / ticks }' <<<"$stat"
}

idle() {
    local renderer=$1 before after
    SDL_RENDER_DRIVER=$renderer "$app" --data-dir "$data" >/dev/null 2>&1 &
    idle_pid=$!
    sleep 3  # start-up, then the still screen settles to its idle rate
    before=$(cpu_seconds "$idle_pid")
    sleep 10
    after=$(cpu_seconds "$idle_pid")
    kill "$idle_pid"
    wait "$idle_pid" 2>/dev/null || true
    idle_pid=
    printf '  %-8s       idle      %.2f %% of a core over 10 s on a still launcher (goal <= 0.5)\n' \
        "$renderer" "$(awk -v a="$after" -v b="$before" 'BEGIN { print (a - b) / 10 * 100 }')"
}

# First frame on screen, side by side: app then floor in turn, RUNS pairs after one pair
# not counted. Both keep their window until first_frame ends them once it has seen a picture.
# $1 "warm" (the app's rasters kept from the run before) or "cold" (removed first).
first_frame_compare() {
    local cache=$1 a=$scratch/fa b=$scratch/fb
    : >"$a"
    : >"$b"
    for i in $(seq 0 "$runs"); do
        [[ $cache == cold ]] && rm -rf "$rasters"
        if ((i == 0)); then
            "${timer[@]}" "$app" --data-dir "$data" >/dev/null 2>&1
            "${timer[@]}" "$floor" --stay >/dev/null 2>&1
            continue
        fi
        "${timer[@]}" "$app" --data-dir "$data" 2>/dev/null >>"$a"
        "${timer[@]}" "$floor" --stay 2>/dev/null >>"$b"
    done
    local app_ms floor_ms app_map floor_map ratio
    app_map=$(awk '{ print $1 / 1000 }' "$a" | median)
    app_ms=$(awk '{ print $2 / 1000 }' "$a" | median)
    floor_map=$(awk '{ print $1 / 1000 }' "$b" | median)
    floor_ms=$(awk '{ print $2 / 1000 }' "$b" | median)
    ratio=$(paste -d' ' "$a" "$b" | awk '{ print $2 / $4 }' | median)
    printf '  %-8s %-5s on screen app %6.1f ms  floor %6.1f ms  ratio %.2f (median of %d pairs; goal <= 1.5)\n' \
        software "$cache" "$app_ms" "$floor_ms" "$ratio" "$runs"
    printf '  %-8s %-5s mapped    app %6.1f ms  floor %6.1f ms  (the window, before its first picture)\n' \
        software "$cache" "$app_map" "$floor_map"
}

[[ -z $gnu_time ]] && echo "note: /usr/bin/time is missing (apt-get install time): no memory figures"
for renderer in software opengl; do
    compare "$renderer" warm
    compare "$renderer" cold
    idle "$renderer"
done
start_xvfb
timer=("$first_frame")
if [[ $(id -u) == 0 ]] && command -v chrt >/dev/null; then
    chrt -f -p 10 "${xvfb_pids[-1]}"
    timer=(chrt -f 10 "$first_frame")
    echo "first frame: the virtual X server and the timed programs at real-time priority"
fi
DISPLAY=$virtual SDL_RENDER_DRIVER=software first_frame_compare warm
DISPLAY=$virtual SDL_RENDER_DRIVER=software first_frame_compare cold
