#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments are passed to the game (see README.md).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bash "$here/scripts/deps.sh" --game
bash "$here/scripts/build.sh" "$here/build"
exec "$here/build/app/platewise" "$@"
