#!/usr/bin/env python3
"""Prints the link that replays a replay file in the game's page, or a link's replay back.

    python3 scripts/replay-link.py REPLAY [BASE_URL]     BASE_URL#watch=DATA (BASE_URL: index.html)
    python3 scripts/replay-link.py --decode LINK          the replay's text, byte for byte

DATA is the replay's text compressed with raw deflate and written in base64url without padding,
as the page and `platewise --replay LINK` read it. What is deflated is the text's compact form (the
byte 0x01, then its lines, each pointer line "F KIND X Y[ P]" written "DK X Y[ P]" with D its distance
in frames from the previous pointer line, left out when 0, and K the kind's first letter, every other
line with '=' before it, an empty last line left empty); a link that holds the plain text reads too.
"""
import base64
import re
import sys
import zlib

MARKER = '#watch='
MAX_TEXT = 1 << 20
# The compact form of the largest text: every line grows by at most its '='.
MAX_UNPACKED = 2 * MAX_TEXT + 1
MAX_DATA = 2 * MAX_TEXT


COMPACT = b'\x01'
MOST_FRAME = 1000000000
POINTER = re.compile(rb'([1-9][0-9]{0,9}) (down|move|up) ([^ \t\r\n]+ [^ \t\r\n]+(?: [^ \t\r\n]+)?)')
COMPACT_POINTER = re.compile(rb'([0-9]{0,10})([dmu])(.+)')
KINDS = {b'd': b'down', b'm': b'move', b'u': b'up'}


def compact(text):
    lines = text.split(b'\n')
    out, previous = [], 0
    for i, line in enumerate(lines):
        m = POINTER.fullmatch(line)
        if m and previous <= int(m.group(1)) <= MOST_FRAME:
            frame = int(m.group(1))
            out.append((str(frame - previous).encode() if frame != previous else b'') + m.group(2)[:1] + m.group(3))
            previous = frame
        elif line == b'' and i == len(lines) - 1:
            out.append(b'')
        else:
            out.append(b'=' + line)
    return COMPACT + b'\n'.join(out)


def expand(packed):
    lines = packed[1:].split(b'\n')
    out, previous = [], 0
    for i, line in enumerate(lines):
        if line == b'':
            if i != len(lines) - 1:
                raise ValueError(f"the link's replay has an empty line {i + 1} in its compact form")
            out.append(b'')
        elif line[:1] == b'=':
            out.append(line[1:])
        else:
            m = COMPACT_POINTER.fullmatch(line)
            if not m or previous + int(m.group(1) or b'0') > MOST_FRAME:
                raise ValueError(f"the link's replay has a line {i + 1} that its compact form cannot have")
            previous += int(m.group(1) or b'0')
            out.append(str(previous).encode() + b' ' + KINDS[m.group(2)] + b' ' + m.group(3))
    text = b'\n'.join(out)
    if len(text) > MAX_TEXT:
        raise ValueError("the link unpacks to more than 1 MB: it is not a replay")
    return text


def link_data(text):
    # What no reader would take makes no link.
    if len(text) > MAX_TEXT:
        raise ValueError("the replay is larger than 1 MB: no reader takes a link of it")
    packer = zlib.compressobj(9, zlib.DEFLATED, -15, 9)
    packed = packer.compress(compact(text)) + packer.flush()
    data = base64.urlsafe_b64encode(packed).decode('ascii').rstrip('=')
    if len(data) > MAX_DATA:
        raise ValueError("the replay's link would be too long for a reader to take")
    return data


def replay_of_link(link):
    at = link.find(MARKER)
    if at < 0:
        raise ValueError("the link holds no '#watch=' part")
    data = link[at + len(MARKER):].rstrip('=')
    if not data:
        raise ValueError("the link holds no replay after '#watch='")
    bad = re.search(r'[^A-Za-z0-9_-]', data)
    if bad:
        raise ValueError(f'the link is not base64url from {data[bad.start():bad.start() + 24]!r}')
    if len(data) % 4 == 1:
        raise ValueError("the link's data ends in the middle of a byte: it is cut short")
    packed = base64.urlsafe_b64decode(data + '=' * (-len(data) % 4))
    unpacker = zlib.decompressobj(-15)
    try:
        text = unpacker.decompress(packed, MAX_UNPACKED + 1)
    except zlib.error as e:
        raise ValueError(f"the link's data is not a packed replay: {e}")
    # The bound is the replay text's, whichever form was packed.
    if len(text) > (MAX_UNPACKED if text[:1] == COMPACT else MAX_TEXT):
        raise ValueError("the link unpacks to more than 1 MB: it is not a replay")
    if not unpacker.eof:
        raise ValueError("the link's data is cut short: it does not unpack to the end")
    if unpacker.unused_data:
        raise ValueError("the link's data goes on after the packed replay's end")
    return expand(text) if text[:1] == COMPACT else text


def main(argv):
    if len(argv) == 2 and argv[0] == '--decode':
        sys.stdout.buffer.write(replay_of_link(argv[1]))
        return 0
    if len(argv) in (1, 2) and not argv[0].startswith('--'):
        with open(argv[0], 'rb') as f:
            text = f.read()
        base = argv[1] if len(argv) == 2 else 'index.html'
        print(base.split('#')[0] + MARKER + link_data(text))
        return 0
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == '__main__':
    try:
        sys.exit(main(sys.argv[1:]))
    except (OSError, ValueError) as e:
        print(f'replay-link: {e}', file=sys.stderr)
        sys.exit(1)
