#!/usr/bin/env bash
# Builds the board server and serves today's board on http://127.0.0.1:8090 from SQLite in DIR
# until interrupted. The page served by scripts/play-web.sh (http://localhost:8080) may call it.
#   bash scripts/serve-board.sh [DIR] [BUILD_DIR]
# DIR defaults to the board folder under the game's data directory; more options of the server
# can follow in PLATEWISE_BOARD_OPTIONS (see build/server/platewise-board --help).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
data_home="${XDG_DATA_HOME:-${HOME:-.}/.local/share}"
dir="${1:-$data_home/platewise/board}"
build="${2:-$here/build}"
jobs="$(nproc 2>/dev/null || echo 2)"
[ "$jobs" -gt 4 ] && jobs=4
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target platewise-board -j "$jobs"
mkdir -p "$dir"
echo "Board: SQLite in $dir on http://127.0.0.1:8090 (Ctrl-C stops)"
# shellcheck disable=SC2086
exec "$build/server/platewise-board" --data "$dir" --listen 127.0.0.1:8090 \
    --origin "http://localhost:${PLATEWISE_PORT:-8080}" --origin "http://127.0.0.1:${PLATEWISE_PORT:-8080}" \
    ${PLATEWISE_BOARD_OPTIONS:-}
