#!/usr/bin/env bash
# Runs the browser tests of the web version in Chromium, WebKitGTK and Firefox, one after the other,
# each as a phone.
#   bash tests/web/run.sh [WEB_BUILD_DIR] [NATIVE_BUILD_DIR] [--engine chromium|webkit|firefox|all]
# WEB_BUILD_DIR is what scripts/build-web.sh built into (default build-web; the page is in its web/);
# NATIVE_BUILD_DIR holds the headless runner the web traces are held against (default build).
# Screenshots of the title in both languages, by engine, and each engine's mix of a replay go to
# WEB_BUILD_DIR/browser-shots/.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
dirs=()
engine=all
while [ $# -gt 0 ]; do
    case "$1" in
        --engine) engine="${2:?--engine needs chromium, webkit, firefox or all}"; shift 2 ;;
        *) dirs+=("$1"); shift ;;
    esac
done
web_build="$(cd "${dirs[0]:-$here/build-web}" && pwd)"
native_build="$(cd "${dirs[1]:-$here/build}" && pwd)"
for package in playwright-core puppeteer-core; do
    if [ ! -d "$here/tests/web/node_modules/$package" ]; then
        echo "browser tests: the test package $package is missing: run bash scripts/deps.sh" >&2
        exit 2
    fi
done
exec node "$here/tests/web/run_tests.js" --web "$web_build/web" --native "$native_build" \
    --shots "$web_build/browser-shots" --engine "$engine"
