#!/usr/bin/env bash
# Builds the game for the browser into BUILD_DIR/web (default build-web/web): a folder of static
# files that any web server can serve.
#   bash scripts/build-web.sh [BUILD_DIR] [NATIVE_BUILD_DIR]      (PLATEWISE_JOBS=N: at most N jobs, 4 by default)
# The pictures and sounds are made by the native build-time tools: by NATIVE_BUILD_DIR when given
# (an existing native build, e.g. build), else by a native build tree of its own in BUILD_DIR/native.
# The code is built with Debian's emscripten in BUILD_DIR/wasm.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build-web}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"
native="${2:-$build/native}"
web="$build/web"
jobs="${PLATEWISE_JOBS:-$(nproc 2>/dev/null || echo 2)}"
[ "$jobs" -gt 4 ] && jobs=4
# Debian's emcc runs its JavaScript tools with node, which finds their modules here.
export NODE_PATH=/usr/share/nodejs

for tool in emcmake emcc cwebp oggenc; do
    command -v "$tool" >/dev/null || { echo "build-web: $tool is missing: run bash scripts/deps.sh" >&2; exit 1; }
done

echo "== the pictures and sounds (native tools, in $native)"
if [ ! -f "$native/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$native" -DCMAKE_BUILD_TYPE=Release -DPLATEWISE_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$native" -j"$jobs" --target platewise_assets platewise_sounds

echo "== the game's code (emscripten, in $build/wasm)"
# PLATEWISE_WERROR=ON (as CI sets it) makes the browser compiler's warnings errors too.
emcmake cmake -S "$here" -B "$build/wasm" -DCMAKE_BUILD_TYPE=Release -DPLATEWISE_WERROR="${PLATEWISE_WERROR:-OFF}" >/dev/null
cmake --build "$build/wasm" -j"$jobs"

echo "== the folder $web"
python3 "$here/scripts/web_assets.py" --native "$native" --wasm "$build/wasm" --out "$web"
# Today's board: board.json names the board the page may send the day's games to, from
# PLATEWISE_BOARD (http://HOST:PORT); without it, none, and the page shows nothing about a board.
# Written before the offline files, so that the offline copy holds the same one.
board="${PLATEWISE_BOARD:-}"
board="${board%/}"
if [ -z "$board" ]; then
    echo '{"address": null}' > "$web/board.json"
elif [[ "$board" =~ ^https?://[A-Za-z0-9.:-]+$ ]]; then
    printf '{"address": "%s"}\n' "$board" > "$web/board.json"
    echo "today's board: $board"
else
    echo "build-web: PLATEWISE_BOARD: '$board' is not an http:// or https:// address of a host and port" >&2
    exit 2
fi
if [ -f "$here/scripts/add-web-app-files.sh" ]; then
    bash "$here/scripts/add-web-app-files.sh" "$web" "$native"
fi
echo "built $web ($(du -sh "$web" | cut -f1))"
