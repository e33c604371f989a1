#!/usr/bin/env bash
# The crash test at scale: kills the real headless runner N times (default 1000) at random moments,
# most of them while it is writing the store, and checks every store it leaves behind: readable, and
# holding every value the run's trace proves saved, as one frame left it (never a mix of frames).
#
#   scripts/crash-campaign.sh [N]
#
# Environment: PLATEWISE_BINARY (default build/app/platewise), REPLAY (default the greedy Endless
# game of tests/replays/endless_autoplay.txt, which achieves missions and ends in a game over),
# FRAMES (default 5600), JOBS (runs at once, default 4), SEED (default 1).
#
# A trace line is written after its frame has ended, so every frame up to the last whole line of the
# trace had ended when the kill came: the store must hold the table as it was after that frame or a
# later one. The tables after every frame come from one run of the same replay that is not killed
# (the run is deterministic). Not part of the normal test run: it takes a minute or two.
#
# Only a kill that lands while the run is still going counts: a run that ends before its kill comes
# is started again (a few times at most) at another moment. The campaign fails when fewer than
# MIN_MID_WRITE (default a tenth of N) of the kills landed while a store write was under way, as too
# few to prove anything about the writes.
set -euo pipefail
cd "$(dirname "$0")/.."
export CAMPAIGN_KILLS="${1:-1000}"
export PLATEWISE_BINARY="${PLATEWISE_BINARY:-build/app/platewise}"
export REPLAY="${REPLAY:-tests/replays/endless_autoplay.txt}"
export FRAMES="${FRAMES:-5600}"
export JOBS="${JOBS:-4}"
export SEED="${SEED:-1}"
export MIN_MID_WRITE="${MIN_MID_WRITE:-$((CAMPAIGN_KILLS / 10))}"
[ -x "$PLATEWISE_BINARY" ] || { echo "crash-campaign: no game at $PLATEWISE_BINARY (build first)" >&2; exit 2; }

exec python3 - <<'EOF'
import json, os, random, re, shutil, signal, struct, subprocess, sys, tempfile, time
from multiprocessing import Pool

binary = os.path.abspath(os.environ["PLATEWISE_BINARY"])
replay = os.path.abspath(os.environ["REPLAY"])
frames = int(os.environ["FRAMES"])
kills = int(os.environ["CAMPAIGN_KILLS"])
jobs = int(os.environ["JOBS"])
seed = int(os.environ["SEED"])
min_mid_write = int(os.environ["MIN_MID_WRITE"])
# How often a kill is tried again when the run ended before it came.
ATTEMPTS = 5
TEMPORARY = re.compile(r"store\.txt\.\d+(-\d+)?\.tmp$")


def f32(value):
    return struct.unpack("<f", struct.pack("<f", float(value)))[0]


def replay_store():
    store = {}
    with open(replay) as f:
        for line in f:
            words = line.split("#")[0].split()
            if len(words) == 3 and words[0] == "store":
                store[words[1]] = f32(words[2])
    return store


def store_text(values):
    lines = ["platewise-store 1"] + ["%s\t%.9g" % (k, values[k]) for k in sorted(values)]
    return "\n".join(lines + ["end %d" % len(values)]) + "\n"


def read_store(path):
    """The table of a store file, or None when it is not a sound store."""
    try:
        with open(path, "rb") as f:
            text = f.read().decode("utf-8")
    except (OSError, UnicodeDecodeError):
        return None
    lines = text.split("\n")
    if len(lines) < 3 or lines[0] != "platewise-store 1" or lines[-1] != "":
        return None
    end = re.fullmatch(r"end (\d+)", lines[-2])
    if not end:
        return None
    values = {}
    for line in lines[1:-2]:
        key, tab, value = line.partition("\t")
        if not tab or not key:
            return None
        try:
            values[key] = f32(value)
        except ValueError:
            return None
    return values if len(values) == int(end.group(1)) else None


def whole_trace_lines(path):
    """The frames of the trace's whole lines: a line cut short by the kill is no proof."""
    try:
        with open(path, "rb") as f:
            text = f.read().decode("utf-8", "replace")
    except OSError:
        return []
    result = []
    for line in text.split("\n")[:-1]:
        try:
            result.append(json.loads(line))
        except ValueError:
            break
    return result


def command(directory):
    return [binary, "--headless", "--frames", str(frames), "--replay", replay,
            "--data-dir", directory, "--trace", os.path.join(directory, "trace.jsonl")]


def fresh_directory(root, name, seeded):
    directory = os.path.join(root, name)
    os.mkdir(directory)
    with open(os.path.join(directory, "store.txt"), "w") as f:
        f.write(store_text(seeded))
    return directory


def reference(root, seeded):
    directory = fresh_directory(root, "reference", seeded)
    started = time.monotonic()
    subprocess.run(command(directory), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    duration = time.monotonic() - started
    tables = {0: dict(seeded)}  # frame -> the table after it, for the frames that saved
    table = dict(seeded)
    save_frames = []
    saves = most = 0
    for frame in whole_trace_lines(os.path.join(directory, "trace.jsonl")):
        if not frame["saves"]:
            continue
        saves += len(frame["saves"])
        most = max(most, len(frame["saves"]))
        for key, value in frame["saves"]:
            if value is None:
                table.pop(key, None)
            else:
                table[key] = f32(value)
        tables[frame["frame"]] = dict(table)
        save_frames.append(frame["frame"])
    if read_store(os.path.join(directory, "store.txt")) != table:
        sys.exit("crash-campaign: the run that was not killed does not end with the table its trace shows")
    shutil.rmtree(directory)
    return tables, save_frames, (saves, most), duration


def one_kill(task):
    """Kills one run at a random moment; tries again, up to ATTEMPTS runs, while the run ends first.
    What the last run left: its last ended frame, its store, whether the kill came after its end,
    whether a store write was under way, and the runs it took."""
    index, root, seeded, writes, duration = task
    rnd = random.Random(seed * 1_000_003 + index)
    for attempt in range(1, ATTEMPTS + 1):
        directory = fresh_directory(root, "kill%d-%d" % (index, attempt), seeded)
        process = subprocess.Popen(command(directory), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if rnd.random() < 0.8:
            # While a write is under way: wait for the n-th temporary file to appear, then a little
            # more, so the kill lands anywhere from the middle of a write to the frames after it.
            wanted = rnd.randrange(writes) + 1
            seen, present = 0, False
            while process.poll() is None and seen < wanted:
                now = any(TEMPORARY.match(n) for n in os.listdir(directory))
                if now and not present:
                    seen += 1
                present = now
            time.sleep(rnd.uniform(0, 0.002))
        else:
            time.sleep(rnd.uniform(0, duration))
        finished = process.poll() is not None
        process.send_signal(signal.SIGKILL)
        process.wait()
        mid_write = not finished and any(TEMPORARY.match(n) for n in os.listdir(directory))
        ended = whole_trace_lines(os.path.join(directory, "trace.jsonl"))
        last = ended[-1]["frame"] if ended else 0
        stored = read_store(os.path.join(directory, "store.txt"))
        shutil.rmtree(directory)
        if not finished:
            break
    return last, stored, finished, mid_write, attempt


def main():
    seeded = replay_store()
    root = tempfile.mkdtemp(prefix="platewise-crash-")
    try:
        tables, save_frames, (saves, most), duration = reference(root, seeded)
        saved_frames = sorted(tables)
        writes = len(save_frames)
        print("reference run: %d frames in %.2f s; %d of them save (%d saves, the most %d in one frame)"
              % (frames, duration, writes, saves, most))
        tasks = [(i, root, seeded, writes, duration) for i in range(kills)]
        unreadable = lost = mixed = finished = mid_writes = runs = 0
        landed = set()
        with Pool(jobs) as pool:
            for last, stored, done, mid_write, attempts in pool.imap_unordered(one_kill, tasks):
                finished += done
                mid_writes += mid_write
                runs += attempts
                if stored is None:
                    unreadable += 1
                    continue
                # The table after the last ended frame, or after a frame that followed it.
                base = max(f for f in saved_frames if f <= last)
                proven = tables[base]
                later = [tables[f] for f in saved_frames if f > base]
                match = next((f for f in saved_frames if f >= base and tables[f] == stored), None)
                if match is not None:
                    landed.add(match)
                    continue
                missing = [k for k, v in proven.items()
                           if stored.get(k) != v and all(t.get(k) != stored.get(k) for t in later)]
                if missing:
                    lost += len(missing)
                else:
                    mixed += 1
        during = kills - finished
        print("kills during a run: %d of %d asked for (%d while a store write was under way); "
              "%d runs ended before their kill came and were run again, %d ended every time"
              % (during, kills, mid_writes, runs - kills, finished))
        print("stores as some frame left them: %d different tables seen of %d"
              % (len(landed), len(saved_frames)))
        print("unreadable stores: %d" % unreadable)
        print("lost values: %d" % lost)
        print("stores that mix two frames: %d" % mixed)
        if mid_writes < min_mid_write:
            print("crash-campaign: only %d kills landed while a store write was under way (at least %d "
                  "are needed to mean anything)" % (mid_writes, min_mid_write))
            return 1
        return 1 if unreadable or lost or mixed else 0
    finally:
        shutil.rmtree(root, ignore_errors=True)


sys.exit(main())
EOF
