#!/usr/bin/env bash
# Plays the puzzle replay headless, in Japanese and in English, and writes pictures of its moments
# into the folder given:
#   menu, play, swap, eaten, cleared, menu_after, stage2, failed   (each as ja_NAME.png and en_NAME.png)
#
#   bash scripts/shots/make-puzzle-shots.sh OUT_DIR [BUILD_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
replay="$here/../../tests/replays/puzzle_stages.txt"
out=${1:?usage: make-puzzle-shots.sh OUT_DIR [BUILD_DIR]}
build=${2:-build}
binary="$build/app/platewise"
[ -x "$binary" ] || { echo "no $binary; build first" >&2; exit 1; }
mkdir -p "$out"

# frame:name, frames as the trace numbers them.
moments=(
    40:menu         # the stage menu on a first visit: stage 1 chosen, one move
    60:play         # stage 1 laid out on its floor of stones
    86:swap         # the one swap sliding
    150:eaten       # both lines being eaten
    330:cleared     # the clear, the guide delighted
    440:menu_after  # back on the menu, stage 1 marked cleared
    490:stage2      # stage 2 in play
    600:failed      # stage 2 failed: its moves spent, sushi left
)

for lang in ja en; do
    shots=()
    for moment in "${moments[@]}"; do
        shots+=(--shot "${moment%%:*}:$out/${lang}_${moment#*:}.png")
    done
    "$binary" --headless --frames 650 --lang "$lang" --replay "$replay" "${shots[@]}"
done
echo "pictures in $out"
