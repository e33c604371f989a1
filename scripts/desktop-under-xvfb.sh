# Helpers for the desktop benchmarks, sourced by scripts/bench-memory.sh and scripts/bench-start.sh:
# a virtual X server, a fresh store that opens on the title, and the game's window.
#
# Software rendering, as on a machine without a graphics card: Mesa's software rasteriser behind
# SDL's default renderer. The sound goes nowhere.
export LIBGL_ALWAYS_SOFTWARE=1
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

bench_work=$(mktemp -d)
bench_xvfb_pid=""
bench_game_pid=""
bench_cleanup() {
    [ -n "$bench_game_pid" ] && kill "$bench_game_pid" 2>/dev/null || true
    [ -n "$bench_xvfb_pid" ] && kill "$bench_xvfb_pid" 2>/dev/null || true
    rm -rf "$bench_work"
}
trap bench_cleanup EXIT

bench_start_xvfb() {
    for tool in Xvfb xdotool python3; do
        command -v "$tool" >/dev/null || { echo "$tool is missing; run scripts/deps.sh" >&2; exit 1; }
    done
    exec 3>"$bench_work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 >"$bench_work/xvfb.log" 2>&1 &
    bench_xvfb_pid=$!
    for _ in $(seq 50); do [ -s "$bench_work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$bench_work/display")"
}

# A store with the story seen and the guide off: the game opens on the title.
bench_fresh_store() {
    rm -rf "$bench_work/data"
    mkdir -p "$bench_work/data"
    printf 'platewise-store 1\nfirst\t1\nshowDemo\t2\nend 2\n' >"$bench_work/data/store.txt"
}

bench_find_window() {
    bench_window=""
    for _ in $(seq 200); do
        bench_window=$(xdotool search --name Platewise 2>/dev/null | head -n1 || true)
        [ -n "$bench_window" ] && return 0
        sleep 0.05
    done
    echo "the game's window did not appear" >&2
    exit 1
}

# Clicks the canvas point (units of the 1080 x 1920 canvas, y down) in the game's window.
bench_click() {
    eval "$(xdotool getwindowgeometry --shell "$bench_window")"
    local at
    at=$(python3 -c "import sys; w, h, x, y = map(float, sys.argv[1:]); s = min(w / 1080, h / 1920)
print(round((w - 1080 * s) / 2 + x * s), round((h - 1920 * s) / 2 + y * s))" "$WIDTH" "$HEIGHT" "$1" "$2")
    xdotool mousemove --window "$bench_window" $at
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
}

# The median of the numbers given.
bench_median() {
    printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# A run without its pictures or sounds would measure nothing worth having.
bench_check_log() {
    if grep -E "draws no pictures|pictures are not drawn|cannot read" "$1" >&2; then
        echo "the game ran without some of its assets; build the targets platewise_assets and platewise_sounds" >&2
        exit 1
    fi
}
