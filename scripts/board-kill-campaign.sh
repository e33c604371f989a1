#!/usr/bin/env bash
# The board's kill campaign at length: rounds of four clients sending verified games while the
# server is killed (SIGKILL) at a random moment; after every restart each entry the server had
# answered 200 for must be there. ctest runs 3 rounds; this runs ROUNDS (default 25) on SQLite and,
# when PostgreSQL is installed, on a throwaway cluster.
#   bash scripts/board-kill-campaign.sh [ROUNDS] [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
rounds="${1:-25}"
build="${2:-$here/build}"
cmake --build "$build" --target board_server_tests platewise-board -j 4 >/dev/null
PLATEWISE_KILL_ROUNDS="$rounds" "$build/tests/board_server_tests" --gtest_filter='*EveryAnsweredEntrySurvives*'
