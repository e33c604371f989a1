#!/usr/bin/env bash
# Plays a replay in the built web page in headless chromium and writes its per-frame trace, to be
# held against `platewise --headless --frames FRAMES --replay REPLAY --trace` of the same file.
#   bash scripts/web-replay.sh REPLAY FRAMES OUT.jsonl [--clock T] [--lang ja|en] [--web DIR]
# DIR is the built web folder (default build-web/web). Builds nothing.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -d "$here/tests/web/node_modules/playwright-core" ]; then
    echo "web-replay: the browser test packages are missing: run bash scripts/deps.sh" >&2
    exit 2
fi
exec node "$here/tests/web/web_replay.js" "$@"
