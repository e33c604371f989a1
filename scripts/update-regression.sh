#!/usr/bin/env bash
# Rewrites the expected digests of every regression replay (tests/regression/expected/) from the
# game as it is now built: run it after a change that is meant to change what the game does, then
# read `git diff tests/regression` (which frames, which parts) and commit it with the change.
#   bash scripts/update-regression.sh [BUILD_DIR]    (default: build)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
jobs="$(nproc 2>/dev/null || echo 2)"
[ "$jobs" -gt 4 ] && jobs=4

[ -f "$build/CMakeCache.txt" ] || bash "$here/scripts/build.sh" "$build"
cmake --build "$build" -j "$jobs" --target platewise regression_tests
PLATEWISE_REGRESSION_UPDATE=1 PLATEWISE_BINARY="$build/app/platewise" \
    "$build/tests/regression_tests" --gtest_filter='Replays/*' --gtest_brief=1
git -C "$here" diff --stat -- tests/regression/expected
git -C "$here" status --short -- tests/regression/expected
