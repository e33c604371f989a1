#!/usr/bin/env bash
# Time from the start of the desktop game's process to its first presented frame (the title),
# under a virtual X server with software GL only (as on a machine without a graphics card). A
# preloaded library stamps the first present; the game is not changed for it. Then the processor
# time the game spends on the title at rest, in the default window, over the IDLE_SECONDS (default
# 10) after that picture (user and system time from /proc/PID/stat), in cores. The peers
# (crack-attack, installed here when missing; blockattack) are measured the same way, in turns
# with the game, RUNS rounds (default 3) on the same cores: each figure is printed as
# min–median–max beside its aim and beside theirs (their first screen: a game for crack-attack,
# the menu for blockattack).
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
bench_install_peers
bench_start_xvfb

idle_seconds=${IDLE_SECONDS:-10}
ticks_per_second=$(getconf CLK_TCK)
players=(platewise "${bench_peers[@]}")
declare -A times idle

for run in $(seq "$runs"); do
    for player in "${players[@]}"; do
        bench_fresh_store
        rm -f "$bench_work/stamp"
        started=$(date +%s%N)
        ENV="PLATEWISE_PRESENT_STAMP=$bench_work/stamp LD_PRELOAD=$(realpath "$stamp_library")" bench_launch "$player"
        for _ in $(seq 400); do [ -s "$bench_work/stamp" ] && break; sleep 0.05; done
        if [ ! -s "$bench_work/stamp" ]; then
            # A peer that shows nothing in 20 s (a busy machine) loses the round; the game may not.
            echo "$player presented no frame in 20 s" >&2
            [ "$player" = platewise ] && { cat "$bench_work/$player.log" >&2; exit 1; }
            bench_stop
            continue
        fi
        ms=$(awk -v a="$started" -v b="$(cat "$bench_work/stamp")" 'BEGIN {printf "%.1f", (b - a) / 1e6}')
        times[$player]+="$ms "
        before=$(bench_cpu_ticks)
        sleep "$idle_seconds"
        after=$(bench_cpu_ticks)
        cores=$(awk -v a="$before" -v b="$after" -v t="$ticks_per_second" -v s="$idle_seconds" \
            'BEGIN {printf "%.3f", (b - a) / t / s}')
        idle[$player]+="$cores "
        echo "run $run, $player: first picture after $ms ms, then $cores cores at rest"
        [ "$player" = platewise ] && bench_check_log "$bench_work/$player.log"
        bench_stop
    done
done

# One figure: the game's beside its aim, then each peer's.
figure() {
    local label=$1 aim=$2 format=$3 table=$4 line peer
    local -n values=$table
    # shellcheck disable=SC2086
    line=$(printf '  %-44s %s   aim: %s' "$label" "$(FORMAT=$format bench_spread ${values[platewise]})" "$aim")
    for peer in "${bench_peers[@]}"; do
        if [ -z "${values[$peer]:-}" ]; then
            line+="   $peer: —"
            continue
        fi
        # shellcheck disable=SC2086
        line+=$(printf '   %s: %s' "$peer" "$(FORMAT=$format bench_spread ${values[$peer]})")
    done
    echo "$line"
}
echo "min–median–max of $runs rounds (renderer: $bench_renderer, cores $bench_cores):"
figure "process start to the first picture (ms):" "90 or less" "%.0f" times
figure "processor at rest, ${idle_seconds} s after it (cores):" "0.065 or less" "%.3f" idle
