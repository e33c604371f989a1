#!/usr/bin/env bash
# Shoots the record menu, the missions list and the records screen in Japanese and in English,
# on a fresh store, after an Endless game that achieved two missions and after two such games on
# one store, into OUT_DIR to look at; also says when the first game's missions were stored and how
# long its banner ran, and what the second game stored.
#
#   bash scripts/show-record-screens.sh [BUILD_DIR] [OUT_DIR]
set -euo pipefail

build=${1:-build}
out=${2:-$(mktemp -d)}
binary="$build/app/platewise"
replays="$(cd "$(dirname "$0")/../tests/replays" && pwd)"
[ -x "$binary" ] || { echo "no $binary; build first" >&2; exit 1; }
mkdir -p "$out"

for lang in ja en; do
    # Fresh store: the visit opens the menu at 33, the missions list at 63 (mission 6 picked at
    # 90) and the records at 153.
    "$binary" --headless --frames 200 --replay "$replays/visit_records.txt" --lang "$lang" \
        --shot 50:"$out/fresh_menu_$lang.png" --shot 100:"$out/fresh_missions_$lang.png" \
        --shot 170:"$out/fresh_records_$lang.png"
    # After the game: the menu at 745, missions 5 and 9 picked at 810 and 840, records at 900.
    "$binary" --headless --frames 900 --replay "$replays/endless_mission.txt" --lang "$lang" \
        --trace "$out/game_$lang.jsonl" --shot 200:"$out/banner_$lang.png" \
        --shot 745:"$out/played_menu_$lang.png" --shot 810:"$out/played_mission5_$lang.png" \
        --shot 840:"$out/played_mission9_$lang.png" --shot 900:"$out/played_records_$lang.png"
    # Two such games on one store: the second opens the list on the first one's missions, loaded
    # at start, and the records hold both scores.
    data="$out/data_$lang"
    rm -rf "$data"
    mkdir -p "$data"
    printf 'platewise-store 1\nfirst\t1\nshowDemo\t2\nend 2\n' >"$data/store.txt"
    for game in 1 2; do
        "$binary" --headless --frames 900 --replay "$replays/endless_mission.txt" --lang "$lang" \
            --data-dir "$data" --trace "$out/second_$lang.jsonl" \
            --shot 810:"$out/twice_mission5_$lang.png" --shot 900:"$out/twice_records_$lang.png" 2>/dev/null
    done
done

python3 - "$out/game_en.jsonl" <<'PY'
import json, sys
banner = []
for line in open(sys.argv[1]):
    frame = json.loads(line)
    keys = [k for k, _ in frame["saves"] if k.startswith("normaClear")]
    if keys:
        print(f"frame {frame['frame']}: stored {', '.join(keys)}")
    texts = [t for t in frame["texts"] if t[1].startswith("Mission")]
    if texts:
        banner.append((frame["frame"], texts[0][2]))
if banner:
    print(f"banner from frame {banner[0][0]} (x {banner[0][1]}) to frame {banner[-1][0]} (x {banner[-1][1]}):"
          f" {len(banner)} frames")
PY
python3 - "$out/second_en.jsonl" <<'PY'
import json, sys
keys = [k for line in open(sys.argv[1]) for k, _ in json.loads(line)["saves"] if k.startswith("normaClear")]
print("second game on the same store: " + (", ".join(keys) if keys else "no mission stored again"))
PY
echo "pictures in $out"
ls "$out"/*.png | sed 's|.*/|  |'
