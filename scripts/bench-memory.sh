#!/usr/bin/env bash
# Resident memory of the desktop game under a virtual X server with software rendering: steady
# (VmRSS) and peak (VmHWM) after 5 s on the title, then 30 s into an Endless game started with a
# click on its button: the peak is what entering a game costs. Prints the median of RUNS runs
# (default 3) beside the aims.
#
#   bash scripts/bench-memory.sh [BUILD_DIR]
set -euo pipefail

build=${1:-build}
binary="$build/app/platewise"
[ -x "$binary" ] || { echo "no $binary; build first" >&2; exit 1; }
runs=${RUNS:-3}
here=$(dirname "$0")
# shellcheck source=scripts/desktop-under-xvfb.sh
source "$here/desktop-under-xvfb.sh"
bench_start_xvfb

kib() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$bench_game_pid/status"; }
mib() { awk -v k="$1" 'BEGIN {printf "%.0f", k / 1024}'; }

title_rss=() title_hwm=() game_rss=() game_hwm=()
for run in $(seq "$runs"); do
    bench_fresh_store
    "$binary" --data-dir "$bench_work/data" --lang en 2>"$bench_work/game.log" &
    bench_game_pid=$!
    bench_find_window
    sleep 5
    title_rss+=("$(kib VmRSS)") title_hwm+=("$(kib VmHWM)")
    bench_click 300 890  # the Endless button
    sleep 30
    game_rss+=("$(kib VmRSS)") game_hwm+=("$(kib VmHWM)")
    bench_check_log "$bench_work/game.log"
    kill "$bench_game_pid"
    wait "$bench_game_pid" 2>/dev/null || true
    bench_game_pid=""
    echo "run $run: title $(mib "${title_rss[-1]}") MiB (peak $(mib "${title_hwm[-1]}")), game $(mib "${game_rss[-1]}") MiB (peak $(mib "${game_hwm[-1]}"))"
done

echo "resident memory, medians of $runs runs:"
echo "  5 s on the title:     $(mib "$(bench_median "${title_rss[@]}")") MiB (peak $(mib "$(bench_median "${title_hwm[@]}")") MiB)   aim: 115 MiB or less"
echo "  30 s into a game:     $(mib "$(bench_median "${game_rss[@]}")") MiB"
echo "  peak entering a game: $(mib "$(bench_median "${game_hwm[@]}")") MiB (the most ever resident, 30 s in)   aim: 140 MiB or less"
