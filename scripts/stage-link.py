#!/usr/bin/env python3
"""Prints the link that plays a board in the game's page, or a link's board back.

    python3 scripts/stage-link.py BOARD_FILE [--moves N] [BASE_URL]   BASE_URL#stage=DATA (BASE_URL: index.html)
    python3 scripts/stage-link.py --decode LINK                        the board file, as `platewise
                                                                       --stage-of-day` writes one

BOARD_FILE is a board in the text form of `platewise --solve-board` ("moves N", then eight rows of six
cells such as Sy or WL; `#` starts a comment). --moves overrides its moves, so that a link whose board
is not what its moves say can be made on purpose (the game refuses it).

DATA is what the game's one link reader (game/stage_link.cpp) takes, mirrored here: 52 base64url
characters, one 6-bit symbol each: the moves (1 ... 5), the 48 cells (6 x kind + plate for the kinds
S R B P C M on the plates y g r b n a, 36 a stone, 37 an empty cell), then the checksum, the sum of
(position + 1) x symbol over the first 49 symbols modulo 262139, in three symbols.

Exit codes: 0 done, 2 bad input (a board file or link that does not read, with a message naming
what is wrong).
"""
import sys

MARKER = '#stage='
ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_'
KINDS = 'SRBPCM'
PLATES = 'ygrbna'
CELLS = 48
SYMBOLS = 1 + CELLS + 3
MODULUS = 262139
STONE, EMPTY = 36, 37
MAX_LINK_TEXT = 2048


class BadInput(Exception):
    pass


def cell_symbol(name):
    if name == 'WL':
        return STONE
    if name == 'OO':
        return EMPTY
    if len(name) == 2 and name[0] in KINDS and name[1] in PLATES:
        return 6 * KINDS.index(name[0]) + PLATES.index(name[1])
    return -1


def cell_name(symbol):
    if symbol == STONE:
        return 'WL'
    if symbol == EMPTY:
        return 'OO'
    return KINDS[symbol // 6] + PLATES[symbol % 6]


def checksum(symbols):
    return sum((i + 1) * s for i, s in enumerate(symbols[:1 + CELLS])) % MODULUS


def read_board(text, name):
    moves, cells = None, []
    for number, line in enumerate(text.split('\n'), 1):
        words = line.split('#', 1)[0].split()
        if not words:
            continue
        if words[0] == 'moves':
            if moves is not None or cells or len(words) != 2 or not words[1].isdigit():
                raise BadInput(f'{name}:{number}: expected "moves N" once, before the rows')
            moves = int(words[1])
            continue
        if len(words) != 6:
            raise BadInput(f'{name}:{number}: a row has 6 cells; this one has {len(words)}')
        for column, word in enumerate(words, 1):
            if cell_symbol(word) < 0:
                raise BadInput(f'{name}:{number}: cell {column}, "{word}", is not one a link carries '
                               '(kind S R B P C M on plate y g r b n a, WL or OO)')
        cells += words
    if len(cells) != CELLS:
        raise BadInput(f'{name}: a board has 8 rows; this one has {len(cells) // 6}')
    return moves, cells


def encode(moves, cells):
    if moves is None or not 1 <= moves <= 5:
        raise BadInput(f'a stage has 1 to 5 moves, not {moves}')
    symbols = [moves] + [cell_symbol(c) for c in cells]
    check = checksum(symbols)
    symbols += [(check >> 12) & 63, (check >> 6) & 63, check & 63]
    return ''.join(ALPHABET[s] for s in symbols)


def decode(link):
    if len(link) > MAX_LINK_TEXT:
        raise BadInput(f'this stage link is too long ({len(link)} characters)')
    data = link.split(MARKER, 1)[1] if MARKER in link else link
    for i, c in enumerate(data):
        if c not in ALPHABET:
            raise BadInput(f'this stage link holds a character that no stage link has (at {i + 1})')
    if len(data) != SYMBOLS:
        raise BadInput(f'this stage link has {len(data)} characters; a stage link has {SYMBOLS}')
    symbols = [ALPHABET.index(c) for c in data]
    if (symbols[-3] << 12 | symbols[-2] << 6 | symbols[-1]) != checksum(symbols):
        raise BadInput('this stage link is mistyped: its check does not match')
    if not 1 <= symbols[0] <= 5:
        raise BadInput(f'this stage link asks for {symbols[0]} moves; a stage has 1 to 5')
    for i, s in enumerate(symbols[1:1 + CELLS]):
        if s > EMPTY:
            raise BadInput(f'this stage link has a cell that no stage holds (row {i // 6}, column {i % 6})')
    rows = [' '.join(cell_name(s) for s in symbols[1 + 6 * r:7 + 6 * r]) for r in range(8)]
    return f'moves {symbols[0]}\n' + ''.join(row + '\n' for row in rows)


def main(args):
    if len(args) == 2 and args[0] == '--decode':
        sys.stdout.write(decode(args[1]))
        return 0
    moves_given, rest = None, []
    i = 0
    while i < len(args):
        if args[i] == '--moves':
            if i + 1 >= len(args) or not args[i + 1].lstrip('-').isdigit():
                raise BadInput('--moves takes a number')
            moves_given = int(args[i + 1])
            i += 2
        else:
            rest.append(args[i])
            i += 1
    if not 1 <= len(rest) <= 2:
        raise BadInput('usage: stage-link.py BOARD_FILE [--moves N] [BASE_URL] | --decode LINK')
    try:
        with open(rest[0], encoding='utf-8') as f:
            text = f.read()
    except OSError as e:
        raise BadInput(f'{rest[0]}: {e.strerror}')
    moves, cells = read_board(text, rest[0])
    base = rest[1] if len(rest) == 2 else 'index.html'
    print(base + MARKER + encode(moves_given if moves_given is not None else moves, cells))
    return 0


if __name__ == '__main__':
    try:
        sys.exit(main(sys.argv[1:]))
    except BadInput as e:
        print(f'stage-link.py: {e}', file=sys.stderr)
        sys.exit(2)
