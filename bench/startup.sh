#!/usr/bin/env bash
# Times the window's start as a user meets it: exec to the first frame on an X server (Xvfb,
# the xcb platform), whole process, beside a bare Qt window with one label; then the same pair
# under a window manager (openbox), which maximises both as a desktop does; then on the offscreen
# platform, as whole processes and inside one process.
# Usage: bench/startup.sh BUILD_DIR [ROUNDS]   (a Release build with -DGEARCALC_BENCHMARKS=ON)
set -euo pipefail
build=${1:?usage: bench/startup.sh BUILD_DIR [ROUNDS]}
# On a shared machine 20 rounds moved the ratio by up to 0.05 from one run to the next; 60 hold
# it within about 0.01.
rounds=${2:-60}
gears=$build/bench/gears_first_frame
bare=$build/bench/bare_first_frame
for program in "$gears" "$bare" "$build/bench/gearcalc_window_bench"; do
    [ -x "$program" ] || { echo "$program is not built" >&2; exit 1; }
done
for tool in Xvfb openbox; do
    command -v $tool > /dev/null || { echo "$tool is missing: make bench-startup installs it" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
    [ -z "$wm_pid" ] || kill "$wm_pid" 2> /dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
unset WAYLAND_DISPLAY

store=$work/gearset.sqlite
# Milliseconds from exec to exit of one run; the first run makes the file that the rest open.
run_ms() {
    local start=$EPOCHREALTIME
    "$@" > /dev/null 2>&1 || { echo "$* failed" >&2; exit 1; }
    local end=$EPOCHREALTIME
    echo "$(( (${end/./} - ${start/./}) ))" | awk '{ printf "%.2f\n", $1 / 1000 }'
}
run_ms "$gears" "$store" > /dev/null
run_ms "$bare" > /dev/null
# Without a window manager neither window is maximised: each opens at its own size.
window_size=$(QT_QPA_PLATFORM=offscreen "$gears" "$store" --size)

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# In turn, so that a drift of the machine's speed falls on both alike; the ratio pair by pair.
# Given a size, a bare window at that size is timed too.
time_pair() {
    local label=$1 platform=$2 size=${3:-}
    for _ in $(seq "$rounds"); do
        printf '%s %s' "$(QT_QPA_PLATFORM=$platform run_ms "$gears" "$store")" \
            "$(QT_QPA_PLATFORM=$platform run_ms "$bare")"
        [ -z "$size" ] || printf ' %s' "$(QT_QPA_PLATFORM=$platform run_ms "$bare" "$size")"
        echo
    done > "$work/times"
    echo "$label, exec to first frame, whole process, medians of $rounds:"
    printf '  window %.1f ms, bare window %.1f ms, ratio %.2f x\n' \
        "$(awk '{ print $1 }' "$work/times" | median)" \
        "$(awk '{ print $2 }' "$work/times" | median)" \
        "$(awk '{ print $1 / $2 }' "$work/times" | median)"
    [ -z "$size" ] || printf '  bare window at the window'"'"'s size, %s: %.1f ms, ratio %.2f x\n' \
        "$size" "$(awk '{ print $3 }' "$work/times" | median)" \
        "$(awk '{ print $1 / $3 }' "$work/times" | median)"
}

# The window manager signals that it manages the screen by running its start-up command; its
# own files go to the temporary folder, away from the user's.
start_window_manager() {
    XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work openbox --sm-disable \
        --startup "touch $work/wm-ready" > "$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        [ -e "$work/wm-ready" ] && return
        sleep 0.05
    done
    cat "$work/wm.log" >&2
    echo "openbox did not start" >&2
    exit 1
}

time_pair xcb xcb "$window_size"
start_window_manager
time_pair "xcb under openbox, both maximised" xcb
kill "$wm_pid"
wm_pid=
time_pair offscreen offscreen "$window_size"

echo "offscreen, inside one process (Google Benchmark), medians of 5:"
QT_QPA_PLATFORM=offscreen "$build/bench/gearcalc_window_bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2> /dev/null |
    awk -F, '$1 ~ /_median"$/ { gsub(/"/, "", $1); sub(/_median$/, "", $1); t[$1] = $3 }
        END { printf "  window %.2f ms, bare window %.2f ms, ratio %.2f x\n",
                  t["BM_WindowStart"], t["BM_BareWindowStart"],
                  t["BM_WindowStart"] / t["BM_BareWindowStart"] }'
