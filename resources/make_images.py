#!/usr/bin/env python3
"""Draws the tool, menu and window images as XPM files (images/*.xpm).

Run it again after changing a picture; the XPM files are kept in the repository.
"""
import math
import os

PALETTE = {
    '.': 'None', 'k': '#000000', 'w': '#FFFFFF', 'g': '#808080', 'l': '#C0C0C0', 'd': '#404040',
    'r': '#D01010', 'R': '#FF6060', 'b': '#1F4FBF', 'B': '#7FA7FF', 'y': '#F0C000', 'Y': '#FFF0A0',
    'o': '#C07020', 'O': '#8B4513', 'n': '#2E8B2E', 'N': '#80D080', 'p': '#F4E4C0', 'c': '#40A0C0',
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [['.'] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.set(x, y0, c)
            self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c)
            self.set(x1, y, c)

    def box(self, x0, y0, x1, y1, fillc, edge='k'):
        self.fill(x0, y0, x1, y1, fillc)
        self.frame(x0, y0, x1, y1, edge)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.set(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    def disc(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def ring(self, cx, cy, r, c, a0=0, a1=360):
        for i in range(0, 720):
            a = math.radians(a0 + (a1 - a0) * i / 719)
            self.set(round(cx + r * math.cos(a)), round(cy - r * math.sin(a)), c)

    def pattern(self, x0, y0, rows, colours=None):
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch != ' ':
                    self.set(x0 + dx, y0 + dy, colours.get(ch, ch) if colours else ch)

    def xpm(self, name):
        used = sorted({c for row in self.px for c in row})
        lines = ['/* XPM */', 'static const char* const %s[] = {' % name,
                 '"%d %d %d 1",' % (self.w, self.h, len(used))]
        lines += ['"%s c %s",' % (c, PALETTE[c]) for c in used]
        lines += ['"%s"%s' % (''.join(row), ',' if i < self.h - 1 else '') for i, row in enumerate(self.px)]
        lines.append('};')
        return '\n'.join(lines) + '\n'


# Small parts ---------------------------------------------------------------------------

def page(c, x0=2, y0=0, x1=12, y1=15):
    c.box(x0, y0, x1, y1, 'w')
    # folded corner
    for i in range(4):
        c.line(x1 - 3 + i, y0, x1, y0 + 3 - i, '.')
    c.line(x1 - 3, y0, x1 - 3, y0 + 3, 'k')
    c.line(x1 - 3, y0 + 3, x1, y0 + 3, 'k')
    c.line(x1 - 3, y0, x1, y0 + 3, 'k')
    c.set(x1 - 2, y0 + 2, 'l')


def note(c, x, y, colour='k'):
    """An eighth note whose head's left edge is at (x, y)."""
    c.fill(x, y, x + 2, y + 1, colour)
    c.set(x + 1, y - 1, colour)
    c.set(x + 2, y - 1, colour)
    c.line(x + 3, y + 1, x + 3, y - 6, colour)
    c.line(x + 4, y - 5, x + 5, y - 4, colour)
    c.set(x + 4, y - 6, colour)


def folder(c):
    c.box(0, 4, 13, 14, 'y', 'o')
    c.box(0, 3, 5, 5, 'y', 'o')
    c.fill(1, 6, 12, 13, 'Y')
    c.line(1, 6, 12, 6, 'y')


def tab_lines(c, x0, y0, x1, count=4, gap=2, colour='g'):
    for i in range(count):
        c.line(x0, y0 + i * gap, x1, y0 + i * gap, colour)


def arrow_up(c, x, y, colour):
    c.line(x, y, x, y + 5, colour)
    c.line(x - 2, y + 2, x, y, colour)
    c.line(x + 2, y + 2, x, y, colour)


def arrow_down(c, x, y, colour):
    c.line(x, y, x, y - 5, colour)
    c.line(x - 2, y - 2, x, y, colour)
    c.line(x + 2, y - 2, x, y, colour)


# The pictures --------------------------------------------------------------------------

def img_new():
    c = Canvas(16, 16)
    page(c)
    c.pattern(10, 9, ['  y  ', ' yYy ', 'yYYYy', ' yYy ', '  y  '])
    return c


def img_open_midi():
    c = Canvas(16, 16)
    folder(c)
    c.disc(12, 12, 0, 'k')
    note(c, 9, 12, 'b')
    return c


def img_quick_open():
    c = Canvas(16, 16)
    folder(c)
    c.pattern(8, 1, ['    rr', '   rr ', '  rr  ', ' rrrr ', '   rr ', '  rr  ', ' rr   ', 'rr    ', 'r     '])
    return c


def img_load():
    c = Canvas(16, 16)
    folder(c)
    c.box(5, 0, 15, 9, 'w')
    tab_lines(c, 6, 2, 14, 4, 2)
    c.pattern(8, 3, ['3'], {'3': 'b'})
    c.set(11, 5, 'b')
    c.set(13, 1, 'b')
    return c


def img_save():
    c = Canvas(16, 16)
    c.box(1, 1, 14, 14, 'b', 'k')
    c.box(4, 1, 11, 6, 'l', 'k')
    c.fill(9, 2, 10, 5, 'd')
    c.box(3, 9, 12, 14, 'w', 'k')
    c.line(5, 11, 10, 11, 'g')
    c.line(5, 13, 10, 13, 'g')
    return c


def img_print():
    c = Canvas(16, 16)
    c.box(4, 0, 11, 6, 'w')
    c.line(5, 2, 10, 2, 'g')
    c.line(5, 4, 10, 4, 'g')
    c.box(0, 6, 15, 12, 'l', 'k')
    c.fill(1, 7, 14, 8, 'w')
    c.set(13, 10, 'n')
    c.box(3, 11, 12, 15, 'w')
    c.line(5, 13, 10, 13, 'g')
    return c


def img_close():
    c = Canvas(16, 16)
    page(c, 1, 0, 11, 15)
    for d in (0, 1):
        c.line(7 + d, 8, 14 + d - 1, 15, 'r')
        c.line(14 - d, 8, 7 + 1 - d, 15, 'r')
    return c


def img_recalc():
    c = Canvas(16, 16)
    for r in (5, 6):
        c.ring(8, 8, r, 'n', 30, 170)
        c.ring(8, 8, r, 'b', 210, 350)
    c.pattern(11, 0, ['nnnn', ' nnn', '  nn', '   n'])
    c.pattern(1, 12, ['b   ', 'bb  ', 'bbb ', 'bbbb'])
    return c


def img_isolate():
    c = Canvas(16, 17)
    c.box(0, 1, 15, 15, 'w', 'g')
    tab_lines(c, 1, 4, 14, 5, 2, 'g')
    c.fill(5, 2, 10, 14, 'Y')
    tab_lines(c, 5, 4, 10, 5, 2, 'd')
    c.line(4, 0, 4, 16, 'r')
    c.line(11, 0, 11, 16, 'r')
    c.line(4, 0, 6, 0, 'r')
    c.line(4, 16, 6, 16, 'r')
    c.line(9, 0, 11, 0, 'r')
    c.line(9, 16, 11, 16, 'r')
    return c


def img_split():
    c = Canvas(16, 17)
    c.box(0, 2, 6, 16, 'w')
    c.box(9, 0, 15, 14, 'w')
    tab_lines(c, 1, 6, 5, 4, 2)
    tab_lines(c, 10, 4, 14, 4, 2)
    for y in range(0, 17, 2):
        c.set(7, y, 'r')
        c.set(8, y + 1, 'r')
    return c


def guitar(c, ox=0, oy=0):
    # body (lower left), neck to the upper right
    c.disc(ox + 5, oy + 12, 4.3, 'o')
    c.disc(ox + 8, oy + 9, 3.2, 'o')
    c.disc(ox + 5, oy + 12, 1.3, 'k')
    c.line(ox + 8, oy + 9, ox + 15, oy + 2, 'O')
    c.line(ox + 9, oy + 9, ox + 16, oy + 2, 'O')
    c.fill(ox + 15, oy + 0, ox + 17, oy + 2, 'd')
    c.line(ox + 2, oy + 15, ox + 4, oy + 13, 'd')


def img_change_instrument():
    c = Canvas(18, 18)
    guitar(c)
    c.pattern(0, 0, ['n  ', 'nn ', 'nnn', 'nn ', 'n  '])
    return c


def img_transpose():
    c = Canvas(16, 16)
    note(c, 1, 13, 'k')
    arrow_up(c, 10, 0, 'n')
    arrow_down(c, 13, 15, 'r')
    return c


def img_analyzer():
    c = Canvas(16, 16)
    c.disc(6, 6, 5, 'k')
    c.disc(6, 6, 4, 'B')
    c.fill(4, 3, 5, 4, 'w')
    for d in range(4):
        c.fill(10 + d, 10 + d, 11 + d, 11 + d, 'O')
    c.fill(14, 14, 15, 15, 'O')
    return c


def img_score_properties():
    c = Canvas(16, 17)
    page(c, 1, 0, 12, 16)
    tab_lines(c, 3, 4, 8, 3, 2)
    c.disc(11, 12, 4.3, 'b')
    c.fill(11, 9, 11, 9, 'w')
    c.fill(11, 11, 11, 14, 'w')
    return c


def img_lyrics():
    c = Canvas(16, 18)
    page(c, 0, 0, 12, 17)
    for y in (4, 7, 10, 13):
        c.line(2, y, 9, y, 'g')
    c.line(2, 15, 6, 15, 'g')
    note(c, 9, 15, 'b')
    return c


def img_out_of_range():
    c = Canvas(16, 18)
    tab_lines(c, 0, 7, 9, 5, 2, 'g')
    c.line(3, 4, 8, 4, 'g')
    c.line(3, 2, 8, 2, 'g')
    note(c, 3, 1 + 6, 'r')
    c.fill(4, 1, 6, 2, 'r')
    c.line(7, 2, 7, -4, 'r')
    c.fill(12, 1, 14, 11, 'r')
    c.fill(12, 14, 14, 16, 'r')
    return c


def img_preferences():
    c = Canvas(18, 18)
    c.fill(0, 3, 17, 14, 'O')
    for y in (4, 6, 8, 10, 12, 14):
        c.line(0, y - 0, 17, y - 0, 'l')
    for x in (4, 9, 13, 16):
        c.line(x, 3, x, 14, 'w')
    c.disc(11, 8.5, 2.2, 'r')
    c.line(0, 16, 17, 16, 'k')
    arrow_up(c, 11, 16, 'k')
    c.set(11, 17, 'k')
    return c


def img_english():
    c = Canvas(18, 18)
    c.box(0, 3, 17, 14, 'b', 'k')
    for d in (-1, 0, 1):
        c.line(1, 4 + d, 16, 13 + d, 'w')
        c.line(1, 13 + d, 16, 4 + d, 'w')
    c.line(1, 4, 16, 13, 'r')
    c.line(1, 13, 16, 4, 'r')
    c.fill(7, 4, 10, 13, 'w')
    c.fill(1, 7, 16, 10, 'w')
    c.fill(8, 4, 9, 13, 'r')
    c.fill(1, 8, 16, 9, 'r')
    return c


def img_french():
    c = Canvas(18, 18)
    c.fill(1, 4, 6, 13, 'b')
    c.fill(6, 4, 11, 13, 'w')
    c.fill(12, 4, 16, 13, 'r')
    c.frame(0, 3, 17, 14, 'k')
    return c


def img_deutsch():
    c = Canvas(18, 18)
    c.fill(1, 4, 16, 6, 'k')
    c.fill(1, 7, 16, 10, 'r')
    c.fill(1, 11, 16, 13, 'y')
    c.frame(0, 3, 17, 14, 'k')
    return c


def img_icon():
    c = Canvas(32, 32)
    c.disc(15.5, 15.5, 15.2, 'b')
    c.disc(15.5, 15.5, 13.5, 'w')
    for y in (9, 12, 15, 18, 21, 24):
        c.line(4, y, 27, y, 'l')
    # a guitar across the disc
    c.disc(10, 21, 6, 'o')
    c.disc(14, 17, 4.5, 'o')
    c.disc(10, 21, 2, 'k')
    for d in (0, 1):
        c.line(14 + d, 17, 25 + d, 6, 'O')
    c.fill(24, 3, 28, 7, 'd')
    c.line(6, 25, 9, 22, 'd')
    return c


IMAGES = [
    ('LumbrelFrm_ID_MNU_NEW_1167_XPM', img_new),
    ('LumbrelFrm_ID_MNU_OPENMIDIFILE____1207_XPM', img_open_midi),
    ('LumbrelFrm_ID_MNU_OPENMIDIFILE____1005_XPM', img_quick_open),
    ('LumbrelFrm_ID_MNU_LOADTABLATURE____1050_XPM', img_load),
    ('LumbrelFrm_ID_MNU_SAVETABLATURE____1046_XPM', img_save),
    ('LumbrelFrm_ID_MNU_PRINT_1163_XPM', img_print),
    ('LumbrelFrm_ID_MNU_CLOSE_1171_XPM', img_close),
    ('LumbrelFrm_ID_MNU_RE_OPENTRACK_1058_XPM', img_recalc),
    ('LumbrelFrm_ID_MNU_ISOLATEPARTOFTHETABLATURE____1201_XPM', img_isolate),
    ('LumbrelFrm_ID_MNU_SPLITTABLATURE____1205_XPM', img_split),
    ('LumbrelFrm_ID_MNU_CHANGEINSTRUMENT____1209_XPM', img_change_instrument),
    ('LumbrelFrm_ID_MNU_TRANSPOSE_1189_XPM', img_transpose),
    ('LumbrelFrm_ID_MNU_ANALYSEMIDI____1043_XPM', img_analyzer),
    ('LumbrelFrm_ID_MNU_SCOREPROPERTIES____1067_XPM', img_score_properties),
    ('LumbrelFrm_ID_MNU_LYRICS____1180_XPM', img_lyrics),
    ('LumbrelFrm_ID_MNU_OUT_OF_RANGENOTES_1176_XPM', img_out_of_range),
    ('LumbrelFrm_ID_MNU_PREFERENCES____1031_XPM', img_preferences),
    ('LumbrelFrm_ID_MNU_ENGLISH_1217_XPM', img_english),
    ('LumbrelFrm_ID_MNU_FRENCH_1218_XPM', img_french),
    ('LumbrelFrm_ID_MNU_DEUTSCH_1221_XPM', img_deutsch),
    ('Self_LumbrelFrm_XPM', img_icon),
]

if __name__ == '__main__':
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'images')
    os.makedirs(here, exist_ok=True)
    for name, draw in IMAGES:
        with open(os.path.join(here, name + '.xpm'), 'w') as f:
            f.write(draw().xpm(name))
