#!/usr/bin/env bash
# Times the window's start as a user meets it: exec to the first frame on an X server (Xvfb,
# the xcb platform), whole process, beside a bare Qt window with one label; then the same
# pair on the offscreen platform, as whole processes and inside one process.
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
command -v Xvfb > /dev/null || { echo "Xvfb is missing: make bench-startup installs it" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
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
time_pair() {
    local platform=$1
    for _ in $(seq "$rounds"); do
        printf '%s %s %s\n' "$(QT_QPA_PLATFORM=$platform run_ms "$gears" "$store")" \
            "$(QT_QPA_PLATFORM=$platform run_ms "$bare")" \
            "$(QT_QPA_PLATFORM=$platform run_ms "$bare" "$window_size")"
    done > "$work/times"
    echo "$platform, exec to first frame, whole process, medians of $rounds:"
    printf '  window %.1f ms, bare window %.1f ms, ratio %.2f x\n' \
        "$(awk '{ print $1 }' "$work/times" | median)" \
        "$(awk '{ print $2 }' "$work/times" | median)" \
        "$(awk '{ print $1 / $2 }' "$work/times" | median)"
    printf '  bare window at the window'"'"'s size, %s: %.1f ms, ratio %.2f x\n' "$window_size" \
        "$(awk '{ print $3 }' "$work/times" | median)" \
        "$(awk '{ print $1 / $3 }' "$work/times" | median)"
}
time_pair xcb
time_pair offscreen

echo "offscreen, inside one process (Google Benchmark), medians of 5:"
QT_QPA_PLATFORM=offscreen "$build/bench/gearcalc_window_bench" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2> /dev/null |
    awk -F, '$1 ~ /_median"$/ { gsub(/"/, "", $1); sub(/_median$/, "", $1); t[$1] = $3 }
        END { printf "  window %.2f ms, bare window %.2f ms, ratio %.2f x\n",
                  t["BM_WindowStart"], t["BM_BareWindowStart"],
                  t["BM_WindowStart"] / t["BM_BareWindowStart"] }'
