#!/usr/bin/env bash
# Frames per second of the real headless runner, without the trace, with it, and with the trace of
# changes (--trace-changes), as a multiple of real time (60 frames a second), each the median of
# RUNS runs, beside its aim (the peers have no headless runner to set beside it).
#
#   bash scripts/bench-headless.sh [BUILD_DIR] [FRAMES] [RUNS]
#
# Defaults: build, 100000 frames, 3 runs. The game is tests/replays/endless_autoplay.txt: a greedy
# Endless game to its game over at frame 5471; the frames after it show the game-over screen.
# The trace goes to a file in /dev/shm (memory, no disk) unless TRACE_FILE names another, so that
# the figure is the runner's and the writer's, not the disk's. The first figure is wall-clock time, the aim's measure; the processor
# time beside it is what the run itself cost, which other work on a busy machine leaves alone. The
# run's store lives in a fresh directory under TMPDIR and every save waits for the disk's flush:
# `TMPDIR=/dev/shm bash scripts/bench-headless.sh` shows the runner without the disk.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
frames="${2:-100000}"
runs="${3:-3}"
if [ -n "${TRACE_FILE:-}" ]; then
    trace=$TRACE_FILE
elif [ -d /dev/shm ] && [ -w /dev/shm ]; then
    trace=$(mktemp /dev/shm/bench-headless-trace.XXXXXX)
    trap 'rm -f "$trace"' EXIT
else
    trace=/dev/null
fi
binary="$build/app/platewise"
replay="$here/tests/replays/endless_autoplay.txt"
[ -x "$binary" ] || { echo "bench-headless: no $binary; build first" >&2; exit 1; }

# The wall-clock and the processor seconds (user and system) of one run.
run_once() {
    local TIMEFORMAT='%R %U %S'
    { time "$binary" --headless --frames "$frames" --replay "$replay" --clock 2024-05-17T12:00:00 --lang ja \
        "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }'
}

# The median of a column of numbers.
median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

report() {
    local label=$1 aim=$2
    shift 2
    local times wall cpu
    times=$(for _ in $(seq "$runs"); do run_once "$@"; done)
    wall=$(echo "$times" | cut -d' ' -f1 | median)
    cpu=$(echo "$times" | cut -d' ' -f2 | median)
    awk -v label="$label" -v f="$frames" -v w="$wall" -v c="$cpu" -v aim="$aim" 'BEGIN {
        printf "%-20s %d frames: %.3f s = %d x real time (aim: %d x or more); processor time %.3f s = %d x\n",
            label, f, w, f / 60 / w, aim, c, f / 60 / c }'
}

report "headless, no trace:" 13000
report "headless, --trace:" 2000 --trace "$trace"
report "--trace-changes:" 2000 --trace "$trace" --trace-changes
