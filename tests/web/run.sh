#!/usr/bin/env bash
# Runs the browser tests of the web version in headless chromium, emulating a phone.
#   bash tests/web/run.sh [WEB_BUILD_DIR] [NATIVE_BUILD_DIR]
# WEB_BUILD_DIR is what scripts/build-web.sh built into (default build-web; the page is in its web/);
# NATIVE_BUILD_DIR holds the headless runner the web traces are held against (default build).
# Screenshots of the title in both languages go to WEB_BUILD_DIR/browser-shots/.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
web_build="$(cd "${1:-$here/build-web}" && pwd)"
native_build="$(cd "${2:-$here/build}" && pwd)"
if [ ! -d "$here/tests/web/node_modules/playwright-core" ]; then
    echo "browser tests: the test packages are missing: run bash scripts/deps.sh" >&2
    exit 2
fi
exec node "$here/tests/web/run_tests.js" --web "$web_build/web" --native "$native_build" \
    --shots "$web_build/browser-shots"
