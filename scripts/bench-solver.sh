#!/usr/bin/env bash
# The solver's benchmark: each of the fifty built-in stages proven to need exactly its moves, with
# the boards searched and the time, and the total on one core (taskset -c 0); then the day's
# stages of DAYS dates (default 28) made and proven, their mean and slowest times.
#
#   bash scripts/bench-solver.sh [BUILD_DIR] [DAYS]
set -euo pipefail
build=${1:-build}
days=${2:-28}
bench="$build/bench/solver_bench"
[ -x "$bench" ] || { echo "no $bench; build first (bash scripts/build.sh $build)" >&2; exit 1; }
exec taskset -c 0 "$bench" "$days"
