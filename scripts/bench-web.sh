#!/usr/bin/env bash
# Prints the web version's figures beside their aims: the bytes of a first visit (a returning
# player's and a first run's, by kind, also from a server that answers no conditional request), the
# time to the first drawn frame, how soon the splash's bar moves, the board's wait at Slow 4G with and
# without the pages fetched ahead, Lighthouse's four scores and total blocking time (the npm
# lighthouse of tests/web, in Debian's chromium), and the median and 99th percentile of one game
# frame's time over tests/replays/endless_autoplay.txt, each also with the CPU slowed 4x. A
# benchmark, not a test: it builds nothing and fails only when it cannot measure. Those are
# chromium's; with --engine, the first drawn title frame, the delay from a tap to the first sound
# and the frame times in the player's page of chromium, webkit (WebKitGTK), firefox, or all three.
#   bash scripts/bench-web.sh [--web DIR] [--replay FILE] [--part visits|board|lighthouse|frames] [--engine chromium|webkit|firefox|all]
# DIR is the built web folder (default build-web/web).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -d "$here/tests/web/node_modules/playwright-core" ] || [ ! -d "$here/tests/web/node_modules/puppeteer-core" ]; then
    echo "bench-web: the browser test packages are missing: run bash scripts/deps.sh" >&2
    exit 2
fi
for arg in "$@"; do
    [ "$arg" = "--engine" ] && exec node "$here/tests/web/bench_engine.js" "$@"
done
exec node "$here/tests/web/bench_web.js" "$@"
