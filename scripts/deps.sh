#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when they are missing, and
# the browser tests' npm packages from their lock file.
#   bash scripts/deps.sh           everything: the game, the web version and every test
#   bash scripts/deps.sh --game    only what building and playing the desktop game needs
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

packages=(
    cmake g++ make pkg-config
    libsdl2-dev
    libcairo2-dev libpango1.0-dev libfontconfig-dev libpng-dev libstb-dev libspng-dev zlib1g-dev
    fonts-noto-cjk
    libgtest-dev libgmock-dev libbenchmark-dev
    python3
    libcpp-httplib-dev nlohmann-json3-dev libsqlite3-dev libpq-dev nettle-dev libglib2.0-dev
)
if [ "${1:-}" != "--game" ]; then
    packages+=(
        chromium
        webkit2gtk-driver gir1.2-webkit2-4.1 gstreamer1.0-gl gstreamer1.0-plugins-good libgl1-mesa-dri locales
        firefox-esr pulseaudio
        clang libclang-rt-14-dev
        xvfb xdotool
        desktop-file-utils appstream dpkg-dev
        emscripten webp vorbis-tools
        postgresql
    )
    bash "$here/tests/web/install-packages.sh"
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
    $sudo apt-get update
    $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
