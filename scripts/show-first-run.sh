#!/usr/bin/env bash
# Plays the first start and the next one headless on one data directory and says what each did:
# the screen of the first frames, the tunes started, the keys saved. Also shoots both story pages
# and the title in Japanese and in English into OUT_DIR to look at.
#
#   bash scripts/show-first-run.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail

build=${1:-build}
out=${2:-$(mktemp -d)}
binary="$build/app/platewise"
replays="$(cd "$(dirname "$0")/../tests/replays" && pwd)"
[ -x "$binary" ] || { echo "no $binary; build first" >&2; exit 1; }
mkdir -p "$out"
data="$out/data"
rm -rf "$data"

summary() {
    python3 - "$1" <<'PY'
import json, sys
screens = {0: "title", 7: "story"}
last = None
for line in open(sys.argv[1]):
    frame = json.loads(line)
    state = frame["game"]["gameState"]
    tunes = [s[1] + " on " + s[2] for s in frame["sounds"] if s[0] == "play" and s[2].startswith("BGM")]
    if state != last or tunes or frame["saves"]:
        print(f"  frame {frame['frame']:3}: {screens.get(state, state)}"
              + (f", tune {', '.join(tunes)}" if tunes else "")
              + (f", saved {frame['saves']}" if frame["saves"] else ""))
    last = state
PY
}

echo "first start (fresh store, taps at frames 30 and 60):"
"$binary" --headless --frames 90 --data-dir "$data" --replay "$replays/story_two_taps.txt" \
    --trace "$out/first.jsonl" --shot 10:"$out/story1_ja.png" --shot 45:"$out/story2_ja.png" \
    --shot 90:"$out/title_ja.png"
summary "$out/first.jsonl"
echo "store after it:"
sed 's/^/  /' "$data/store.txt"

echo "next start (same store):"
"$binary" --headless --frames 30 --data-dir "$data" --lang ja --trace "$out/next.jsonl"
summary "$out/next.jsonl"

# The same first start on an English device, for its pictures only.
"$binary" --headless --frames 90 --replay "$replays/story_two_taps.txt" --lang en \
    --shot 10:"$out/story1_en.png" --shot 45:"$out/story2_en.png" --shot 90:"$out/title_en.png"
echo "pictures in $out: story1_ja.png story2_ja.png title_ja.png story1_en.png story2_en.png title_en.png"
