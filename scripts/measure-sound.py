#!/usr/bin/env python3
"""Renders the game's sound headless and prints its peak and loudness.

    python3 scripts/measure-sound.py [BINARY]

Two runs: ten seconds of the title with its menu tune, and the Endless game of
tests/replays/endless_autoplay.txt (eating, chains, two level-ups, the danger tune, a game over),
each written with --audio-out and measured as a whole and by stretches of the game. The mix should
keep the music well under the effects and every peak below -1 dBFS.
"""
import array
import math
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build", "app", "platewise")
replays = os.path.join(here, "..", "tests", "replays")
SAMPLES_PER_FRAME = 800


def render(work, name, replay, frames):
    wav = os.path.join(work, name + ".wav")
    subprocess.run([binary, "--headless", "--frames", str(frames), "--replay", replay, "--audio-out", wav],
                   check=True, stderr=subprocess.DEVNULL)
    with open(wav, "rb") as f:
        data = f.read()[44:]  # the runner writes a plain 44-byte header, 16-bit stereo
    return array.array("h", data)


def measure(samples, first_frame, last_frame):
    part = samples[(first_frame - 1) * SAMPLES_PER_FRAME * 2:last_frame * SAMPLES_PER_FRAME * 2]
    peak = max(abs(s) for s in part) / 32768
    rms = math.sqrt(sum(s * s for s in part) / len(part)) / 32768
    return 20 * math.log10(max(peak, 1e-9)), 20 * math.log10(max(rms, 1e-9))


def main():
    with tempfile.TemporaryDirectory() as work:
        title_replay = os.path.join(work, "title.txt")
        with open(title_replay, "w") as f:
            f.write("store first 1\n")
        title = render(work, "title", title_replay, 600)
        game = render(work, "endless", os.path.join(replays, "endless_autoplay.txt"), 5800)
    rows = [("title, menu tune (1-10 s)", title, 60, 600),
            ("Endless, playing tune with eating and level-ups", game, 100, 2400),
            ("Endless, danger tune", game, 4580, 5460),
            ("Endless, game over", game, 5470, 5800),
            ("Endless, whole run", game, 1, 5800)]
    for name, samples, first, last in rows:
        peak, rms = measure(samples, first, last)
        print(f"{name:50} peak {peak:6.1f} dBFS   RMS {rms:6.1f} dBFS")


if __name__ == "__main__":
    main()
