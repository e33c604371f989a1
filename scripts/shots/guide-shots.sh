#!/usr/bin/env bash
# Plays the replays of the guide and of the lessons headless, in Japanese and in English, and
# writes pictures of their pages into the folder given (each as ja_NAME.png and en_NAME.png):
#   guide_first, guide_switch, guide_swapping   the guide over a first Endless game
#   lesson_menu, lesson4_over, lesson5_sushi    the lesson menu and two lesson pages
#
#   bash scripts/shots/guide-shots.sh OUT_DIR [BUILD_DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
replays="$here/../../tests/replays"
out=${1:?usage: guide-shots.sh OUT_DIR [BUILD_DIR]}
build=${2:-build}
binary="$build/app/platewise"
[ -x "$binary" ] || { echo "no $binary; build first" >&2; exit 1; }
mkdir -p "$out"

for lang in ja en; do
    "$binary" --headless --frames 200 --lang "$lang" --replay "$replays/first_endless_guide.txt" \
        --shot "20:$out/${lang}_guide_first.png" --shot "60:$out/${lang}_guide_switch.png" \
        --shot "160:$out/${lang}_guide_swapping.png"
    "$binary" --headless --frames 940 --lang "$lang" --replay "$replays/lesson_four_taps.txt" \
        --shot "20:$out/${lang}_lesson_menu.png" --shot "930:$out/${lang}_lesson4_over.png"
    "$binary" --headless --frames 1160 --lang "$lang" --replay "$replays/lesson_five_taps.txt" \
        --shot "1150:$out/${lang}_lesson5_sushi.png"
done
echo "pictures in $out"
