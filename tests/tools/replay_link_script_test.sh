#!/usr/bin/env bash
# scripts/replay-link.py gives back every replay of tests/replays byte for byte from its link, and
# refuses a link that is not one with exit 1 and a message.
#   bash tests/tools/replay_link_script_test.sh SOURCE_DIR [PLATEWISE]   (with the game: it plays each link)
set -euo pipefail
source="$1"
platewise="${2:-}"
script="$source/scripts/replay-link.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for replay in "$source"/tests/replays/*.txt; do
    link="$(python3 "$script" "$replay" https://example.org/platewise/index.html)"
    case "$link" in https://example.org/platewise/index.html#watch=*) ;; *) echo "FAIL: $replay: $link"; exit 1 ;; esac
    python3 "$script" --decode "$link" >"$work/back.txt"
    cmp "$replay" "$work/back.txt" || { echo "FAIL: $replay does not come back byte for byte"; exit 1; }
    # The game reads the script's links as it reads the file.
    if [ -n "$platewise" ]; then
        "$platewise" --headless --frames 300 --clock 2026-12-22T12:00:00 --lang en --replay "$replay" --trace "$work/file.jsonl"
        "$platewise" --headless --frames 300 --clock 2026-12-22T12:00:00 --lang en --replay "$link" --trace "$work/link.jsonl"
        cmp "$work/file.jsonl" "$work/link.jsonl" || { echo "FAIL: the link of $replay plays another game"; exit 1; }
    fi
done
for bad in 'index.html#watch=a*b' 'index.html#watch=' 'index.html' 'index.html#watch=AAAA'; do
    if python3 "$script" --decode "$bad" >/dev/null 2>"$work/err.txt"; then
        echo "FAIL: '$bad' was taken as a link"; exit 1
    fi
    grep -q '^replay-link: ' "$work/err.txt" || { echo "FAIL: '$bad' without a message"; exit 1; }
done
# A replay of exactly the bound makes a link every reader takes, though its compact form is larger;
# one byte more makes none.
python3 -c 'import sys; sys.stdout.write("\n" * (1 << 20))' >"$work/bound.txt"
link="$(python3 "$script" "$work/bound.txt")"
python3 "$script" --decode "$link" >"$work/back.txt"
cmp "$work/bound.txt" "$work/back.txt" || { echo "FAIL: a replay of 1 MB does not come back from its link"; exit 1; }
if [ -n "$platewise" ]; then
    "$platewise" --headless --frames 2 --replay "$link" || { echo "FAIL: the game refuses the link of a 1 MB replay"; exit 1; }
fi
printf '\n' >>"$work/bound.txt"
if python3 "$script" "$work/bound.txt" >/dev/null 2>"$work/err.txt"; then
    echo "FAIL: a link was written of a replay larger than 1 MB"; exit 1
fi
echo "replay-link.py: every replay round-trips"
