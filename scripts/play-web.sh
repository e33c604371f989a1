#!/usr/bin/env bash
# Builds the web version (scripts/build-web.sh) and serves it on http://localhost:8080 until
# interrupted. Open that address in a browser; a phone on the same network reaches it at this
# machine's address, port 8080 (some browsers keep sound and offline play for https or localhost).
#   bash scripts/play-web.sh [BUILD_DIR] [NATIVE_BUILD_DIR]
# With PLATEWISE_BOARD=URL (e.g. http://127.0.0.1:8090, as scripts/serve-board.sh serves it) the
# folder's board.json names that board (scripts/build-web.sh writes it), and the game offers to
# send the day's games to it; without it board.json names none, and nothing about a board is shown.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build-web}"
bash "$here/scripts/build-web.sh" "$build" ${2:+"$2"}
port="${PLATEWISE_PORT:-8080}"
echo "Serving $build/web on http://localhost:$port (Ctrl-C stops)"
exec python3 -m http.server "$port" --directory "$build/web"
