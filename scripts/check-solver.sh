#!/usr/bin/env bash
# The solver's full checks, beyond what CI runs: the differential test on BOARDS random boards
# (default 100000; CI runs 20000, 2000 under the sanitizers) and the day's stages of DAYS
# consecutive dates (default 1000, as CI), each against the game's own play.
#
#   bash scripts/check-solver.sh [BUILD_DIR] [BOARDS] [DAYS]
set -euo pipefail
build=${1:-build}
tests="$build/tests/solver_tests"
[ -x "$tests" ] || { echo "no $tests; build first (bash scripts/build.sh $build)" >&2; exit 1; }
PLATEWISE_SOLVER_BOARDS=${2:-100000} PLATEWISE_SOLVER_DAYS=${3:-1000} \
    exec "$tests" --gtest_filter='SolverModel.*:DayStage.EveryDay*'
