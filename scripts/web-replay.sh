#!/usr/bin/env bash
# Plays a replay in the built web page in one browser engine and writes its per-frame trace, to be
# held against `platewise --headless --frames FRAMES --replay REPLAY --trace` of the same file, and
# with --audio-out the page's mix, frame-locked as `platewise --headless --audio-out` writes it.
#   bash scripts/web-replay.sh REPLAY FRAMES OUT.jsonl [--clock T] [--lang ja|en] [--web DIR]
#                              [--engine chromium|webkit|firefox] [--audio-out FILE.wav]
# DIR is the built web folder (default build-web/web); the engine is chromium by default. Builds
# nothing.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -d "$here/tests/web/node_modules/playwright-core" ] || [ ! -d "$here/tests/web/node_modules/puppeteer-core" ]; then
    echo "web-replay: the browser test packages are missing: run bash scripts/deps.sh" >&2
    exit 2
fi
exec node "$here/tests/web/web_replay.js" "$@"
