#!/usr/bin/env bash
# Frames per second of the real headless runner, without and with the trace, as a multiple of real
# time (60 frames a second), each the median of RUNS runs.
#
#   bash scripts/bench-headless.sh [BUILD_DIR] [FRAMES] [RUNS]
#
# Defaults: build, 100000 frames, 3 runs. The game is tests/replays/endless_autoplay.txt: a greedy
# Endless game to its game over at frame 5471; the frames after it show the game-over screen.
# The trace goes to /dev/null unless TRACE_FILE names a file, so that the figure is the runner's and
# the writer's, not the disk's.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
frames="${2:-100000}"
runs="${3:-3}"
trace="${TRACE_FILE:-/dev/null}"
binary="$build/app/platewise"
replay="$here/tests/replays/endless_autoplay.txt"
[ -x "$binary" ] || { echo "bench-headless: no $binary; build first" >&2; exit 1; }

# Seconds of one run, to the millisecond.
run_once() {
    local start end
    start=$(date +%s%N)
    "$binary" --headless --frames "$frames" --replay "$replay" --clock 2024-05-17T12:00:00 --lang ja \
        "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.3f\n", ns / 1e9 }'
}

median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

report() {
    local label=$1 aim=$2
    shift 2
    local seconds multiple
    seconds=$(for _ in $(seq "$runs"); do run_once "$@"; done | median)
    multiple=$(awk -v f="$frames" -v s="$seconds" 'BEGIN { printf "%d", f / 60 / s }')
    printf '%-22s %7d frames in %6.3f s = %6d x real time (aim: %d x or more)\n' \
        "$label" "$frames" "$seconds" "$multiple" "$aim"
}

report "headless, no trace:" 4000
report "headless, --trace:" 1000 --trace "$trace"
