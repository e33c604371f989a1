#!/usr/bin/env bash
# Verified submissions a second and their p99 latency with CLIENTS concurrent clients on the
# loopback, then reads of the day's board a second; printed, not asserted.
#
#   bash scripts/bench-board.sh [BUILD_DIR] [CLIENTS] [SECONDS]
#
# Defaults: build, 16 clients, 10 s a phase. The server runs on SQLite in a fresh folder with 4
# verifiers (pinned to 4 cores when the machine has 8 or more), rate limits off and the verified
# games' stores in /dev/shm. The game is 2027-01-04's Endless played greedily for about three
# minutes (the server takes that day as its own), made once by scripts/autoplay-replay.py and kept
# in BUILD_DIR/bench/board-game-2027-01-04.txt; each submission moves its
# clock by a second, so every one is a game of its own that the server plays through.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
clients="${2:-16}"
seconds="${3:-10}"
cmake --build "$build" --target platewise platewise-board board_bench -j 4 >/dev/null
# The game is that day's Endless, and the server takes the day as its own.
day=2027-01-04
game="$build/bench/board-game-$day.txt"
if [ ! -f "$game" ]; then
    echo "Making a three-minute game (once) ..."
    python3 "$here/scripts/autoplay-replay.py" "$build/app/platewise" "$game.part" --lang en --play-until 7800 \
        --day "$day" >/dev/null
    mv "$game.part" "$game"
fi
data="$(mktemp -d)"
out="$data/server.out"
pin=()
if [ "$(nproc)" -ge 8 ] && command -v taskset >/dev/null; then pin=(taskset -c 0-3); fi
scratch=()
[ -d /dev/shm ] && scratch=(--scratch /dev/shm)
"${pin[@]}" "$build/server/platewise-board" --data "$data" --listen 127.0.0.1:0 --workers 4 --queue 1024 \
    --rate 0 --read-rate 0 --date "$day" "${scratch[@]}" >"$out" &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -rf "$data"' EXIT
for _ in $(seq 100); do
    grep -q "listening on" "$out" 2>/dev/null && break
    sleep 0.1
done
port="$(sed -n 's/.*listening on .*:\([0-9]*\)$/\1/p' "$out")"
[ -n "$port" ] || { echo "the server did not start" >&2; exit 1; }
"$build/bench/board_bench" "$port" "$game" "$clients" "$seconds"
