#!/usr/bin/env python3
"""Writes a replay of an Endless game played by a simple greedy player.

    python3 scripts/autoplay-replay.py BINARY OUT.txt [--lang ja|en] [--play-until FRAME] [--day DATE]

Starting on the title (story seen, guide off), it taps the Endless button, then again and again runs
the headless game up to the next decision, reads the board from the last trace line and taps a swap
that lines up three pieces of a kind (or holds the fast-forward button while there is none), until
the frame given; after that it leaves the board alone so that it fills and the game ends. The replay
is the player's input only, so it plays the same game on every run of the same build, and it is a
handy way to hear (`--audio-out`) or see (`--shot`) a game with eating, chains, level-ups and a game
over. With `--day YYYY-MM-DD` the clock is on that date and the game is that day's Endless, from
the title's Today entry.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

ON, NOTHING, ALL_COLOURS, CLOSED = 0, 4, 6, 999
SCREEN_W, SCREEN_H = 1080, 1920
PLAYING, GAME_OVER = 1, 2
FAST_X, FAST_Y = 140, SCREEN_H - 1470  # the fast-forward button, in screen pixels


def header(lang, day=None):
    clock, entry = (f"{day}T12:00:00", "950 1140") if day else ("2026-12-22T12:00:00", "300 1030")
    return [f"screen {SCREEN_W} {SCREEN_H}", f"clock {clock}", f"lang {lang}",
            "store first 1", "store showDemo 2", f"20 down {entry}", f"22 up {entry}"]


def last_frame(binary, lines, frames):
    with tempfile.TemporaryDirectory() as work:
        replay, trace = os.path.join(work, "r.txt"), os.path.join(work, "t.jsonl")
        with open(replay, "w") as f:
            f.write("\n".join(lines) + "\n")
        subprocess.run([binary, "--headless", "--frames", str(frames), "--replay", replay,
                        "--trace", trace], check=True, stderr=subprocess.DEVNULL)
        with open(trace) as f:
            *_, last = f
    return json.loads(last)


def plates_match(a, b):
    return NOTHING not in (a, b) and (a == b or ALL_COLOURS in (a, b))


def lines_up(board, col, row, kind):
    """Would `kind` in (col, row) make three in a line with the resting pieces beside it?"""
    def same(c, r):
        return 0 <= c < 6 and 0 <= r < 9 and board[c][r] == kind
    for dc, dr in ((1, 0), (0, 1)):
        run = 1
        for sign in (1, -1):
            c, r = col + sign * dc, row + sign * dr
            while same(c, r):
                run += 1
                c, r = c + sign * dc, r + sign * dr
        if run >= 3:
            return True
    return False


def find_swap(game):
    panel = game["panel"]
    # The nine rows are a ring: their order on screen is the order of their heights.
    rows = sorted(range(9), key=lambda r: panel[0][r][4])

    def resting(c, r):
        cell = panel[c][r]
        return cell[2] == ON and cell[0] != CLOSED

    kinds = [[panel[c][r][0] if resting(c, r) else None for r in rows] for c in range(6)]
    cells = [(c, i) for c in range(6) for i, r in enumerate(rows)
             if resting(c, r) and panel[c][r][1] != NOTHING and 160 <= panel[c][r][4] <= 1210]
    for n, a in enumerate(cells):
        for b in cells[n + 1:]:
            pa, pb = panel[a[0]][rows[a[1]]], panel[b[0]][rows[b[1]]]
            if pa[0] == pb[0] or not plates_match(pa[1], pb[1]):
                continue
            kinds[a[0]][a[1]], kinds[b[0]][b[1]] = pb[0], pa[0]
            good = lines_up(kinds, a[0], a[1], pb[0]) or lines_up(kinds, b[0], b[1], pa[0])
            kinds[a[0]][a[1]], kinds[b[0]][b[1]] = pa[0], pb[0]
            if good:
                return pa, pb
    return None


def tap(frame, cell):
    x, y = cell[3] + 75, SCREEN_H - (cell[4] + 75)
    return [f"{frame} down {x} {y}", f"{frame + 2} up {x} {y}"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("out")
    parser.add_argument("--lang", default="en", choices=("ja", "en"))
    parser.add_argument("--play-until", type=int, default=3600)
    parser.add_argument("--day", help="play that day's Endless (YYYY-MM-DD) instead")
    args = parser.parse_args()

    lines = header(args.lang, args.day)
    frame = 100
    while frame < args.play_until:
        state = last_frame(args.binary, lines, frame)["game"]
        if state["gameState"] != PLAYING or state["playState"] == GAME_OVER:
            break
        swap = None if state["swappingNow"] else find_swap(state)
        if swap:
            lines += tap(frame + 1, swap[0]) + tap(frame + 6, swap[1])
            frame += 40
        else:
            # Nothing to line up yet: hold the fast-forward button while the next rows rise.
            lines += [f"{frame + 1} down {FAST_X} {FAST_Y}", f"{frame + 28} up {FAST_X} {FAST_Y}"]
            frame += 30
    with open(args.out, "w") as f:
        game = f"{args.day}'s Endless" if args.day else "An Endless game"
        f.write(f"# {game} played greedily until frame {args.play_until}, then left to fill.\n")
        f.write("\n".join(lines) + "\n")
    print(f"{args.out}: {len(lines) - len(header(args.lang, args.day))} pointer lines")


if __name__ == "__main__":
    sys.exit(main())
