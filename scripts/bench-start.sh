#!/usr/bin/env bash
# Time from the start of the desktop game's process to its first presented frame (the title),
# under a virtual X server with software rendering. A preloaded library stamps the first
# SDL_RenderPresent; the game is not changed for it. Prints the median of RUNS runs (default 3).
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

times=()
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
    echo "run $run: first picture after $ms ms"
    sleep 1
    bench_check_log "$bench_work/game.log"
    kill "$bench_game_pid"
    wait "$bench_game_pid" 2>/dev/null || true
    bench_game_pid=""
done
echo "process start to the first picture on the screen, median of $runs runs: $(bench_median "${times[@]}") ms   aim: 200 ms or less"
