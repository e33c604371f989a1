#!/usr/bin/env python3
"""Puts together the web folder: the page, the game's code, the pictures and the sounds.

    python3 scripts/web_assets.py --native NATIVE_BUILD --wasm WASM_BUILD --out WEB_DIR

The atlas pages become lossless WebP (cwebp): the same pixels as the desktop's PNG pages, about half
the bytes. The sounds become Ogg Vorbis (oggenc), which the game's own code decodes in the page, so
that every browser plays the same samples; web-assets.json gives each sound's exact length in frames
from its WAV, since the decoded clip must last exactly as long as the native one, and marks the sounds
the title plays first (sounds/start.txt). Files already made from an unchanged source are kept.
"""
import argparse
import html
import json
import re
import os
import shutil
import struct
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

# Ogg Vorbis qualities, chosen by measuring each decoded sound against its WAV. The tunes and jingles
# at quality 6 (about 190 kbit/s here) are each as near their WAVs as the former Opus files at 128
# kbit/s were (signal to difference 23.3 dB for the worst tune, against Opus's 21.9), and the loops'
# seams stay below the tunes' own sample-to-sample steps. The effects under a second lose their
# sharp attacks at that quality (23-29 dB), so they take quality 10 (38-39 dB) for a few KB more.
# All sixteen take 1.35 MB against Opus's 1.45 MB.
TUNE_QUALITY = 6
SHORT_EFFECT_QUALITY = 10
SHORT_EFFECT_FRAMES = 48000


def wav_frames(path):
    """The number of sample frames of a PCM WAV file."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:4] != b'RIFF' or data[8:12] != b'WAVE':
        raise ValueError(f'{path} is not a WAV file')
    pos, block_align, frames = 12, None, None
    while pos + 8 <= len(data):
        chunk, size = data[pos:pos + 4], struct.unpack('<I', data[pos + 4:pos + 8])[0]
        if chunk == b'fmt ':
            block_align = struct.unpack('<H', data[pos + 20:pos + 22])[0]
        elif chunk == b'data':
            if not block_align:
                raise ValueError(f'{path} has its data before its format')
            frames = size // block_align
            break
        pos += 8 + size + (size & 1)
    if frames is None:
        raise ValueError(f'{path} has no data chunk')
    return frames


def fresh(target, source):
    return os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source)


def run(command):
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        raise RuntimeError(f'{command[0]} failed: {result.stderr.strip()}')


def copy(source, target):
    if not fresh(target, source):
        shutil.copy2(source, target)


def start_pages(path, count):
    """The pages the title draws from (atlas_start.txt: "pages 0 1 ..."), which the page decodes
    before the game starts; every page when the file is missing or names none."""
    try:
        with open(path) as f:
            for line in f:
                words = line.split()
                if words and words[0] == 'pages':
                    named = sorted({int(w) for w in words[1:] if w.isdigit() and int(w) < count})
                    if named:
                        return named
    except OSError:
        pass
    return list(range(count))


def start_sounds(path):
    """The sounds the game plays on its first frame (start.txt: "clips NAME ..."), fetched and
    decoded before the game starts; none when the file is missing."""
    try:
        with open(path) as f:
            for line in f:
                words = line.split()
                if words and words[0] == 'clips':
                    return set(words[1:])
    except OSError:
        pass
    return set()


def sprite_pages(path, names):
    """The atlas pages (atlas.txt: "sprite NAME PAGE X Y W H") that hold the pictures `names`."""
    pages = set()
    with open(path) as f:
        for line in f:
            words = line.split()
            if len(words) >= 3 and words[0] == 'sprite' and words[1] in names and words[2].isdigit():
                pages.add(int(words[2]))
    return sorted(pages)


# The story's first page, as a first run opens on it, in either language.
STORY_FIRST_PICTURES = {'story-en': 'Story1e', 'story-ja': 'Story1'}


def page_scripts(index_text):
    """The scripts the page loads by its script elements, in order (the game's code, platewise.js,
    is started by platewise_page.js)."""
    return re.findall(r'<script src="([^"]+)"', index_text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--native', required=True)
    parser.add_argument('--wasm', required=True)
    parser.add_argument('--out', required=True)
    args = parser.parse_args()
    assets = os.path.join(args.native, 'assets')
    sounds = os.path.join(assets, 'sounds')
    out = args.out
    os.makedirs(os.path.join(out, 'sounds'), exist_ok=True)
    os.makedirs(os.path.join(out, 'privacy'), exist_ok=True)

    modules = sorted(n for n in os.listdir(args.wasm) if n.startswith('page_') and n.endswith('.js'))
    for name in ['platewise.css', 'platewise_page.js', 'platewise.js', 'platewise.wasm'] + modules:
        copy(os.path.join(args.wasm, name), os.path.join(out, name))
    for name in sorted(os.listdir(os.path.join(assets, 'privacy'))):
        copy(os.path.join(assets, 'privacy', name), os.path.join(out, 'privacy', name))
    copy(os.path.join(assets, 'atlas.txt'), os.path.join(out, 'atlas.txt'))

    pages = sorted(n for n in os.listdir(assets) if n.startswith('atlas_') and n.endswith('.png'))
    sound_files = sorted(n for n in os.listdir(sounds) if n.endswith('.wav'))
    jobs = []
    for name in pages:
        source = os.path.join(assets, name)
        target = os.path.join(out, name[:-4] + '.webp')
        if not fresh(target, source):
            jobs.append(['cwebp', '-quiet', '-lossless', '-z', '6', '-metadata', 'none', source, '-o', target])
    for name in sound_files:
        source = os.path.join(sounds, name)
        target = os.path.join(out, 'sounds', name[:-4] + '.ogg')
        if not fresh(target, source):
            quality = SHORT_EFFECT_QUALITY if wav_frames(source) < SHORT_EFFECT_FRAMES else TUNE_QUALITY
            jobs.append(['oggenc', '--quiet', '--quality', str(quality), '--output', target, source])
    with ThreadPoolExecutor(max_workers=max(1, min(4, os.cpu_count() or 1))) as pool:
        for future in [pool.submit(run, job) for job in jobs]:
            future.result()

    # Sounds of an earlier format or of a sound no longer made go.
    for name in os.listdir(os.path.join(out, 'sounds')):
        if not (name.endswith('.ogg') and name[:-4] + '.wav' in sound_files):
            os.remove(os.path.join(out, 'sounds', name))
    # Pages left over from an atlas that had more of them go.
    for name in os.listdir(out):
        if name.startswith('atlas_') and name.endswith('.webp') and name[:-5] + '.png' not in pages:
            os.remove(os.path.join(out, name))

    first_sounds = start_sounds(os.path.join(sounds, 'start.txt'))
    listing = {
        'pageFormat': 'webp',
        'startPages': start_pages(os.path.join(assets, 'atlas_start.txt'), len(pages)),
        'sounds': [dict({'name': name[:-4], 'file': 'sounds/' + name[:-4] + '.ogg',
                         'frames': wav_frames(os.path.join(sounds, name))},
                        **({'start': True} if name[:-4] in first_sounds else {}))
                   for name in sound_files],
    }
    # The size of every file, so that the page can show how much of what its first frame needs
    # has arrived.
    listing['bytes'] = {name: os.path.getsize(os.path.join(out, name))
                        for name in ['platewise.js', 'platewise.wasm', 'atlas.txt']
                        + [name[:-4] + '.webp' for name in pages]}
    listing['bytes'].update({sound['file']: os.path.getsize(os.path.join(out, sound['file']))
                             for sound in listing['sounds']})
    # What the first frame of a run needs besides the code: a first run opens on the story (its
    # first picture, no sound), any other on the title (its pages and its tune).
    page_file = lambda i: f'atlas_{i}.webp'
    listing['firstScreens'] = {'title': {'pages': listing['startPages'],
                                         'sounds': sorted(first_sounds & {s['name'] for s in listing['sounds']})}}
    for screen, picture in STORY_FIRST_PICTURES.items():
        listing['firstScreens'][screen] = {'pages': sprite_pages(os.path.join(assets, 'atlas.txt'), {picture}),
                                           'sounds': []}
    with open(os.path.join(out, 'web-assets.json'), 'w') as f:
        json.dump(listing, f, indent=1)
        f.write('\n')

    # The page carries the bytes of every file each first screen's first frame needs, so that its
    # splash can show true progress from the first bytes on.
    with open(os.path.join(args.wasm, 'index.html')) as f:
        index = f.read()
    common = page_scripts(index) + ['platewise.js', 'platewise.wasm', 'web-assets.json', 'atlas.txt']
    sound_files_of = {sound['name']: sound['file'] for sound in listing['sounds']}
    # {"sizes": {file: bytes}, "common": [files every first frame needs], SCREEN: [its own files]}
    screens = {'common': common}
    for screen, needs in listing['firstScreens'].items():
        screens[screen] = [page_file(i) for i in needs['pages']] + [sound_files_of[n] for n in needs['sounds']]
    screens['sizes'] = {name: os.path.getsize(os.path.join(out, name))
                        for name in sorted({f for files in screens.values() for f in files})}
    meta = ('<meta name="platewise-first-screens" content="'
            + html.escape(json.dumps(screens, separators=(',', ':')), quote=True) + '">')
    if '<title>' not in index:
        raise ValueError('index.html has no <title> to put the first screens\' sizes before')
    with open(os.path.join(out, 'index.html'), 'w') as f:
        f.write(index.replace('<title>', meta + '\n  <title>', 1))


if __name__ == '__main__':
    try:
        main()
    except (OSError, ValueError, RuntimeError) as e:
        print(f'web_assets: {e}', file=sys.stderr)
        sys.exit(1)
