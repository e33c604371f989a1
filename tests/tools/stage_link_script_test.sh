#!/usr/bin/env bash
# scripts/stage-link.py writes the link the game's own reader reads: each fixture board comes back
# byte for byte, the game plays the proven one and refuses one whose moves are wrong, and a bad link
# is bad input for both (exit 2 and a message).
#   bash tests/tools/stage_link_script_test.sh SOURCE_DIR PLATEWISE
set -euo pipefail
source="$1"
platewise="$2"
script="$source/scripts/stage-link.py"
boards="$source/tests/maker/boards"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for board in "$boards"/*.board; do
    link="$(python3 "$script" "$board" https://example.org/platewise/index.html)"
    case "$link" in https://example.org/platewise/index.html#stage=*) ;; *) fail "$board: $link" ;; esac
    python3 "$script" --decode "$link" >"$work/back.board"
    cmp "$board" "$work/back.board" || fail "$board does not come back byte for byte"
done

# The boards the game itself writes (a day's stage) come back byte for byte too.
for day in 2027-01-04 2027-01-08 2027-02-28; do
    "$platewise" --stage-of-day "$day" >"$work/day.board"
    python3 "$script" --decode "$(python3 "$script" "$work/day.board")" >"$work/back.board"
    cmp "$work/day.board" "$work/back.board" || fail "the stage of $day does not come back byte for byte"
done

# The link the C++ writer gives for stage 1's board (tests/maker/stage_link_test.cpp holds it too).
[ "$(python3 "$script" "$boards/stage1.board")" = "index.html#stage=BllllllllllllllllllllllllllllllllAAllllBHllllGHllJFu" ] ||
    fail "stage 1's link differs from the game's"

# What the game says on the link's screen, 40 frames in.
verdict() {
    "$platewise" --headless --frames 40 --lang en --stage "$1" --trace "$work/t.jsonl"
    python3 -c 'import json,sys; print(" ".join(t[1] for t in json.loads(open(sys.argv[1]).readlines()[-1])["texts"]))' "$work/t.jsonl"
}
said="$(verdict "$(python3 "$script" "$boards/stage1.board")")"
[ "$said" = "Needs exactly 1 move. Tap to play." ] || fail "stage 1's link: '$said'"
said="$(verdict "$(python3 "$script" "$boards/stage1.board" --moves 3)")"
case "$said" in "This link's board is not what its moves say:"*) ;; *) fail "a wrong link was not refused: '$said'" ;; esac

for bad in 'index.html#stage=a*b' 'index.html#stage=' 'BllllllllllllllllllllllllllllllllAAllllBHllllGHllJFv' \
    'index.html#stage=AllllllllllllllllllllllllllllllllllllllllllllllllAAAA'; do
    if python3 "$script" --decode "$bad" >/dev/null 2>"$work/err.txt"; then fail "the script took '$bad'"; fi
    grep -q '^stage-link.py: ' "$work/err.txt" || fail "'$bad' without a message from the script"
    set +e
    "$platewise" --headless --frames 2 --stage "$bad" 2>"$work/err.txt"
    code=$?
    set -e
    [ "$code" = 2 ] || fail "the game took '$bad' (exit $code)"
    grep -q 'stage link' "$work/err.txt" || fail "'$bad' without a message from the game"
done
echo "stage-link.py: the boards round-trip and the game reads their links"
