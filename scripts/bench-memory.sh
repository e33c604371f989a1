#!/usr/bin/env bash
# Resident memory and processor of the desktop game under a virtual X server with software GL
# only: steady (VmRSS) and peak (VmHWM) after 5 s on the title, then GAME_SECONDS (default 30)
# into an Endless game started with a click on its button (the peak is what entering a game
# costs; the processor over that time is what play costs); the same in a 540 x 960 window; and the
# peak of a replay watched in the window (--replay) over REPLAY_SECONDS (default 20). The peers
# (crack-attack, installed here when missing, straight into its game; blockattack, on its menu)
# are measured in turns with the game on the same cores: their memory after 5 s and after
# GAME_SECONDS more, and their processor meanwhile. RUNS rounds (default 3); each figure is
# min–median–max beside its aim and the peers'.
#
#   bash scripts/bench-memory.sh [BUILD_DIR]
set -euo pipefail

build=${1:-build}
binary="$build/app/platewise"
[ -x "$binary" ] || { echo "no $binary; build first" >&2; exit 1; }
runs=${RUNS:-3}
game_seconds=${GAME_SECONDS:-30}
replay_seconds=${REPLAY_SECONDS:-20}
here=$(dirname "$0")
replay="$(cd "$here/.." && pwd)/tests/replays/endless_autoplay.txt"
# shellcheck source=scripts/desktop-under-xvfb.sh
source "$here/desktop-under-xvfb.sh"
bench_install_peers
bench_start_xvfb
ticks_per_second=$(getconf CLK_TCK)

last() { echo "$1" | awk '{print $NF}'; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
cores_since() { awk -v a="$1" -v b="$(bench_cpu_ticks)" -v t="$ticks_per_second" -v s="$2" 'BEGIN {printf "%.3f", (b - a) / t / s}'; }

players=(platewise "${bench_peers[@]}")
declare -A title_rss title_hwm title_cpu game_rss game_hwm game_cpu small_cpu small_hwm replay_hwm

# The title, then a game, in a window of the default size or the one given as W H.
measure() {
    local player=$1 key=$2 before
    bench_fresh_store
    if [ $# -gt 2 ]; then printf 'platewise-desktop 1\nwindow 0 0 %s %s\n' "$3" "$4" >"$bench_work/data/desktop.txt"; fi
    bench_launch "$player"
    if [ "$player" = platewise ]; then bench_find_window; else sleep 1; fi
    sleep 4
    before=$(bench_cpu_ticks)
    sleep 5
    if [ "$key" = default ]; then
        title_rss[$player]+="$(mib "$(bench_kib VmRSS)") "
        title_hwm[$player]+="$(mib "$(bench_kib VmHWM)") "
        title_cpu[$player]+="$(cores_since "$before" 5) "
    else
        small_cpu[$player]+="$(cores_since "$before" 5) "
    fi
    [ "$player" = platewise ] && bench_click 300 890  # the Endless button
    before=$(bench_cpu_ticks)
    sleep "$game_seconds"
    if [ "$key" = default ]; then
        game_cpu[$player]+="$(cores_since "$before" "$game_seconds") "
        game_rss[$player]+="$(mib "$(bench_kib VmRSS)") "
        game_hwm[$player]+="$(mib "$(bench_kib VmHWM)") "
    else
        small_hwm[$player]+="$(mib "$(bench_kib VmHWM)") "
    fi
    [ "$player" = platewise ] && bench_check_log "$bench_work/$player.log"
    bench_stop
}

for run in $(seq "$runs"); do
    for player in "${players[@]}"; do
        measure "$player" default
        echo "run $run, $player: $(last "${title_rss[$player]}") MiB at first, $(last "${game_hwm[$player]}") MiB peak ${game_seconds} s on"

    done
    measure platewise small 540 960
    bench_fresh_store
    bench_launch platewise --replay "$replay"
    sleep "$replay_seconds"
    replay_hwm[platewise]+="$(mib "$(bench_kib VmHWM)") "
    bench_stop
done

figure() {
    local label=$1 aim=$2 format=$3 table=$4 line peer
    local -n values=$table
    # shellcheck disable=SC2086
    line=$(printf '  %-40s %s   aim: %s' "$label" "$(FORMAT=$format bench_spread ${values[platewise]})" "$aim")
    for peer in "${bench_peers[@]}"; do
        if [ -n "${values[$peer]:-}" ]; then
            # shellcheck disable=SC2086
            line+=$(printf '   %s: %s' "$peer" "$(FORMAT=$format bench_spread ${values[$peer]})")
        fi
    done
    echo "$line"
}
echo "min–median–max of $runs rounds (renderer: $bench_renderer, cores $bench_cores; peers on their first screen, then ${game_seconds} s on):"
figure "title, resident (MiB):" "52 or less" "%.1f" title_rss
figure "title, processor at rest (cores):" "0.065 or less" "%.3f" title_cpu
figure "in play, processor (cores):" "0.095 or less" "%.3f" game_cpu
figure "${game_seconds} s into a game, resident (MiB):" "—" "%.1f" game_rss
figure "entering a game, peak (MiB):" "55 or less" "%.1f" game_hwm
figure "540 x 960: title at rest (cores):" "0.07 or less" "%.3f" small_cpu
figure "540 x 960: entering a game, peak (MiB):" "60 or less" "%.1f" small_hwm
figure "a watched replay, peak (MiB):" "55 or less" "%.1f" replay_hwm
