#!/usr/bin/env bash
# Time from the start of the desktop game's process to its first presented frame (the title),
# under a virtual X server with software rendering. A preloaded library stamps the first
# SDL_RenderPresent; the game is not changed for it. Then the processor time the game spends on
# the title at rest, in the default window, over the IDLE_SECONDS (default 10) after that picture
# (user and system time from /proc/PID/stat), in cores. Prints the medians of RUNS runs (default 3).
#
#   bash scripts/bench-start.sh [BUILD_DIR]
set -euo pipefail

build=${1:-build}
binary="$build/app/platewise"
stamp_library="$build/bench/libpresent_stamp.so"
[ -x "$binary" ] || { echo "no $binary; build first" >&2; exit 1; }
[ -f "$stamp_library" ] || { echo "no $stamp_library; build the benchmarks first" >&2; exit 1; }
runs=${RUNS:-3}
here=$(dirname "$0")
# shellcheck source=scripts/desktop-under-xvfb.sh
source "$here/desktop-under-xvfb.sh"
bench_start_xvfb

idle_seconds=${IDLE_SECONDS:-10}
ticks_per_second=$(getconf CLK_TCK)
# The processor ticks (user and system) the game has used so far.
cpu_ticks() { awk '{sub(/^.*\) /, ""); print $12 + $13}' "/proc/$bench_game_pid/stat"; }

times=() idle=()
for run in $(seq "$runs"); do
    bench_fresh_store
    rm -f "$bench_work/stamp"
    started=$(date +%s%N)
    PLATEWISE_PRESENT_STAMP="$bench_work/stamp" LD_PRELOAD="$(realpath "$stamp_library")" \
        "$binary" --data-dir "$bench_work/data" --lang en 2>"$bench_work/game.log" &
    bench_game_pid=$!
    for _ in $(seq 200); do [ -s "$bench_work/stamp" ] && break; sleep 0.05; done
    [ -s "$bench_work/stamp" ] || { echo "no frame was presented" >&2; cat "$bench_work/game.log" >&2; exit 1; }
    ms=$(awk -v a="$started" -v b="$(cat "$bench_work/stamp")" 'BEGIN {printf "%.1f", (b - a) / 1e6}')
    times+=("$ms")
    before=$(cpu_ticks)
    sleep "$idle_seconds"
    after=$(cpu_ticks)
    cores=$(awk -v a="$before" -v b="$after" -v t="$ticks_per_second" -v s="$idle_seconds" \
        'BEGIN {printf "%.2f", (b - a) / t / s}')
    idle+=("$cores")
    echo "run $run: first picture after $ms ms, then $cores cores on the title at rest"
    bench_check_log "$bench_work/game.log"
    kill "$bench_game_pid"
    wait "$bench_game_pid" 2>/dev/null || true
    bench_game_pid=""
done
echo "medians of $runs runs:"
echo "  process start to the first picture on the screen: $(bench_median "${times[@]}") ms   aim: 180 ms or less"
echo "  processor on the title at rest, ${idle_seconds} s after it: $(bench_median "${idle[@]}") cores   aim: 0.5 cores or less"
