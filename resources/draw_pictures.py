#!/usr/bin/env python3
"""Draws Brondel's own pictures and writes them as 24-bit BMP files into resources/pictures/.

Run it again after changing a drawing:  python3 resources/draw_pictures.py
Every picture uses pure black as its mask colour, so outlines are drawn in a near-black ('k').
"""
import math
import os
import struct
import zlib

PALETTE = {
    '.': (0, 0, 0),         # mask
    'k': (16, 16, 16),      # outline
    'K': (72, 72, 72),      # dark grey
    'd': (112, 112, 112),   # mid grey
    'g': (160, 160, 160),   # grey
    'G': (200, 200, 200),   # light grey
    'w': (255, 255, 255),
    'b': (0, 0, 128),       # navy
    'B': (48, 96, 200),     # blue
    'c': (150, 200, 240),   # light blue
    'r': (220, 0, 0),       # red
    'R': (255, 120, 110),   # light red
    'o': (128, 128, 0),     # olive
    'l': (176, 176, 64),    # light olive
    'O': (255, 128, 0),     # orange
    'P': (255, 184, 96),    # light orange
    'n': (128, 72, 16),     # brown
    't': (208, 160, 96),    # tan
    'Y': (248, 208, 48),    # folder yellow
    'y': (255, 240, 150),   # light yellow
    'e': (0, 140, 0),       # green
}


def rows_of(text):
    rows = [r.strip() for r in text.strip('\n').split('\n')]
    return [r for r in rows if r]


def check(name, rows, width, height):
    if len(rows) != height or any(len(r) != width for r in rows):
        sizes = [len(r) for r in rows]
        raise SystemExit(f'{name}: expected {width}x{height}, got {len(rows)} rows of {sizes}')
    for r in rows:
        for ch in r:
            if ch not in PALETTE:
                raise SystemExit(f'{name}: unknown colour {ch!r}')


def write_bmp(path, rows):
    height = len(rows)
    width = len(rows[0])
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # BMP rows go bottom-up
        line = bytearray()
        for ch in row:
            r, g, b = PALETTE[ch]
            line += bytes((b, g, r))
        line += b'\0' * (stride - len(line))
        pixels += line
    header = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(pixels), 0, 0, 14 + 40)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + pixels)


def write_png(path, rows):
    """The same picture as an RGBA PNG, black (the mask colour) transparent: the desktop's icon."""
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for ch in row:
            r, g, b = PALETTE[ch]
            raw += bytes((r, g, b, 0 if (r, g, b) == (0, 0, 0) else 255))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    ihdr = struct.pack('>IIBBBBB', len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) +
                chunk(b'IEND', b''))


# --- tree pictures, 15 x 12 ------------------------------------------------------------------------------------

def bar(fill, light):
    return [
        'kkkkkkkkkkkkkkk',
        'k' + light * 13 + 'k',
        'k' + fill * 13 + 'k',
        'k' + fill * 13 + 'k',
        'kkkkkkkkkkkkkkk',
        '...............',
    ]


def crosses(count):
    # Crosses of 3 x 3 with one pixel between them, centred.
    starts = {4: [0, 4, 8, 12], 3: [2, 6, 10], 2: [4, 8], 1: [6]}[count]
    out = []
    for pattern in ('k.k', '.k.', 'k.k'):
        row = ['.'] * 15
        for s in starts:
            for i, ch in enumerate(pattern):
                row[s + i] = ch
        out.append(''.join(row))
    return out


def strokes(count):
    xs = {3: [3, 7, 11], 2: [5, 9]}[count]
    row = ''.join('k' if x in xs else '.' for x in range(15))
    return [row, row, row]


def echelon(symbol, fill='g', light='G'):
    return ['.' * 15, '.' * 15] + symbol + ['.' * 15] + bar(fill, light)


STAR = rows_of('''
...............
.......k.......
......kkk......
......kkk......
.kkkkkkkkkkkkk.
..kkkkkkkkkkk..
....kkkkkkk....
....kkkkkkk....
...kkkk.kkkk...
...kkk...kkk...
..kk.......kk..
...............
''')

ANCHOR = rows_of('''
......bbb......
......b.b......
......bbb......
....bbbbbbb....
.......b.......
.......b.......
.b.....b.....b.
bbb....b....bbb
.b.....b.....b.
..b....b....b..
...bb..b..bb...
.....bbbbb.....
''')


def half_circle():
    out = []
    cx, cy, r = 7.0, 5.5, 5.6
    for y in range(12):
        row = ''
        for x in range(15):
            d = math.hypot(x - cx, y - cy)
            if d > r:
                row += '.'
            elif d > r - 1.2:
                row += 'k'
            elif x < cx:
                row += 'k'
            elif x == cx:
                row += 'k'
            else:
                row += 'w'
        out.append(row)
    return out


TREE = [
    echelon(crosses(4)),
    echelon(crosses(4)),
    echelon(crosses(3)),
    echelon(crosses(2)),
    echelon(crosses(1)),
    echelon(strokes(3)),
    STAR,
    echelon(strokes(2)),
    half_circle(),
    ANCHOR,
    echelon(strokes(2), 'o', 'l'),
    echelon(strokes(2), 'O', 'P'),
    echelon(strokes(2), 'r', 'R'),
]

# --- tool button faces, 15 x 15, in button order ---------------------------------------------------------------

TOOLS = [
    ('new', '''
...............
..kkkkkkkk.....
..kwwwwwwkk....
..kwwwwwwkwk...
..kwwwwwwkkkk..
..kwwwwwwwwwk..
..kwwwwwwwwwk..
..kwwwwwwwwwk..
..kwwwwwwwwwk..
..kwwwwwwwwwk..
..kwwwwwwwwwk..
..kwwwwwwwwwk..
..kwwwwwwwwwk..
..kkkkkkkkkkk..
...............
'''),
    ('newex', '''
kkkkkkkk.......
kwwwwwwkk......
kwwwwwwkwk.....
kwwwwwwkkkk....
kwwwwwwwwwk....
kwwwwwwwwwk....
kwwwwwwwwwk....
kwwwwwwkkkkk...
kwwwwwwkwwwkk..
kwwwwwwkwwwkwk.
kwwwwwwkwwwkkkk
kwwwwwwkwwwwwwk
kkkkkkkkwwwwwwk
.......kwwwwwwk
.......kkkkkkkk
'''),
    ('load', '''
...............
...............
.kkkk..........
kYYYYk.........
kYyyyYkkkkkk...
kYyYYYYYYYYk...
kYyYkkkkkkkkkkk
kYYkyyyyyyyyyyk
kYYkyYYYYYYYYk.
kYkyYYYYYYYYYk.
kYkyYYYYYYYYk..
kkyYYYYYYYYYk..
kkYYYYYYYYYk...
kkkkkkkkkkkk...
...............
'''),
    ('save', '''
...............
.kkkkkkkkkkkkk.
.kbbGGGGGGGbbk.
.kbbGGGGkKGbbk.
.kbbGGGGkKGbbk.
.kbbGGGGGGGbbk.
.kbbbbbbbbbbbk.
.kbbbbbbbbbbbk.
.kbwwwwwwwwwbk.
.kbwKKKKKKKwbk.
.kbwwwwwwwwwbk.
.kbwKKKKKKKwbk.
.kbwwwwwwwwwbk.
.kkkkkkkkkkkkk.
...............
'''),
    ('wks', '''
...............
..kkkkkkkkkkk..
..kwwwwwwwwwk..
..kwwwewwwwwk..
..kewewKKKKwk..
..kwewwwwwwwk..
..kwwwwwwwwwk..
..kwwwewwwwwk..
..kewewKKKKwk..
..kwewwwwwwwk..
..kwwwwwwwwwk..
..kwwwewwwwwk..
..kewewKKKKwk..
..kwewwwwwwwk..
..kkkkkkkkkkk..
'''),
    ('find', '''
...............
..kkk.....kkk..
..kKk.....kKk..
.kkKkk...kkKkk.
.kKKKk...kKKKk.
.kKKKkkkkkKKKk.
kkKKKkKKKkKKKkk
kKKKKkKgKkKKKKk
kKKKKkkkkkKKKKk
kKKKKk...kKKKKk
kKccKk...kKccKk
kKcwKk...kKcwKk
kKccKk...kKccKk
kkkkkk...kkkkkk
...............
'''),
    ('deploy', '''
kkkkkkkkkk.....
kbbGGGGGbk.....
kbbGGkKGbk.....
kbbGGGGGbk.....
kbbbbbbbbk.....
kbbkkkkkkkkk...
kbwkwwwwwwkwk..
kbwkwKKKKwkkkk.
kbwkwwwwwwwwwk.
kkkkwKKKKKKKwk.
....kwwwwwwwwk.
....kwKKKKKKwk.
....kwwwwwwwwk.
....kkkkkkkkkk.
...............
'''),
    ('edit', '''
.............kk
..k.k.k.k...kRk
.kkkkkkkkk.kYk.
.kwwwwwwwkkYk..
.kwKKKKKwkYk...
.kwwwwwwkYk....
.kwKKKKkYkk....
.kwwwwwkkkk....
.kwKKKKkwwk....
.kwwwwwwwwk....
.kwKKKKKKwk....
.kwwwwwwwwk....
.kwKKKKKKwk....
.kwwwwwwwwk....
.kkkkkkkkkk....
'''),
    ('delete', '''
.....kkkkk.....
..kkkkkkkkkkk..
..kGGGGGGGGGk..
..kkkkkkkkkkk..
...kGwGdGwGk...
...kGwGdGwGk...
...kGwGdGwGk...
...kGwGdGwGk...
...kGwGdGwGk...
...kGwGdGwGk...
...kGwGdGwGk...
...kGwGdGwGk...
...kGwGdGwGk...
...kkkkkkkkk...
...............
'''),
    ('copy', '''
kkkkkkkk.......
kwwwwwwkk......
kwKKKKwkwk.....
kwwwwwwkkkk....
kwKKKKKKKwk....
kwwwwkkkkkkkk..
kwKKKkwwwwwkwk.
kwwwwkwKKKwkkkk
kwKKKkwwwwwwwwk
kwwwwkwKKKKKKwk
kkkkkkwwwwwwwwk
.....kwKKKKKKwk
.....kwwwwwwwwk
.....kkkkkkkkkk
...............
'''),
    ('cut', '''
...k.....k.....
...kk...kk.....
....k...k......
....kk.kk......
.....kkk.......
......k........
.....kkk.......
....bb.bb......
...bb...bb.....
.bbbb...bbbb...
bb..bb.bb..bb..
b....b.b....b..
bb..bb.bb..bb..
.bbbb...bbbb...
...............
'''),
    ('paste', '''
.....kkkk......
.kkkkGddGkkkk..
.knnkkkkkknnk..
.knwwwwwwwwnk..
.knwwwrrwwwnk..
.knwwwrrwwwnk..
.knwwwrrwwwnk..
.knwwwrrwwwnk..
.knwrrrrrrwnk..
.knwwrrrrwwnk..
.knwwwrrwwwnk..
.knwwwwwwwwnk..
.knnnnnnnnnnk..
.kkkkkkkkkkkk..
...............
'''),
    ('pastechild', '''
.....kkkk......
.kkkkGddGkkkk..
.knnkkkkkknnk..
.knwwwwwwwwnk..
.knwwwwwwwwnk..
.knwwwwwrwwnk..
.knwwwwwrrwnk..
.knrrrrrrrrnk..
.knrrrrrrrrnk..
.knwwwwwrrwnk..
.knwwwwwrwwnk..
.knwwwwwwwwnk..
.knnnnnnnnnnk..
.kkkkkkkkkkkk..
...............
'''),
]

# --- program icon, 32 x 32: a swallow-tailed standard with a white star on a staff ---------------------------


def inside_star(x, y, cx, cy, outer, inner):
    # Point-in-polygon test against a five-pointed star with one point up.
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rad = outer if i % 2 == 0 else inner
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    inside = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def icon():
    size = 32
    px = [['.'] * size for _ in range(size)]

    def put(x, y, ch):
        if 0 <= x < size and 0 <= y < size:
            px[y][x] = ch

    # staff with a gilded tip
    for y in range(3, 31):
        put(3, y, 'n')
        put(4, y, 't')
        put(2, y, 'k')
        put(5, y, 'k')
    for x, y in ((3, 0), (4, 0), (2, 1), (3, 1), (4, 1), (5, 1), (3, 2), (4, 2)):
        put(x, y, 'Y')
    # flag: blue over red, swallow tail on the fly side
    x0, x1, y0, y1 = 6, 30, 4, 21
    mid = (y0 + y1) / 2
    for y in range(y0, y1 + 1):
        notch = x1 - int(round(8 * (1 - abs(y - mid) / (mid - y0))))
        for x in range(x0, notch + 1):
            edge = y in (y0, y1) or x == notch
            put(x, y, 'k' if edge else ('B' if y < mid else 'r'))
    for y in range(y0 + 1, y1):
        for x in range(x0, x1):
            if inside_star(x + 0.5, y + 0.5, 15.5, mid + 0.5, 7.0, 2.8):
                put(x, y, 'w')
    # ground
    for x in range(0, 12):
        put(x, 30, 'e')
        put(x, 31, 'e')
    return [''.join(r) for r in px]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, 'pictures')
    os.makedirs(out, exist_ok=True)
    for i, rows in enumerate(TREE):
        check(f'tree{i}', rows, 15, 12)
        write_bmp(os.path.join(out, f'tree{i:02d}.bmp'), rows)
    for i, (name, text) in enumerate(TOOLS):
        rows = rows_of(text)
        check(name, rows, 15, 15)
        write_bmp(os.path.join(out, f'tool{i:02d}_{name}.bmp'), rows)
    rows = icon()
    check('icon', rows, 32, 32)
    write_bmp(os.path.join(out, 'brondel.bmp'), rows)
    write_png(os.path.join(here, 'brondel.png'), rows)


if __name__ == '__main__':
    main()
