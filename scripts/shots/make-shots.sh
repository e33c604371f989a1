#!/usr/bin/env bash
# Plays the Endless replay beside this script headless, in Japanese and in English, and writes
# pictures of the moments worth looking at into the folder given:
#   play, selected, swap, eaten, chain, paused, over, records   (each as ja_NAME.png and en_NAME.png)
#
#   bash scripts/shots/make-shots.sh OUT_DIR [BUILD_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:?usage: make-shots.sh OUT_DIR [BUILD_DIR]}
build=${2:-build}
binary="$build/app/platewise"
[ -x "$binary" ] || { echo "no $binary; build first" >&2; exit 1; }
mkdir -p "$out"

# frame:name, frames as the trace numbers them.
moments=(
    200:play      # the board in play, the guide worried by five full columns
    233:selected  # the tamago picked: every piece it cannot swap with is dark
    236:swap      # the two pieces sliding past each other
    250:eaten     # four shrimp eaten, their points flashing
    390:chain     # the second link of the chain: the combo label and count over the points
    640:paused    # pieces hidden, the records row
    830:over      # the game over, the character spinning between the words
    885:records   # the records row with a mark beside each record this game set
)

for lang in ja en; do
    shots=()
    for moment in "${moments[@]}"; do
        shots+=(--shot "${moment%%:*}:$out/${lang}_${moment#*:}.png")
    done
    "$binary" --headless --frames 900 --lang "$lang" --replay "$here/endless.txt" "${shots[@]}"
done
echo "pictures in $out"
