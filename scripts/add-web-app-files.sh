#!/usr/bin/env bash
# Makes a built web folder installable on a phone's home screen and playable offline: the manifest,
# the icons, and a service worker that keeps every file of the folder (see tools/web_app/).
#   bash scripts/add-web-app-files.sh WEB_DIR NATIVE_BUILD_DIR
# The icons are the desktop's (the guide's face), drawn by NATIVE_BUILD_DIR's icon tool. Run it last,
# once every other file is in WEB_DIR.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -ne 2 ]; then
    echo "usage: bash scripts/add-web-app-files.sh WEB_DIR NATIVE_BUILD_DIR" >&2
    exit 2
fi
cmake --build "$2" --target platewise_desktop_icons >/dev/null
exec node "$here/tools/web_app/add_web_app_files.js" "$1" "$2/packaging/icons/hicolor"
