# Helpers for the desktop benchmarks, sourced by scripts/bench-memory.sh and scripts/bench-start.sh:
# a virtual X server, a fresh store that opens on the title, the game's window, and the peers:
# two other falling-block puzzle games from Debian (crack-attack, blockattack), installed here
# for the benchmarks alone and measured the same way in turns with the game, on the same cores.
#
# Software rendering, as on a machine without a graphics card: Mesa's software rasteriser is all
# the GL there is (the game itself then draws without GL unless RENDERER says otherwise). The
# sound goes nowhere. BENCH_CORES (default 0-3) are the cores every measured process is held to;
# NO_PEERS=1 leaves the peers out.
export LIBGL_ALWAYS_SOFTWARE=1
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

bench_work=$(mktemp -d)
bench_cores=${BENCH_CORES:-0-3}
bench_renderer=${RENDERER:-auto}
# Given only when asked for, so that an older build can be measured the same way.
bench_renderer_option=()
[ -n "${RENDERER:-}" ] && bench_renderer_option=(--renderer "$RENDERER")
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

# The peers that are installed, after installing the missing ones when apt can (as root): never
# for the tests, only here.
bench_peers=()
bench_install_peers() {
    [ -n "${NO_PEERS:-}" ] && return 0
    local missing=() peer
    for peer in crack-attack blockattack; do
        [ -x "/usr/games/$peer" ] || missing+=("$peer")
    done
    if [ "${#missing[@]}" -gt 0 ] && [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
        echo "installing the peers measured beside the game: ${missing[*]}" >&2
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" \
            >"$bench_work/apt.log" 2>&1 || echo "could not install ${missing[*]}; the figures leave them out" >&2
    fi
    for peer in crack-attack blockattack; do
        [ -x "/usr/games/$peer" ] && bench_peers+=("$peer")
    done
    return 0
}

# Starts NAME (platewise or a peer) on the bench's cores, its output in $bench_work/NAME.log; the
# game takes the further arguments. Sets bench_game_pid. ENV may hold VAR=VALUE words to add.
bench_launch() {
    local name=$1
    shift
    mkdir -p "$bench_work/home"
    case $name in
        platewise)
            env ${ENV:-} taskset -c "$bench_cores" "$binary" "${bench_renderer_option[@]}" \
                --data-dir "$bench_work/data" --lang en "$@" 2>"$bench_work/$name.log" &
            ;;
        crack-attack)
            # Straight into a game of its own: it has no title screen of its own in a window.
            HOME="$bench_work/home" env ${ENV:-} taskset -c "$bench_cores" /usr/games/crack-attack --solo \
                >"$bench_work/$name.log" 2>&1 &
            ;;
        blockattack)
            HOME="$bench_work/home" env ${ENV:-} taskset -c "$bench_cores" /usr/games/blockattack \
                >"$bench_work/$name.log" 2>&1 &
            ;;
    esac
    bench_game_pid=$!
}

bench_stop() {
    kill "$bench_game_pid" 2>/dev/null || true
    wait "$bench_game_pid" 2>/dev/null || true
    bench_game_pid=""
}

# The processor ticks (user and system) the measured process has used so far.
bench_cpu_ticks() { awk '{sub(/^.*\) /, ""); print $12 + $13}' "/proc/$bench_game_pid/stat"; }
bench_kib() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$bench_game_pid/status"; }

# "min–median–max" of the numbers given, each with FORMAT (default %.0f).
bench_spread() {
    local format=${FORMAT:-%.0f}
    printf '%s\n' "$@" | sort -n | awk -v f="$format" '{v[NR] = $1} END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf f "–" f "–" f, v[1], m, v[NR] }'
}
