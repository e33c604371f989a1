#!/usr/bin/env bash
# Installs the browser tests' npm packages exactly as package-lock.json pins them, only when they
# are missing or the lock file changed since they were installed.
set -euo pipefail
dir="$(cd "$(dirname "$0")" && pwd)"
stamp="$dir/node_modules/.installed-from-lock"
want="$(sha256sum "$dir/package-lock.json" | cut -d' ' -f1)"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    exit 0
fi
echo "Installing the browser tests' npm packages (npm ci in tests/web)"
(cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
echo "$want" > "$stamp"
