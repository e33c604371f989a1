#!/usr/bin/env bash
# Writes the full traces of every regression replay (600 frames past its own length, on a fixed clock
# where the case gives none), a run without a replay, and the mixed sound of a whole Endless game into
# OUT_DIR, so that a change that is not meant to change the game can be held against the traces made
# before it byte for byte:
#   bash scripts/trace-baseline.sh /tmp/before build      # before the change
#   bash scripts/trace-baseline.sh /tmp/after build       # after it
#   diff -r /tmp/before /tmp/after && echo same
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"
build="${2:-$here/build}"
game="$build/app/platewise"
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 2; }
mkdir -p "$out"
clock=(--clock 2024-05-17T12:00:00)

grep -v '^#' "$here/tests/regression/cases.txt" | while read -r name frames replay options; do
    [ -n "$name" ] || continue
    # shellcheck disable=SC2086
    set -- $options
    extra=()
    case " $options " in *" --clock "*) ;; *) extra=("${clock[@]}") ;; esac
    "$game" --headless --frames $((frames + 600)) --replay "$here/$replay" "${extra[@]}" "$@" \
        --trace "$out/$name.jsonl" 2>"$out/$name.stderr" || echo "exit $?" >>"$out/$name.stderr"
done
for replay in "$here"/tests/replays/*.txt; do
    name="replay_$(basename "$replay" .txt)"
    "$game" --headless --frames 3000 --replay "$replay" "${clock[@]}" --lang en \
        --trace "$out/$name.jsonl" 2>"$out/$name.stderr" || echo "exit $?" >>"$out/$name.stderr"
done
"$game" --headless --frames 1200 "${clock[@]}" --lang ja --trace "$out/no_replay.jsonl" \
    2>"$out/no_replay.stderr"
"$game" --headless --frames 4000 --replay "$here/tests/replays/endless_autoplay.txt" "${clock[@]}" \
    --audio-out "$out/endless_autoplay.wav" 2>"$out/endless_autoplay.stderr"
# Temporary paths differ from run to run; the messages that name them are not the game.
sed -i -E 's#/tmp/[^ :]*#TMP#g' "$out"/*.stderr
echo "traces in $out: $(ls "$out" | wc -l) files, $(du -sh "$out" | cut -f1)"
