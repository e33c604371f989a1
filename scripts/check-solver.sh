#!/usr/bin/env bash
# The solver's full checks, beyond what CI runs: the differential test on BOARDS random boards
# (default 100000; CI runs 20000, 2000 under the sanitizers) and the day's stages of DAYS
# consecutive dates (default 1000, as CI), each against the game's own play; then, when Debian's
# emcc is there, the day maker built for the browser and run under node, its boards held to the
# fixture of dates (tests/solver/day_stages.txt).
#
#   bash scripts/check-solver.sh [BUILD_DIR] [BOARDS] [DAYS]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build=${1:-build}
tests="$build/tests/solver_tests"
[ -x "$tests" ] || { echo "no $tests; build first (bash scripts/build.sh $build)" >&2; exit 1; }
PLATEWISE_SOLVER_BOARDS=${2:-100000} PLATEWISE_SOLVER_DAYS=${3:-1000} \
    "$tests" --gtest_filter='SolverModel.*:DayStage.EveryDay*'

if ! command -v emcc >/dev/null; then
    echo "no emcc: the browser build's day stages are not checked"
    exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
NODE_PATH=/usr/share/nodejs emcc -std=c++20 -O2 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 \
    -sALLOW_MEMORY_GROWTH=1 -I"$here" "$here/tests/solver/day_digests.cpp" "$here"/solver/*.cpp \
    "$here/game/content/stage.cpp" "$here/game/content/stage_puzzles.cpp" -o "$work/day_digests.js"
fixture="$here/tests/solver/day_stages.txt"
if node "$work/day_digests.js" <"$fixture" | diff <(grep -v '^#' "$fixture") -; then
    echo "the browser build makes the fixture's $(grep -vc '^#' "$fixture") day stages"
else
    echo "the browser build makes other day stages than the fixture" >&2
    exit 1
fi
