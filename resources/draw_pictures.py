#!/usr/bin/env python3
"""Draws Brondel's own pictures and writes them as 24-bit BMP files into resources/pictures/, and the sample
game's six bitmap strips (unit pictures, leader faces, infantry, cavalry, artillery and ship icons) into samples/.

Run it again after changing a drawing:  python3 resources/draw_pictures.py
Every picture uses pure black as its mask colour, so outlines are drawn in a near-black ('k').
"""
import math
import os
import struct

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
    's': (240, 196, 150),   # skin
    'E': (120, 184, 96),    # grass
    'C': (200, 224, 248),   # sky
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


# --- the sample game's bitmap strips ----------------------------------------------------------------------------
# Each strip is a grid of equal pictures numbered row by row from the top left, in the sizes the sample
# catalogue's picture ranges give (units 64 x 48, faces 48 x 56, unit icons 24 x 24, ship icons 32 x 24).

class Canvas:
    def __init__(self, width, height, ch='.'):
        self.w, self.h = width, height
        self.px = [[ch] * width for _ in range(height)]

    def put(self, x, y, ch):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = ch

    def rect(self, x0, y0, x1, y1, ch):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, ch)

    def frame(self, x0, y0, x1, y1, ch):
        for x in range(x0, x1 + 1):
            self.put(x, y0, ch)
            self.put(x, y1, ch)
        for y in range(y0, y1 + 1):
            self.put(x0, y, ch)
            self.put(x1, y, ch)

    def ellipse(self, cx, cy, rx, ry, ch):
        for y in range(self.h):
            for x in range(self.w):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.put(x, y, ch)

    def line(self, x0, y0, x1, y1, ch):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.put(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), ch)

    def paste(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                self.put(ox + x, oy + y, other.px[y][x])

    def rows(self):
        return [''.join(r) for r in self.px]


def strip(pictures, columns):
    w, h = pictures[0].w, pictures[0].h
    rows = (len(pictures) + columns - 1) // columns
    sheet = Canvas(w * columns, h * rows, 'k')
    for i, pic in enumerate(pictures):
        sheet.paste(pic, (i % columns) * w, (i // columns) * h)
    return sheet.rows()


def soldier(c, x, coat, trim):
    c.ellipse(x, 14, 3, 3, 's')
    c.rect(x - 3, 9, x + 3, 11, 'k')        # shako
    c.rect(x - 4, 18, x + 4, 30, coat)
    c.rect(x - 4, 24, x + 4, 25, trim)      # belt
    c.rect(x - 4, 31, x - 1, 40, 'b')
    c.rect(x + 1, 31, x + 4, 40, 'b')
    c.line(x + 6, 6, x + 6, 38, 'n')        # musket
    c.put(x + 6, 5, 'G')


def unit_picture(kind):
    c = Canvas(64, 48, 'C')
    c.rect(0, 36, 63, 47, 'E')
    if kind in (0, 1):                       # line infantry, light infantry
        coat, trim = ('r', 'w') if kind == 0 else ('e', 'k')
        for x in (14, 32, 50):
            soldier(c, x, coat, trim)
    elif kind in (2, 3):                     # dragoons, lancers
        c.ellipse(30, 30, 14, 7, 'n')
        c.ellipse(46, 22, 5, 4, 'n')
        for x in (20, 24, 36, 40):
            c.rect(x, 34, x + 1, 44, 'n')
        c.rect(26, 14, 32, 24, 'B' if kind == 2 else 'O')
        c.ellipse(29, 10, 3, 3, 's')
        if kind == 3:
            c.line(12, 4, 44, 26, 'K')
    elif kind in (4, 5):                     # field and horse batteries
        c.rect(16, 24, 50, 28, 'K' if kind == 4 else 'd')
        c.ellipse(24, 32, 7, 7, 'n')
        c.ellipse(24, 32, 3, 3, 't')
        c.line(30, 34, 56, 40, 'n')
    elif kind == 6:                          # supply wagon
        c.rect(12, 18, 48, 32, 't')
        c.ellipse(30, 18, 18, 8, 'w')
        c.ellipse(20, 36, 5, 5, 'K')
        c.ellipse(42, 36, 5, 5, 'K')
    else:                                    # a ship
        c.rect(0, 34, 63, 47, 'B')
        for y in range(28, 36):
            c.rect(8 + (y - 28), y, 56 - (y - 28), y, 'n')
        c.rect(31, 4, 32, 28, 'n')
        c.rect(20, 8, 43, 22, 'w')
    c.frame(0, 0, 63, 47, 'k')
    return c


def face(i):
    coats = 'rBeObn'
    hair = 'kntKdY'
    c = Canvas(48, 56, 'G' if i % 2 else 'y')
    c.rect(6, 40, 41, 55, coats[i % len(coats)])
    c.rect(20, 40, 27, 55, 'w')              # shirt
    c.rect(8, 40, 13, 43, 'Y')               # epaulettes
    c.rect(34, 40, 39, 43, 'Y')
    c.ellipse(24, 26, 11, 14, 's')
    c.ellipse(24, 14, 12, 6, hair[(i // 2) % len(hair)])
    if i % 3 == 0:                           # a bicorne
        c.ellipse(24, 8, 18, 5, 'k')
    c.rect(18, 24, 20, 26, 'k')              # eyes
    c.rect(28, 24, 30, 26, 'k')
    c.rect(20, 33, 28, 34, 'R' if i % 4 else 'n')
    c.frame(0, 0, 47, 55, 'k')
    return c


def unit_icon(symbol, side):
    c = Canvas(24, 24, 'w')
    fill = 'c' if side == 0 else 'R'
    c.rect(2, 5, 21, 18, fill)
    c.frame(2, 5, 21, 18, 'k')
    if symbol == 'infantry':
        c.line(2, 5, 21, 18, 'k')
        c.line(2, 18, 21, 5, 'k')
    elif symbol == 'cavalry':
        c.line(2, 18, 21, 5, 'k')
    else:
        c.ellipse(11.5, 11.5, 3, 3, 'k')
    return c


def ship_icon(i):
    c = Canvas(32, 24, 'c')
    c.rect(0, 17, 31, 23, 'B')
    for y in range(13, 18):
        c.rect(3 + (y - 13), y, 28 - (y - 13), y, 'n' if i % 2 == 0 else 'K')
    for m in range(1 + i % 3):
        x = 10 + m * 6
        c.rect(x, 3, x, 13, 'n')
        c.rect(x - 2, 4, x + 2, 10, 'w')
    return c


def samples(folder):
    icons = lambda symbol: [unit_icon(symbol, 0)] + [unit_icon(symbol, k % 2) for k in range(7)]
    sheets = {
        'units.bmp': strip([unit_picture(k) for k in range(8)], 4),
        'faces.bmp': strip([face(k) for k in range(16)], 8),
        # number 0 is the second icon: the sample catalogue's first icon value is 1
        'infantry.bmp': strip(icons('infantry'), 8),
        'cavalry.bmp': strip(icons('cavalry'), 8),
        'artillery.bmp': strip(icons('artillery'), 8),
        'ships.bmp': strip([ship_icon(k) for k in range(6)], 6),
    }
    for name, rows in sheets.items():
        check(name, rows, len(rows[0]), len(rows))
        write_bmp(os.path.join(folder, name), rows)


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
    samples(os.path.join(os.path.dirname(here), 'samples'))


if __name__ == '__main__':
    main()
