#!/usr/bin/env bash
# Plays a short desktop session in a virtual X server with real mouse clicks, recording it with
# --record and tracing it with --trace, then replays the recording headless and checks that the
# two traces agree frame for frame; then watches the recording in the window (--replay without
# --headless) and checks that it plays exactly as the headless replay, volumes included. The sound
# is turned off and on (M) during the session: the game must not notice. Two things are left out of the comparison: the log (the desktop
# prints it instead) and the volume settings, which the game repeats for as long as its first second
# of wall-clock time lasts, so their count depends on how fast the desktop's first frames came.
#
#   bash scripts/check-desktop-replay.sh [BUILD_DIR]
#
# The store starts with the story seen and the guide off, so the session opens on the title, starts
# an Endless game and plays on its board. Needs Xvfb and xdotool (scripts/deps.sh installs them).
# Other clicks can be given as CLICKS="x,y x,y ..." in canvas units (1080 x 1920, y down), and the
# window's renderer as RENDERER=gl|software|auto (default: auto, as a player gets).
set -euo pipefail

build=${1:-build}
binary="$build/app/platewise"
[ -x "$binary" ] || { echo "no $binary; build first" >&2; exit 1; }
for tool in Xvfb xdotool python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing; run scripts/deps.sh" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    if [ -n "${KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the descriptor given.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$work/data"
printf 'platewise-store 1\nfirst\t1\nshowDemo\t2\nend 2\n' >"$work/data/store.txt"
renderer=(--renderer "${RENDERER:-auto}")
SDL_AUDIODRIVER=dummy "$binary" "${renderer[@]}" --data-dir "$work/data" --lang en --record "$work/session.txt" \
    --trace "$work/desktop.jsonl" &
game_pid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name Platewise 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the game's window did not appear" >&2; exit 1; }
sleep 1

# Canvas units to window pixels, through the letterbox the window shows the canvas in.
eval "$(xdotool getwindowgeometry --shell "$window")"
to_window() {
    python3 -c "import sys; w, h, x, y = map(float, sys.argv[1:]); s = min(w / 1080, h / 1920)
print(round((w - 1080 * s) / 2 + x * s), round((h - 1920 * s) / 2 + y * s))" "$WIDTH" "$HEIGHT" "$1" "$2"
}
move_to() { xdotool mousemove --window "$window" $(to_window "$1" "$2"); }

# The Endless button, then quick clicks on the lowest open row once the board has risen, a press
# held while the mouse slides across the board, and a secondary click.
move_to 300 890
xdotool click 1
sleep 1.5
clicks=${CLICKS:-165,1272 315,1272 465,1272 615,1272 765,1272 915,1272}
for point in $clicks; do
    move_to "${point%,*}" "${point#*,}"
    xdotool click 1
    sleep 0.4
done
xdotool key --window "$window" m
sleep 0.2
xdotool key --window "$window" m
move_to 165 1122
xdotool mousedown 1
sleep 0.3
move_to 315 1122
sleep 0.3
xdotool mouseup 1
sleep 0.3
move_to 540 600
xdotool click 3
sleep 0.5
xdotool key --window "$window" Escape
wait "$game_pid"
game_pid=""

frames=$(wc -l <"$work/desktop.jsonl")
"$binary" --headless --frames "$frames" --replay "$work/session.txt" --trace "$work/headless.jsonl"

echo "recorded: $(grep -c -E '^[0-9]+ (down|up)' "$work/session.txt") presses and releases over $frames frames"
# compare A B [volumes]: the two traces frame for frame, the log aside (and the volume settings,
# unless "volumes" is given).
compare() {
    python3 - "$@" <<'PY'
import json, sys
first = [json.loads(l) for l in open(sys.argv[1])]
second = [json.loads(l) for l in open(sys.argv[2])]
volumes = len(sys.argv) > 3
if len(first) != len(second):
    sys.exit(f"{len(first)} frames against {len(second)} frames")
for d, h in zip(first, second):
    for frame in (d, h):
        frame.pop("log", None)
        if not volumes:
            frame["sounds"] = [s for s in frame.get("sounds", []) if s[0] != "level"]
    if d != h:
        keys = sorted(k for k in set(d) | set(h) if d.get(k) != h.get(k))
        sys.exit(f"frame {d.get('frame')} differs in {', '.join(keys)}")
PY
}
compare "$work/desktop.jsonl" "$work/headless.jsonl"
echo "the headless replay matches the desktop session in all $frames frames"

XDG_DATA_HOME="$work/xdg" SDL_AUDIODRIVER=dummy "$binary" "${renderer[@]}" --replay "$work/session.txt" --frames "$frames" --trace "$work/watched.jsonl"
compare "$work/watched.jsonl" "$work/headless.jsonl" volumes
echo "the replay watched in the window matches the headless replay in all $frames frames"
