#!/usr/bin/python3
"""Draws the question pictures of the bundled exercises as BMP files beside
their exercise files. Needs Pillow (Debian: python3-pil).

Every picture is drawn here from simple shapes of our own: flags, coins and
notes, national symbols, road signs and outline maps. Each fits the
215 x 151 pixel picture frame without stretching (200 x 140).

    /usr/bin/python3 tools/make_exercise_pictures.py            # writes the pictures
    /usr/bin/python3 tools/make_exercise_pictures.py --check    # the table matches the
                                                                # exercises' pictures
    /usr/bin/python3 tools/make_exercise_pictures.py --sheet F  # also a contact sheet F
"""
import math
import sys
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent / "data" / "Exercises"

# Fits the 215 x 151 pixel picture frame without stretching.
SIZE = (200, 140)

SS = 4  # the new pictures are drawn 4 times larger, then reduced (smooth edges)

SKY = (205, 230, 250)
TABLE = (232, 236, 228)
WHITE = (255, 255, 255)
BLACK = (25, 25, 25)
INK = (60, 60, 60)
POLE = (120, 120, 120)
SIGN_RED = (200, 16, 46)
SIGN_BLUE = (0, 84, 164)
FLAG_RED = (206, 17, 36)
FLAG_BLUE = (1, 33, 105)
SALTIRE_BLUE = (0, 94, 184)
WALES_GREEN = (0, 150, 64)
LEAF = (60, 140, 60)
LEAF_DARK = (34, 96, 40)

FONT_FILES = [
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
]


def font(size):
    """A bold sans-serif font at size (in picture pixels, before supersampling)."""
    for f in FONT_FILES:
        if Path(f).is_file():
            return ImageFont.truetype(f, int(size * SS))
    return ImageFont.load_default(size * SS)


class Canvas:
    """A 200 x 140 picture, drawn at SS times the size; coordinates are in
    picture pixels (floats allowed)."""

    def __init__(self, bg):
        self.img = Image.new("RGB", (SIZE[0] * SS, SIZE[1] * SS), bg)
        self.d = ImageDraw.Draw(self.img)

    @staticmethod
    def pts(points):
        return [(x * SS, y * SS) for x, y in points]

    def poly(self, points, fill=None, outline=None, width=1.0):
        self.d.polygon(self.pts(points), fill=fill)
        if outline is not None:
            pp = self.pts(points)
            self.d.line(pp + pp[:1], fill=outline, width=max(1, int(width * SS)), joint="curve")

    def rect(self, box, fill=None, outline=None, width=1.0, radius=0):
        x0, y0, x1, y1 = box
        b = [x0 * SS, y0 * SS, x1 * SS, y1 * SS]
        w = max(1, int(width * SS)) if outline is not None else 0
        if radius:
            self.d.rounded_rectangle(b, radius * SS, fill=fill, outline=outline, width=w)
        else:
            self.d.rectangle(b, fill=fill, outline=outline, width=w)

    def ellipse(self, box, fill=None, outline=None, width=1.0):
        x0, y0, x1, y1 = box
        w = max(1, int(width * SS)) if outline is not None else 0
        self.d.ellipse([x0 * SS, y0 * SS, x1 * SS, y1 * SS], fill=fill, outline=outline, width=w)

    def circle(self, cx, cy, r, fill=None, outline=None, width=1.0):
        self.ellipse([cx - r, cy - r, cx + r, cy + r], fill, outline, width)

    def line(self, points, fill, width=1.0):
        self.d.line(self.pts(points), fill=fill, width=max(1, int(width * SS)), joint="curve")

    def arc(self, box, start, end, fill, width=1.0):
        x0, y0, x1, y1 = box
        self.d.arc([x0 * SS, y0 * SS, x1 * SS, y1 * SS], start, end, fill=fill,
                   width=max(1, int(width * SS)))

    def text(self, x, y, t, size, fill, anchor="mm"):
        self.d.text((x * SS, y * SS), t, font=font(size), fill=fill, anchor=anchor)

    def text_width(self, t, size):
        return self.d.textlength(t, font=font(size)) / SS

    def paste(self, layer, mask):
        """Puts a same-sized layer through a mask (both supersampled images)."""
        self.img.paste(layer, (0, 0), mask)

    def done(self):
        return self.img.resize(SIZE, Image.LANCZOS)


def shape(points, fill=255):
    """A supersampled mask of a polygon."""
    m = Image.new("L", (SIZE[0] * SS, SIZE[1] * SS), 0)
    ImageDraw.Draw(m).polygon(Canvas.pts(points), fill=fill)
    return m


def circle_points(cx, cy, r, n=90):
    return [(cx + r * math.cos(2 * math.pi * k / n), cy + r * math.sin(2 * math.pi * k / n))
            for k in range(n)]


def regular(cx, cy, r, n, turn=-90.0):
    """The corners of a regular polygon; the first at the angle turn (degrees)."""
    return [(cx + r * math.cos(math.radians(turn + 360.0 * k / n)),
             cy + r * math.sin(math.radians(turn + 360.0 * k / n))) for k in range(n)]


def rotate(points, cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c)
            for x, y in points]


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


# ---- flags ----------------------------------------------------------------

def flag_of_england():
    img = Image.new("RGB", SIZE, (205, 230, 250))  # sky
    d = ImageDraw.Draw(img)
    d.rectangle([18, 8, 23, 139], fill=(120, 120, 120))  # pole
    d.ellipse([15, 3, 26, 12], fill=(200, 170, 40))  # finial
    left, top, w, h = 24, 14, 165, 99  # 5 : 3
    d.rectangle([left, top, left + w, top + h], fill=(255, 255, 255), outline=(90, 90, 90))
    bar = h // 5  # the cross is a fifth of the flag's height
    cx, cy = left + w // 2, top + h // 2
    red = (206, 17, 36)
    d.rectangle([cx - bar // 2, top + 1, cx + bar // 2, top + h - 1], fill=red)
    d.rectangle([left + 1, cy - bar // 2, left + w - 1, cy + bar // 2], fill=red)
    return img


def flag_pole(c):
    """The pole and finial of the flag of England."""
    c.rect([18, 8, 23.9, 139.9], fill=POLE)
    c.ellipse([15, 3, 26.9, 12.9], fill=(200, 170, 40))


def band(p, q, width):
    """A straight band of the given width from point p to point q."""
    (x0, y0), (x1, y1) = p, q
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    ox, oy = -dy / n * width / 2, dx / n * width / 2
    return [(x0 + ox, y0 + oy), (x1 + ox, y1 + oy), (x1 - ox, y1 - oy), (x0 - ox, y0 - oy)]


def flag_layer(left, top, w, h, draw):
    """Draws a flag on a layer of its own and clips it to its rectangle."""
    layer = Canvas((0, 0, 0))
    draw(layer, left, top, w, h)
    mask = shape([(left, top), (left + w, top), (left + w, top + h), (left, top + h)])
    return layer.img, mask


def saltire(c, left, top, w, h, colour, width):
    c.poly(band((left, top), (left + w, top + h), width), fill=colour)
    c.poly(band((left + w, top), (left, top + h), width), fill=colour)


def flag_of_scotland():
    c = Canvas(SKY)
    flag_pole(c)
    left, top, w, h = 24, 14, 165, 99

    def draw(l, left, top, w, h):
        l.rect([left, top, left + w, top + h], fill=SALTIRE_BLUE)
        saltire(l, left, top, w, h, WHITE, h / 5)

    c.paste(*flag_layer(left, top, w, h, draw))
    c.rect([left, top, left + w, top + h], outline=(90, 90, 90), width=1)
    return c.done()


def union_flag_on(c, left, top, w, h):
    def draw(l, left, top, w, h):
        u = h / 30.0  # the flag is 60 x 30 units
        l.rect([left, top, left + w, top + h], fill=FLAG_BLUE)
        saltire(l, left, top, w, h, WHITE, 6 * u)
        cx, cy = left + w / 2, top + h / 2
        # The red saltire lies off the middle of the white one, turned the
        # same way round in each arm (a pinwheel).
        for corner in [(left, top), (left + w, top), (left + w, top + h), (left, top + h)]:
            dx, dy = corner[0] - cx, corner[1] - cy
            n = math.hypot(dx, dy)
            px, py = dy / n, -dx / n
            off = 1.0 * u
            p = (cx + px * off, cy + py * off)
            q = (corner[0] + px * off, corner[1] + py * off)
            l.poly(band(p, q, 2 * u), fill=FLAG_RED)
        l.rect([cx - 5 * u, top, cx + 5 * u, top + h], fill=WHITE)
        l.rect([left, cy - 5 * u, left + w, cy + 5 * u], fill=WHITE)
        l.rect([cx - 3 * u, top, cx + 3 * u, top + h], fill=FLAG_RED)
        l.rect([left, cy - 3 * u, left + w, cy + 3 * u], fill=FLAG_RED)

    c.paste(*flag_layer(left, top, w, h, draw))
    c.rect([left, top, left + w, top + h], outline=(90, 90, 90), width=1)


def union_flag():
    c = Canvas(SKY)
    flag_pole(c)
    union_flag_on(c, 24, 14, 166, 83)  # 2 : 1
    return c.done()


DRAGON = {
    # A walking dragon facing the pole, in a 100 x 64 box.
    "body": [(30, 27), (42, 23), (60, 23), (72, 26), (77, 33), (70, 40), (52, 42), (35, 41),
             (28, 36)],
    "neck": [(31, 26), (24, 18), (19, 12), (13, 9), (6, 9), (1, 12), (9, 13), (11, 15), (2, 17),
             (10, 19), (17, 20), (23, 31), (29, 37)],
    "wing": [(42, 25), (44, 14), (50, 4), (60, -3), (73, -7), (68, 2), (75, 6), (69, 12), (75, 16),
             (67, 20), (68, 25)],
    "wing2": [(36, 25), (32, 12), (35, 2), (44, -6), (45, 3), (51, 7), (46, 12), (51, 17), (45, 20),
              (46, 25)],
    "fore1": [(31, 35), (24, 40), (18, 38), (15, 41), (21, 45), (30, 44), (37, 40)],
    "fore2": [(37, 40), (35, 51), (30, 55), (37, 57), (41, 51), (43, 41)],
    "hind1": [(60, 40), (61, 51), (56, 56), (64, 57), (67, 49), (68, 39)],
    "hind2": [(69, 37), (75, 46), (72, 55), (79, 56), (81, 46), (77, 33)],
    "tail": [(75, 30), (85, 27), (92, 20), (91, 11), (84, 7), (78, 10)],
    "tip": [(81, 6), (72, 12), (80, 16)],
}


def flag_of_wales():
    c = Canvas(SKY)
    flag_pole(c)
    left, top, w, h = 24, 14, 165, 99
    c.rect([left, top, left + w, top + h / 2], fill=WHITE)
    c.rect([left, top + h / 2, left + w, top + h], fill=WALES_GREEN)
    ox, oy, k = left + 26, top + 20, 1.15

    def place(points):
        return [(ox + x * k, oy + y * k) for x, y in points]

    for part in ("wing2", "hind2", "fore2", "wing", "body", "hind1", "fore1", "neck", "tip"):
        fill = (170, 12, 30) if part in ("wing2", "hind2", "fore2") else FLAG_RED
        c.poly(place(DRAGON[part]), fill=fill, outline=(150, 10, 25), width=0.6)
    c.line(place(DRAGON["tail"]), fill=FLAG_RED, width=4)
    c.circle(ox + 10 * k, oy + 11 * k, 1.0, fill=WHITE)  # the eye
    c.rect([left, top, left + w, top + h], outline=(90, 90, 90), width=1)
    return c.done()


# ---- coins and notes ------------------------------------------------------

COPPER = ((205, 127, 80), (140, 78, 42))
SILVER = ((210, 213, 218), (120, 124, 134))
GOLD = ((224, 186, 72), (150, 116, 30))

# Diameters in millimetres, so that coins side by side keep their sizes.
DIAMETER = {"1p": 20.3, "2p": 25.9, "5p": 18.0, "10p": 24.5, "20p": 21.4, "50p": 27.3,
            "£1": 23.4, "£2": 28.4}


def reuleaux(cx, cy, r, n=7):
    """The outline of a coin with n curved sides of equal width (the 20p, 50p)."""
    v = regular(cx, cy, r, n)
    out = []
    half = (n + 1) // 2
    for k in range(n):
        a, b, o = v[k], v[(k + 1) % n], v[(k + half) % n]
        rad = math.hypot(a[0] - o[0], a[1] - o[1])
        t0 = math.atan2(a[1] - o[1], a[0] - o[0])
        t1 = math.atan2(b[1] - o[1], b[0] - o[0])
        if t1 - t0 > math.pi:
            t1 -= 2 * math.pi
        if t0 - t1 > math.pi:
            t1 += 2 * math.pi
        for i in range(12):
            t = t0 + (t1 - t0) * i / 12
            curved = (o[0] + rad * math.cos(t), o[1] + rad * math.sin(t))
            flat = (a[0] + (b[0] - a[0]) * i / 12, a[1] + (b[1] - a[1]) * i / 12)
            # halfway between straight and fully curved sides: the corners show
            out.append(((curved[0] + flat[0]) / 2, (curved[1] + flat[1]) / 2))
    return out


def coin_outline(kind, cx, cy, r):
    if kind in ("20p", "50p"):
        return reuleaux(cx, cy, r)
    if kind == "£1":
        return regular(cx, cy, r, 12, -90 + 15)
    return circle_points(cx, cy, r)


def scaled(points, cx, cy, k):
    return [(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in points]


def coin(c, kind, cx, cy, r, mark=True):
    """A coin of the pound sterling, by its look. mark: its value on its face."""
    metal = {"1p": COPPER, "2p": COPPER, "£1": GOLD, "£2": GOLD}.get(kind, SILVER)
    face, edge = metal
    out = coin_outline(kind, cx, cy, r)
    c.poly(out, fill=edge)
    c.poly(scaled(out, cx, cy, 0.93), fill=face)
    c.line(scaled(out, cx, cy, 0.84) + scaled(out, cx, cy, 0.84)[:1], fill=mix(face, edge, 0.5),
           width=max(0.6, r / 30))
    if kind in ("£1", "£2"):  # a silver-coloured middle in a gold-coloured ring
        inner = 0.60 if kind == "£1" else 0.68
        c.circle(cx, cy, r * inner, fill=SILVER[1])
        c.circle(cx, cy, r * inner * 0.94, fill=SILVER[0])
        face, edge = SILVER
    # a soft shine at the top left
    c.arc([cx - r * 0.7, cy - r * 0.7, cx + r * 0.7, cy + r * 0.7], 200, 250,
          fill=mix(face, WHITE, 0.6), width=max(0.8, r / 14))
    if mark:
        size = r * (0.62 if len(kind) < 3 else 0.46)
        c.text(cx, cy + r * 0.03, kind, size, mix(edge, BLACK, 0.3))


# Bank of England notes: size in millimetres and main colour.
NOTES = {"£5": ((125, 65), (60, 166, 172)), "£10": ((132, 69), (228, 134, 52)),
         "£20": ((139, 73), (136, 84, 168)), "£50": ((146, 77), (204, 44, 66))}


def note(c, value, x, y, mm, shown=True):
    """A banknote by its colour and size, its top left corner at (x, y),
    mm picture pixels to the millimetre."""
    (w, h), colour = NOTES[value]
    w, h = w * mm, h * mm
    light = mix(colour, WHITE, 0.55)
    dark = mix(colour, BLACK, 0.35)
    c.rect([x, y, x + w, y + h], fill=colour, outline=dark, width=0.8, radius=h * 0.06)
    c.rect([x + w * 0.06, y + h * 0.12, x + w * 0.94, y + h * 0.88], fill=light,
           radius=h * 0.05)
    # waves of fine lines
    for i in range(5):
        yy = y + h * (0.25 + 0.12 * i)
        pts = [(x + w * (0.30 + 0.02 * k), yy + math.sin(k * 0.9 + i) * h * 0.03)
               for k in range(22)]
        c.line(pts, fill=mix(colour, WHITE, 0.25), width=0.6)
    # the clear window
    c.rect([x + w * 0.10, y + h * 0.22, x + w * 0.24, y + h * 0.78], fill=(236, 244, 248),
           outline=mix(colour, WHITE, 0.2), width=0.6, radius=h * 0.03)
    c.circle(x + w * 0.17, y + h * 0.5, h * 0.11, outline=mix(colour, WHITE, 0.1), width=0.7)
    label = value if shown else "?"
    c.text(x + w * 0.80, y + h * 0.30, label, h * 0.24, dark)
    c.text(x + w * 0.80, y + h * 0.74, label, h * 0.16, dark)


def one_coin(kind, mark=False):
    c = Canvas(TABLE)
    coin(c, kind, 100, 70, 56, mark)
    return c.done()


def coin_pair(known, unknown):
    """A coin named under it beside a coin to name, at their true sizes."""
    c = Canvas(TABLE)
    big = max(DIAMETER[known], DIAMETER[unknown])
    k = 44 / big
    for kind, cx, label in ((known, 55, known), (unknown, 145, "?")):
        r = DIAMETER[kind] * k
        coin(c, kind, cx, 62, r, mark=False)
        c.text(cx, 124, label, 16, INK)
    return c.done()


def one_note(value):
    c = Canvas(TABLE)
    note(c, value, 100 - 146 * 1.2 / 2 + 4, 70 - 77 * 1.2 / 2, 1.2, shown=False)
    return c.done()


def coins_row(kinds):
    """Coins side by side with their values, to count."""
    c = Canvas(TABLE)
    gap = 8
    total = sum(DIAMETER[x] for x in kinds)
    k = min(3.4, (188 - gap * (len(kinds) - 1)) / total)
    widths = [DIAMETER[x] * k for x in kinds]
    x = 100 - (sum(widths) + gap * (len(kinds) - 1)) / 2
    for kind, wd in zip(kinds, widths):
        coin(c, kind, x + wd / 2, 70, wd / 2)
        x += wd + gap
    return c.done()


def note_and_coins(value, kinds):
    c = Canvas(TABLE)
    note(c, value, 4, 70 - NOTES[value][0][1] * 0.4, 0.8)
    for i, kind in enumerate(kinds):
        coin(c, kind, 160, 38 + 62 * i, DIAMETER[kind] * 0.85)
    return c.done()


def note_alone(value):
    c = Canvas(TABLE)
    note(c, value, 100 - 132 * 1.2 / 2, 70 - 69 * 1.2 / 2, 1.2)
    return c.done()


def coins_compare():
    """Three 20p coins on the left, a 50p on the right."""
    c = Canvas(TABLE)
    r20, r50 = DIAMETER["20p"] * 1.05, DIAMETER["50p"] * 1.05
    for cx, cy in ((28, 40), (78, 40), (53, 98)):
        coin(c, "20p", cx, cy, r20)
    c.line([(104, 18), (104, 122)], fill=(170, 170, 170), width=1)
    coin(c, "50p", 152, 68, r50)
    return c.done()


def price_tag(price):
    c = Canvas(TABLE)
    body = [(38, 36), (150, 36), (176, 70), (150, 104), (38, 104)]
    c.poly([(x + 2, y + 3) for x, y in body], fill=(190, 196, 188))  # shadow
    c.poly(body, fill=(255, 226, 60), outline=(170, 130, 20), width=1.2)
    c.circle(156, 70, 5, fill=TABLE, outline=(170, 130, 20), width=1)
    c.line([(161, 70), (192, 52)], fill=(150, 110, 80), width=1.2)  # string
    c.text(94, 71, price, 34 if len(price) < 5 else 30, BLACK)
    return c.done()


def receipt():
    c = Canvas(TABLE)
    left, right, top, bottom = 62, 138, 6, 126
    outline = [(left, top), (right, top)]
    teeth = 8
    for i in range(teeth + 1):
        x = right - (right - left) * i / teeth
        outline.append((x, bottom if i % 2 == 0 else bottom - 5))
    c.poly([(x + 2, y + 2) for x, y in outline], fill=(196, 200, 192))
    c.poly(outline, fill=WHITE, outline=(170, 170, 170), width=0.8)
    c.rect([80, 14, 120, 20], fill=(120, 120, 120))
    for i, (a, b) in enumerate([(30, 14), (24, 12), (34, 14), (20, 12), (28, 14)]):
        y = 32 + i * 11
        c.rect([left + 8, y, left + 8 + a, y + 4], fill=(160, 160, 160))
        c.rect([right - 8 - b, y, right - 8, y + 4], fill=(160, 160, 160))
    c.line([(left + 8, 89), (right - 8, 89)], fill=(150, 150, 150), width=0.8)
    c.text(left + 8, 98, "TOTAL", 8, BLACK, anchor="lm")
    c.rect([right - 28, 95, right - 8, 101], fill=(90, 90, 90))
    c.text(100, 113, "THANK YOU", 7, INK)
    return c.done()


def card(c, x, y, w, angle=0):
    """A bank card with its chip, top left at (x, y), w wide."""
    h = w * 0.63
    body = [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    body = rotate(body, x + w / 2, y + h / 2, angle)
    c.poly(body, fill=(40, 90, 170), outline=(20, 50, 110), width=0.8)
    chip = [(x + w * 0.12, y + h * 0.35), (x + w * 0.30, y + h * 0.35),
            (x + w * 0.30, y + h * 0.62), (x + w * 0.12, y + h * 0.62)]
    c.poly(rotate(chip, x + w / 2, y + h / 2, angle), fill=(226, 190, 80))
    stripe = [(x + w * 0.12, y + h * 0.78), (x + w * 0.75, y + h * 0.78),
              (x + w * 0.75, y + h * 0.84), (x + w * 0.12, y + h * 0.84)]
    c.poly(rotate(stripe, x + w / 2, y + h / 2, angle), fill=(200, 215, 240))


def card_reader(c, x, y, screen_text=""):
    """A small card machine, 60 x 96, its top left at (x, y)."""
    c.rect([x, y, x + 60, y + 96], fill=(70, 74, 82), outline=(30, 30, 36), width=1, radius=8)
    c.rect([x + 8, y + 8, x + 52, y + 30], fill=(190, 220, 200), radius=2)
    if screen_text:
        c.text(x + 30, y + 20, screen_text, 11, BLACK)
    for row in range(4):
        for col in range(3):
            kx, ky = x + 10 + col * 15, y + 38 + row * 13
            colour = (225, 225, 225)
            if row == 3 and col == 0:
                colour = (220, 70, 60)
            if row == 3 and col == 2:
                colour = (70, 170, 80)
            c.rect([kx, ky, kx + 10, ky + 9], fill=colour, radius=2)


def paying_contactless():
    c = Canvas(TABLE)
    card_reader(c, 100, 36)
    card(c, 28, 16, 56, angle=-12)
    for i, r in enumerate((10, 17, 24)):  # the waves between card and machine
        c.arc([92 - r, 40 - r, 92 + r, 40 + r], -40, 40, fill=(40, 90, 170), width=2)
    return c.done()


def pin_pad():
    c = Canvas(TABLE)
    card_reader(c, 70, 22, screen_text="* * * *")
    card(c, 132, 88, 40, angle=0)
    return c.done()


def cash_machine():
    c = Canvas((186, 120, 96))
    for row in range(12):  # a brick wall
        y = row * 12
        c.line([(0, y), (200, y)], fill=(150, 92, 72), width=1)
        for col in range(9):
            x = col * 26 + (13 if row % 2 else 0)
            c.line([(x, y), (x, y + 12)], fill=(150, 92, 72), width=1)
    c.rect([40, 8, 160, 136], fill=(96, 100, 110), outline=(40, 40, 48), width=1.5, radius=4)
    c.rect([52, 18, 148, 58], fill=(60, 130, 190), outline=(30, 30, 36), width=1)
    c.rect([62, 28, 138, 36], fill=(210, 230, 245))
    c.rect([62, 42, 110, 48], fill=(210, 230, 245))
    for row in range(4):
        for col in range(3):
            kx, ky = 58 + col * 15, 66 + row * 11
            c.rect([kx, ky, kx + 11, ky + 8], fill=(225, 225, 225), radius=1.5)
    c.rect([112, 68, 144, 74], fill=(30, 30, 30))  # card slot
    c.rect([104, 112, 152, 118], fill=(30, 30, 30))  # cash slot
    for i, col in enumerate([(228, 134, 52), (136, 84, 168)]):
        c.rect([110 + i * 6, 98 - i * 3, 146 + i * 6, 114 - i * 3], fill=col,
               outline=mix(col, BLACK, 0.4), width=0.6)
    return c.done()


# ---- national symbols and places -------------------------------------------

def stem(c, points, width=3):
    c.line(points, fill=LEAF_DARK, width=width)


def leaf(c, x, y, length, angle, width=0.35, colour=LEAF):
    pts = []
    for i in range(21):
        t = i / 20
        pts.append((length * t, length * width * math.sin(math.pi * t)))
    for i in range(20, -1, -1):
        t = i / 20
        pts.append((length * t, -length * width * math.sin(math.pi * t) * 0.6))
    c.poly(rotate([(x + px, y + py) for px, py in pts], x, y, angle), fill=colour,
           outline=LEAF_DARK, width=0.6)


def rose():
    c = Canvas(SKY)
    stem(c, [(100, 62), (98, 100), (101, 138)], 3)
    for tx, ty in ((99, 84), (98, 106)):  # thorns
        c.poly([(tx, ty), (tx + 6, ty - 3), (tx, ty + 3)], fill=LEAF_DARK)
    leaf(c, 99, 96, 34, -150, 0.4)
    leaf(c, 100, 112, 34, -25, 0.4)
    red, dark = (205, 30, 45), (140, 10, 25)
    c.ellipse([70, 14, 130, 70], fill=red, outline=dark, width=1)
    for box, a0, a1 in [([78, 20, 122, 64], 160, 380), ([84, 26, 116, 58], 200, 420),
                        ([89, 31, 111, 53], 120, 340), ([93, 36, 107, 48], 180, 400)]:
        c.arc(box, a0, a1, fill=dark, width=1.6)
    return c.done()


def daffodil():
    c = Canvas(SKY)
    stem(c, [(100, 80), (103, 110), (104, 138)], 3)
    leaf(c, 104, 138, 70, -112, 0.09)
    leaf(c, 103, 138, 66, -70, 0.09)
    yellow, dark = (250, 215, 40), (190, 140, 10)
    cx, cy = 100, 52
    for k in range(6):  # six petals
        a = 360 / 6 * k
        petal = [(cx, cy)] + [(cx + 34 * (0.35 + 0.65 * math.cos(math.radians(t * 3))) *
                               math.cos(math.radians(a + t)),
                               cy + 34 * (0.35 + 0.65 * math.cos(math.radians(t * 3))) *
                               math.sin(math.radians(a + t))) for t in range(-28, 29, 4)]
        c.poly(petal, fill=yellow, outline=dark, width=0.7)
    trumpet = [(cx + 15 * math.cos(math.radians(t)) * (1 + 0.08 * math.sin(math.radians(t * 8))),
                cy + 15 * math.sin(math.radians(t)) * (1 + 0.08 * math.sin(math.radians(t * 8))))
               for t in range(0, 360, 5)]
    c.poly(trumpet, fill=(245, 160, 20), outline=(190, 100, 10), width=1)
    c.circle(cx, cy, 8, fill=(230, 130, 10))
    c.circle(cx, cy, 3, fill=(200, 100, 10))
    return c.done()


def heart_leaf(c, cx, cy, size, angle):
    """A heart-shaped leaf pointing at the centre (cx, cy), turned by angle."""
    pts = []
    for i in range(61):
        t = math.pi * 2 * i / 60
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * size / 16, cy - (y + 5) * size / 16 - size * 0.9))
    c.poly(rotate(pts, cx, cy, angle), fill=(70, 160, 70), outline=LEAF_DARK, width=0.8)


def shamrock():
    c = Canvas(SKY)
    stem(c, [(100, 66), (104, 100), (112, 134)], 3)
    for a in (0, 120, 240):
        heart_leaf(c, 100, 64, 26, a)
    c.circle(100, 64, 3, fill=LEAF_DARK)
    return c.done()


def tartan():
    """A tartan cloth as big as a picture: red with green, blue and yellow
    stripes that cross at right angles."""
    side = SIZE[0] * SS
    img = Image.new("RGB", (side, side), (170, 24, 36))
    d = ImageDraw.Draw(img)
    step = 24 * SS
    for o in range(0, side + step, step):
        for off, wd, col in ((0, 8, (20, 70, 40)), (10, 3, (20, 40, 110)),
                             (17, 1, (240, 220, 120))):
            d.rectangle([o + off * SS, 0, o + (off + wd) * SS, side], fill=col)
    img = Image.blend(img, img.transpose(Image.TRANSPOSE), 0.5)
    return img.crop((0, 0, SIZE[0] * SS, SIZE[1] * SS))


def kilt():
    c = Canvas(SKY)
    top, bottom = 28, 126
    body = [(62, top), (138, top), (152, bottom), (48, bottom)]
    c.paste(tartan(), shape(body))
    for i in range(1, 9):  # pleats
        t = i / 9
        c.line([(62 + 76 * t, top + 6), (48 + 104 * t, bottom)], fill=(90, 10, 20), width=0.8)
    c.poly(body, outline=(80, 10, 20), width=1.2)
    c.rect([60, top - 8, 140, top + 2], fill=(60, 40, 25), outline=(30, 20, 10), width=0.8)
    c.rect([96, top - 9, 106, top + 3], fill=(200, 190, 160), outline=(120, 110, 90), width=0.6)
    # the sporran, a pouch worn in front
    c.line([(84, top + 2), (100, top + 22), (116, top + 2)], fill=(60, 40, 25), width=1.2)
    c.poly([(86, top + 22), (114, top + 22), (118, top + 56), (100, top + 64), (82, top + 56)],
           fill=(235, 230, 215), outline=(120, 110, 90), width=0.8)
    c.rect([86, top + 19, 114, top + 30], fill=(60, 40, 25), radius=3)
    for x in (93, 100, 107):
        c.line([(x, top + 32), (x, top + 58)], fill=(40, 30, 20), width=1.5)
    return c.done()


def bagpipes():
    c = Canvas(SKY)
    bag = [(60 + 36 * math.cos(t / 20 * math.pi) * (1 + 0.15 * math.sin(t / 20 * math.pi)),
            86 + 26 * math.sin(t / 20 * math.pi)) for t in range(40)]
    bag = rotate(bag, 60, 86, -15)
    c.paste(tartan(), shape(bag))
    c.poly(bag, outline=(80, 10, 20), width=1.2)
    wood, ring = (60, 36, 20), (225, 215, 190)
    for (x0, y0), (x1, y1) in [((72, 66), (122, 10)), ((80, 70), (150, 26)),
                               ((86, 76), (172, 50))]:  # the three drones
        c.line([(x0, y0), (x1, y1)], fill=wood, width=4)
        for t in (0.35, 0.7, 1.0):
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            c.circle(x, y, 3.2, fill=ring, outline=wood, width=0.6)
    c.line([(70, 64), (70, 74)], fill=(200, 30, 40), width=2)  # ribbons
    c.line([(40, 70), (18, 42)], fill=wood, width=3)  # blowpipe
    c.line([(34, 106), (20, 138)], fill=wood, width=4)  # chanter
    for t in (0.3, 0.55, 0.8):
        c.circle(34 - 14 * t, 106 + 32 * t, 1.2, fill=BLACK)
    return c.done()


def stonehenge():
    c = Canvas(SKY)
    c.rect([0, 92, 200, 140], fill=(110, 170, 80))
    c.ellipse([-20, 80, 220, 104], fill=(110, 170, 80))
    grey, dark = (150, 150, 140), (95, 95, 88)

    def stone(x, y, w, h):
        c.rect([x, y, x + w, y + h], fill=grey, outline=dark, width=0.8, radius=1.5)

    for x, y, w, h, lintel in [(22, 54, 14, 44, True), (44, 54, 14, 44, False),
                               (82, 46, 16, 54, True), (106, 46, 16, 54, False),
                               (146, 56, 13, 42, True), (166, 56, 13, 42, False)]:
        stone(x, y, w, h)
        if lintel:
            stone(x - 3, y - 9, w * 2 + 14, 10)
    stone(66, 80, 10, 22)
    stone(130, 84, 9, 18)
    stone(6, 84, 20, 10)
    return c.done()


def causeway():
    c = Canvas(SKY)
    c.rect([0, 40, 200, 140], fill=(70, 110, 150))  # the sea
    for i in range(6):
        c.line([(10 + i * 33, 48 + i % 2 * 6), (30 + i * 33, 48 + i % 2 * 6)], fill=(200, 220, 240))
    r = 11
    rows = [(58, 0.55), (72, 0.75), (88, 1.0), (106, 1.25), (126, 1.5)]
    for ri, (y0, k) in enumerate(rows):
        rr = r * k
        n = int(200 / (rr * 1.8)) + 2
        for i in range(n):
            x = i * rr * 1.75 + (rr * 0.9 if ri % 2 else 0) - rr
            h = (6 + ((i * 7 + ri * 3) % 5) * 4) * k
            top = y0 - h
            hexa = [(x + rr * math.cos(math.radians(a)), top + rr * 0.45 * math.sin(math.radians(a)))
                    for a in range(0, 360, 60)]
            side = [(x - rr, top), (x + rr, top), (x + rr, y0 + 40), (x - rr, y0 + 40)]
            c.poly(side, fill=(78, 70, 66), outline=(50, 44, 40), width=0.6)
            c.poly(hexa, fill=(120, 110, 100), outline=(60, 54, 50), width=0.6)
    return c.done()


def welsh_sign():
    c = Canvas(SKY)
    c.rect([0, 124, 200, 140], fill=(110, 170, 80))
    for x in (58, 138):
        c.rect([x, 70, x + 5, 130], fill=POLE)
    c.rect([20, 22, 180, 84], fill=WHITE, outline=BLACK, width=2.5, radius=4)
    c.poly([(30, 53), (48, 38), (48, 47), (62, 47), (62, 59), (48, 59), (48, 68)], fill=BLACK)
    c.text(120, 40, "Canol y Dref", 15, BLACK)
    c.text(120, 66, "Town Centre", 15, BLACK)
    return c.done()


# ---- road signs -------------------------------------------------------------

def sign_post(c, top=60):
    c.rect([0, 126, 200, 140], fill=(150, 190, 110))
    c.rect([97, top, 103, 138], fill=POLE)


def stop_sign():
    c = Canvas(SKY)
    sign_post(c)
    out = regular(100, 62, 56, 8, -90 + 22.5)
    c.poly(out, fill=WHITE, outline=(120, 120, 120), width=0.6)
    c.poly(regular(100, 62, 52, 8, -90 + 22.5), fill=SIGN_RED)
    c.text(100, 63, "STOP", 30, WHITE)
    return c.done()


def give_way_sign():
    c = Canvas(SKY)
    sign_post(c)
    outer = [(36, 10), (164, 10), (100, 120)]
    c.poly(outer, fill=SIGN_RED)
    c.poly([(56, 22), (144, 22), (100, 98)], fill=WHITE)
    c.text(100, 42, "GIVE", 15, BLACK)
    c.text(100, 60, "WAY", 15, BLACK)
    return c.done()


def roundel(c, cx=100, cy=64, r=54, ring=SIGN_RED, face=WHITE):
    c.circle(cx, cy, r, fill=ring)
    c.circle(cx, cy, r * 0.80, fill=face)


def speed_limit_sign(n):
    c = Canvas(SKY)
    sign_post(c)
    roundel(c)
    c.text(100, 66, str(n), 46, BLACK)
    return c.done()


def national_limit_sign():
    c = Canvas(SKY)
    sign_post(c)
    c.circle(100, 64, 54, fill=BLACK)
    c.circle(100, 64, 52.5, fill=WHITE)
    # a black band from top right to bottom left, cut to the white disc
    stripe = shape(band((160, 4), (40, 124), 26))
    disc = shape(circle_points(100, 64, 52.5, 180))
    c.paste(Image.new("RGB", stripe.size, BLACK), ImageChops.multiply(stripe, disc))
    return c.done()


def no_entry_sign():
    c = Canvas(SKY)
    sign_post(c)
    c.circle(100, 64, 55, fill=WHITE)
    c.circle(100, 64, 53, fill=SIGN_RED)
    c.rect([60, 55, 140, 73], fill=WHITE)
    return c.done()


def warning_triangle(c):
    c.poly([(100, 6), (164, 114), (36, 114)], fill=SIGN_RED)
    c.poly([(100, 28), (146, 104), (54, 104)], fill=WHITE)
    return 100, 76  # the middle of the white part, for the symbol


def arrowhead(c, tip, direction, size, colour):
    """A filled arrowhead with its point at tip, pointing in direction (degrees)."""
    pts = [(0, 0), (-size, -size * 0.7), (-size, size * 0.7)]
    a = math.radians(direction)
    ca, sa = math.cos(a), math.sin(a)
    c.poly([(tip[0] + x * ca - y * sa, tip[1] + x * sa + y * ca) for x, y in pts], fill=colour)


def roundabout_sign():
    c = Canvas(SKY)
    sign_post(c, top=100)
    cx, cy = warning_triangle(c)
    cy += 2
    r = 17
    for k in range(3):  # three arrows going round clockwise
        a0 = -90 + 120 * k + 16
        a1 = a0 + 62
        c.arc([cx - r, cy - r, cx + r, cy + r], a0, a1, fill=BLACK, width=5)
        t = a1 + 30
        tip = (cx + r * math.cos(math.radians(t)), cy + r * math.sin(math.radians(t)))
        arrowhead(c, tip, t + 90 - 15, 10, BLACK)
    return c.done()


def traffic_signals_sign():
    c = Canvas(SKY)
    sign_post(c, top=100)
    cx, cy = warning_triangle(c)
    c.rect([cx - 9, cy - 24, cx + 9, cy + 24], fill=BLACK, radius=3)
    for i, col in enumerate([(220, 30, 30), (245, 170, 0), (20, 170, 70)]):
        c.circle(cx, cy - 15 + i * 15, 5.5, fill=col)
    return c.done()


def turn_left_sign():
    c = Canvas(SKY)
    sign_post(c)
    c.circle(100, 64, 55, fill=WHITE)
    c.circle(100, 64, 53, fill=SIGN_BLUE)
    c.line([(110, 104), (110, 62), (106, 52), (96, 48), (76, 48)], fill=WHITE, width=12)
    arrowhead(c, (52, 48), 180, 26, WHITE)
    return c.done()


def no_right_turn_sign():
    c = Canvas(SKY)
    sign_post(c)
    roundel(c)
    c.line([(88, 100), (88, 62), (92, 52), (102, 48), (118, 48)], fill=BLACK, width=10)
    arrowhead(c, (140, 48), 0, 22, BLACK)
    c.poly(band((70, 34), (130, 94), 10), fill=SIGN_RED)
    return c.done()


def parking_sign():
    c = Canvas(SKY)
    sign_post(c)
    c.rect([46, 10, 154, 118], fill=WHITE, radius=8)
    c.rect([49, 13, 151, 115], fill=SIGN_BLUE, radius=6)
    c.text(101, 66, "P", 80, WHITE)
    return c.done()


def learner_plate():
    c = Canvas((150, 156, 164))  # the back of a grey car
    c.rect([0, 100, 200, 140], fill=(60, 60, 64))
    c.rect([20, 104, 180, 118], fill=(250, 220, 40), outline=BLACK, width=1)  # number plate
    c.rect([56, 14, 144, 94], fill=WHITE, outline=(120, 120, 120), width=1, radius=4)
    c.poly([(80, 24), (96, 24), (96, 68), (122, 68), (122, 84), (80, 84)], fill=SIGN_RED)
    return c.done()


def traffic_lights():
    c = Canvas(SKY)
    c.rect([95, 110, 105, 140], fill=(60, 60, 60))
    c.rect([72, 6, 128, 114], fill=(30, 30, 32), outline=BLACK, width=1, radius=6)
    for i, (on, off) in enumerate([((240, 30, 30), None), ((250, 175, 0), None),
                                   (None, (30, 70, 40))]):
        cy = 25 + i * 35
        c.circle(100, cy, 14, fill=(55, 55, 55))
        if on:
            c.circle(100, cy, 12, fill=on)
            c.circle(96, cy - 4, 4, fill=mix(on, WHITE, 0.5))
        else:
            c.circle(100, cy, 12, fill=off)
    return c.done()


def person(c, x, y, h, colour=(40, 80, 160)):
    """A simple standing person, feet at (x, y), h high."""
    k = h / 60
    c.circle(x, y - 53 * k, 6 * k, fill=(230, 190, 160))
    c.poly([(x - 8 * k, y - 45 * k), (x + 8 * k, y - 45 * k), (x + 7 * k, y - 20 * k),
            (x - 7 * k, y - 20 * k)], fill=colour)
    c.line([(x - 4 * k, y - 20 * k), (x - 5 * k, y)], fill=(40, 40, 50), width=3.5 * k)
    c.line([(x + 4 * k, y - 20 * k), (x + 5 * k, y)], fill=(40, 40, 50), width=3.5 * k)
    c.line([(x - 8 * k, y - 43 * k), (x - 11 * k, y - 24 * k)], fill=colour, width=3 * k)
    c.line([(x + 8 * k, y - 43 * k), (x + 11 * k, y - 24 * k)], fill=colour, width=3 * k)


def beacon(c, x, y_foot, h):
    for i in range(8):
        col = BLACK if i % 2 == 0 else WHITE
        y = y_foot - h + i * (h / 8)
        c.rect([x - 2, y, x + 2, y + h / 8], fill=col)
    c.circle(x, y_foot - h - 7, 8, fill=(250, 170, 30), outline=(190, 110, 0), width=0.8)


def zebra_crossing():
    c = Canvas((170, 170, 170))
    c.rect([0, 0, 200, 30], fill=(210, 205, 195))  # far pavement
    c.rect([0, 110, 200, 140], fill=(210, 205, 195))  # near pavement
    c.rect([0, 30, 200, 110], fill=(70, 70, 74))  # the road
    for i in range(7):
        y = 34 + i * 11
        c.rect([66, y, 134, y + 6.5], fill=WHITE)
    c.line([(0, 70), (50, 70)], fill=WHITE, width=1.5)
    c.line([(150, 70), (200, 70)], fill=WHITE, width=1.5)
    beacon(c, 54, 124, 30)
    beacon(c, 146, 124, 30)
    person(c, 110, 132, 44)
    return c.done()


def double_yellow_lines():
    c = Canvas(SKY)
    c.rect([0, 44, 200, 60], fill=(150, 185, 120))  # fields far away
    c.poly([(86, 60), (116, 60), (182, 140), (-40, 140)], fill=(80, 80, 84))  # the road
    c.poly([(116, 60), (200, 60), (200, 140), (182, 140)], fill=(200, 196, 186))  # pavement
    c.line([(116, 60), (182, 140)], fill=(140, 138, 130), width=2.5)  # kerb
    for off in (0.10, 0.17):  # two yellow lines by the kerb
        c.line([(116 - 30 * off, 60), (182 - 222 * off, 140)], fill=(250, 210, 0), width=2.4)
    for i in range(5):  # the broken middle line
        t0, t1 = i / 5, i / 5 + 0.1
        c.line([(101 - 30 * t0, 60 + 80 * t0), (101 - 30 * t1, 60 + 80 * t1)], fill=WHITE,
               width=1 + 2 * t0)
    return c.done()


# ---- maps -------------------------------------------------------------------

# Outlines of Great Britain and Ireland as (longitude, latitude), simplified.
GREAT_BRITAIN = [
    (-5.71, 50.06), (-5.2, 49.96), (-4.6, 50.3), (-4.14, 50.36), (-3.64, 50.22), (-3.4, 50.62),
    (-2.9, 50.72), (-2.45, 50.57), (-1.98, 50.7), (-1.4, 50.85), (-0.79, 50.73), (-0.14, 50.82),
    (0.25, 50.74), (0.97, 50.91), (1.32, 51.12), (1.44, 51.38), (0.9, 51.42), (0.55, 51.52),
    (0.95, 51.62), (1.28, 51.95), (1.6, 52.1), (1.75, 52.48), (1.7, 52.75), (1.3, 52.93),
    (0.5, 52.96), (0.2, 52.8), (0.34, 53.14), (0.12, 53.58), (-0.08, 54.12), (-0.4, 54.28),
    (-0.61, 54.49), (-1.15, 54.63), (-1.38, 54.9), (-1.43, 55.05), (-1.65, 55.58), (-2.0, 55.77),
    (-2.13, 55.92), (-2.5, 56.0), (-3.0, 56.04), (-3.6, 56.03), (-3.0, 56.2), (-2.58, 56.28),
    (-2.9, 56.42), (-2.58, 56.56), (-2.46, 56.7), (-2.08, 57.15), (-1.78, 57.5), (-2.0, 57.69),
    (-2.52, 57.67), (-3.28, 57.72), (-4.0, 57.58), (-4.22, 57.48), (-3.77, 57.86), (-4.0, 57.92),
    (-3.65, 58.12), (-3.08, 58.44), (-3.03, 58.64), (-3.37, 58.67), (-3.52, 58.6), (-4.4, 58.55),
    (-5.0, 58.62), (-5.15, 58.3), (-5.16, 57.9), (-5.8, 57.8), (-5.8, 57.43), (-5.72, 57.28),
    (-5.83, 57.0), (-6.22, 56.73), (-5.47, 56.41), (-5.6, 56.0), (-5.8, 55.3), (-5.4, 55.85),
    (-4.9, 55.8), (-4.76, 55.95), (-4.63, 55.46), (-4.86, 55.24), (-5.0, 54.85), (-4.86, 54.64),
    (-4.4, 54.85), (-4.05, 54.83), (-3.26, 54.98), (-3.4, 54.87), (-3.55, 54.64), (-3.64, 54.49),
    (-3.23, 54.11), (-2.85, 54.15), (-3.05, 53.82), (-3.0, 53.42), (-3.1, 53.3), (-3.49, 53.32),
    (-3.83, 53.32), (-4.13, 53.23), (-4.4, 53.42), (-4.63, 53.31), (-4.5, 53.15), (-4.3, 53.1),
    (-4.78, 52.78), (-4.41, 52.89), (-4.13, 52.92), (-4.05, 52.72), (-4.08, 52.41), (-4.66, 52.1),
    (-5.3, 51.9), (-5.05, 51.7), (-4.7, 51.67), (-4.4, 51.7), (-4.3, 51.57), (-3.94, 51.61),
    (-3.7, 51.48), (-3.17, 51.46), (-2.98, 51.55), (-2.6, 51.65), (-2.35, 51.85), (-2.7, 51.5),
    (-2.98, 51.34), (-3.47, 51.2), (-4.2, 51.2), (-4.52, 51.02), (-4.55, 50.83), (-4.94, 50.54),
    (-5.08, 50.41), (-5.48, 50.21)]
IRELAND = [
    (-7.37, 55.38), (-6.9, 55.2), (-6.15, 55.22), (-5.75, 54.85), (-5.9, 54.65), (-5.45, 54.4),
    (-5.6, 54.25), (-5.85, 54.25), (-6.1, 54.0), (-6.35, 54.0), (-6.2, 53.6), (-6.2, 53.35),
    (-6.0, 52.98), (-6.36, 52.17), (-7.1, 52.15), (-8.3, 51.8), (-9.8, 51.45), (-10.4, 52.15),
    (-9.9, 52.56), (-9.05, 53.25), (-10.2, 53.4), (-10.2, 53.95), (-10.0, 54.3), (-8.6, 54.3),
    (-8.3, 54.6), (-8.7, 54.7), (-8.3, 55.13), (-7.7, 55.25)]
NI_BORDER = [(-7.25, 55.07), (-7.45, 54.88), (-7.55, 54.65), (-8.15, 54.45), (-7.6, 54.15),
             (-7.05, 54.25), (-6.65, 54.05), (-6.2, 54.05)]
ISLE_OF_MAN = [(-4.35, 54.42), (-4.3, 54.25), (-4.75, 54.05), (-4.8, 54.2)]
ISLE_OF_WIGHT = [(-1.58, 50.68), (-1.1, 50.73), (-1.2, 50.59), (-1.5, 50.64)]
# The coast of France, Belgium and the Netherlands across the sea.
CONTINENT = [(7.5, 53.5), (4.75, 53.0), (4.6, 52.5), (4.0, 51.9), (3.6, 51.4), (3.2, 51.33),
             (2.4, 51.05), (1.85, 50.95), (1.6, 50.73), (1.6, 50.2), (1.08, 49.92), (0.1, 49.5),
             (-1.1, 49.35), (-1.62, 49.65), (-1.85, 49.3), (-2.0, 48.5), (7.5, 48.5)]
THAMES = [(-2.0, 51.68), (-1.6, 51.7), (-1.25, 51.75), (-1.1, 51.6), (-0.97, 51.46),
          (-0.6, 51.48), (-0.3, 51.45), (-0.1, 51.5), (0.3, 51.46), (0.6, 51.48)]
SEVERN = [(-3.73, 52.49), (-3.31, 52.51), (-3.15, 52.66), (-2.75, 52.71), (-2.42, 52.53),
          (-2.3, 52.35), (-2.22, 52.19), (-2.16, 51.99), (-2.28, 51.86), (-2.5, 51.72),
          (-2.65, 51.6)]
LOUGH_NEAGH = [(-6.5, 54.75), (-6.3, 54.7), (-6.28, 54.55), (-6.45, 54.48), (-6.65, 54.55),
               (-6.62, 54.7)]
SEA = (170, 208, 238)
LAND = (136, 196, 116)
COAST = (70, 110, 70)
MAP_LEFT = 46


def to_map(lon, lat):
    k = math.cos(math.radians(54.2))
    return (MAP_LEFT + (lon + 10.6) * k * 13.4, 3 + (58.75 - lat) * 13.4)


def map_of_the_uk():
    c = Canvas(SEA)
    c.poly([to_map(*p) for p in CONTINENT], fill=(214, 210, 176), outline=(140, 130, 100),
           width=0.6)
    for outline in (GREAT_BRITAIN, IRELAND, ISLE_OF_MAN, ISLE_OF_WIGHT):
        c.poly([to_map(*p) for p in outline], fill=LAND, outline=COAST, width=0.6)
    c.line([to_map(*p) for p in NI_BORDER], fill=COAST, width=0.6)
    # a north arrow
    c.poly([(16, 10), (22, 26), (16, 22), (10, 26)], fill=INK)
    c.text(16, 34, "N", 9, INK)
    return c


def map_dot(lon, lat):
    c = map_of_the_uk()
    x, y = to_map(lon, lat)
    c.circle(x, y, 4, fill=(220, 20, 30), outline=WHITE, width=1)
    return c.done()


def map_river(points):
    c = map_of_the_uk()
    c.line([to_map(*p) for p in points], fill=(10, 50, 170), width=2.2)
    return c.done()


def map_mountain(lon, lat):
    c = map_of_the_uk()
    x, y = to_map(lon, lat)
    c.poly([(x, y - 7), (x + 6, y + 4), (x - 6, y + 4)], fill=(120, 70, 30), outline=WHITE,
           width=0.8)
    return c.done()


def map_cross(lon, lat, r=5):
    c = map_of_the_uk()
    x, y = to_map(lon, lat)
    for a, b in (((-r, -r), (r, r)), ((-r, r), (r, -r))):
        c.line([(x + a[0], y + a[1]), (x + b[0], y + b[1])], fill=(200, 10, 20), width=2.4)
    return c.done()


def map_lake(outline):
    c = map_of_the_uk()
    pts = [to_map(*p) for p in outline]
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    c.poly(scaled(pts, cx, cy, 2.0), fill=(10, 60, 190))
    return c.done()


def map_area(lon, lat, r):
    c = map_of_the_uk()
    x, y = to_map(lon, lat)
    c.circle(x, y, r, fill=(240, 140, 40), outline=(170, 80, 10), width=0.8)
    return c.done()


# ---- everyday things ---------------------------------------------------------

def poppy():
    c = Canvas(SKY)
    stem(c, [(100, 74), (96, 104), (98, 138)], 3)
    leaf(c, 97, 110, 28, -160, 0.3)
    red, dark = (214, 30, 36), (150, 10, 20)
    for a in (45, 135, 225, 315):
        x = 100 + 17 * math.cos(math.radians(a))
        y = 50 + 17 * math.sin(math.radians(a))
        c.circle(x, y, 22, fill=red, outline=dark, width=0.8)
    c.circle(100, 50, 11, fill=(20, 20, 20))
    c.circle(100, 50, 4, fill=(60, 110, 50))
    return c.done()


def post_box():
    c = Canvas((200, 196, 186))  # a pavement and a wall
    c.rect([0, 0, 200, 100], fill=(225, 218, 200))
    red, dark = (200, 20, 30), (130, 10, 20)
    c.rect([70, 124, 130, 134], fill=BLACK)
    c.rect([72, 36, 128, 126], fill=red, outline=dark, width=1)
    c.ellipse([68, 16, 132, 48], fill=red, outline=dark, width=1)
    c.rect([66, 34, 134, 40], fill=mix(red, BLACK, 0.15), outline=dark, width=0.8)
    c.rect([82, 48, 118, 54], fill=BLACK)  # the slot
    c.rect([84, 64, 116, 84], fill=WHITE, outline=dark, width=0.6)
    for i in range(3):
        c.rect([88, 68 + i * 5, 112, 70 + i * 5], fill=(120, 120, 120))
    c.rect([90, 94, 110, 112], outline=dark, width=0.8)
    return c.done()


def clock_tower():
    c = Canvas(SKY)
    stone, dark = (214, 190, 130), (150, 126, 70)
    # the long, low building beside the tower
    c.rect([0, 96, 86, 140], fill=stone, outline=dark, width=0.8)
    for x in range(4, 84, 10):
        c.poly([(x, 136), (x, 108), (x + 3, 103), (x + 6, 108), (x + 6, 136)], fill=dark)
    for x in range(0, 88, 12):
        c.poly([(x, 96), (x + 3, 88), (x + 6, 96)], fill=stone, outline=dark, width=0.6)
    # the tower
    c.rect([90, 56, 120, 140], fill=stone, outline=dark, width=0.8)
    for x in (95, 100, 105, 110, 115):
        c.line([(x, 62), (x, 140)], fill=dark, width=0.6)
    c.rect([86, 28, 124, 56], fill=stone, outline=dark, width=0.8)
    c.circle(105, 42, 12, fill=WHITE, outline=BLACK, width=1.2)
    c.line([(105, 42), (105, 33)], fill=BLACK, width=1.2)
    c.line([(105, 42), (111, 42)], fill=BLACK, width=1.2)
    c.rect([88, 20, 122, 28], fill=stone, outline=dark, width=0.8)  # the belfry
    for x in (92, 99, 106, 113):
        c.rect([x, 21.5, x + 4, 27], fill=dark)
    c.poly([(88, 20), (105, -2), (122, 20)], fill=(80, 92, 104), outline=(44, 50, 60), width=0.8)
    for x in (87, 123):  # pinnacles
        c.poly([(x - 2, 20), (x, 10), (x + 2, 20)], fill=stone, outline=dark, width=0.5)
    return c.done()


# ---- which picture belongs to which question ---------------------------------

M1, M2, FC2 = "Money 1", "Money 2", "The four countries 2"
GEO, ROAD, QUIZ = "Geography", "On the road", "Quiz"

PICTURES = {
    ("The four countries 1", 1): flag_of_england,

    (M1, 1): lambda: one_coin("£2"),
    (M1, 2): lambda: one_coin("£1"),
    (M1, 3): lambda: one_coin("50p"),
    (M1, 4): lambda: coin_pair("10p", "50p"),
    (M1, 5): lambda: coin_pair("10p", "20p"),
    (M1, 6): lambda: coin_pair("1p", "2p"),
    (M1, 7): lambda: coin_pair("1p", "5p"),
    (M1, 8): lambda: one_note("£20"),
    (M1, 9): lambda: one_note("£10"),
    (M1, 10): lambda: one_note("£5"),
    (M1, 11): lambda: one_note("£50"),

    (M2, 1): lambda: coins_row(["20p", "20p", "10p"]),
    (M2, 2): lambda: coins_row(["£1", "50p", "20p"]),
    (M2, 3): lambda: note_and_coins("£5", ["£2", "50p"]),
    (M2, 4): lambda: price_tag("£3.49"),
    (M2, 5): lambda: price_tag("75p"),
    (M2, 6): lambda: note_alone("£10"),
    (M2, 7): lambda: one_coin("50p", mark=True),
    (M2, 8): lambda: one_coin("20p", mark=True),
    (M2, 9): paying_contactless,
    (M2, 10): receipt,
    (M2, 11): pin_pad,
    (M2, 12): cash_machine,
    (M2, 13): coins_compare,

    (FC2, 1): flag_of_scotland,
    (FC2, 2): flag_of_wales,
    (FC2, 3): union_flag,
    (FC2, 4): union_flag,
    (FC2, 5): rose,
    (FC2, 6): daffodil,
    (FC2, 7): shamrock,
    (FC2, 9): kilt,
    (FC2, 10): stonehenge,
    (FC2, 11): causeway,
    (FC2, 12): welsh_sign,
    (FC2, 15): bagpipes,

    (GEO, 1): lambda: map_dot(-0.13, 51.51),
    (GEO, 2): lambda: map_river(THAMES),
    (GEO, 3): lambda: map_river(SEVERN),
    (GEO, 4): lambda: map_mountain(-5.0, 56.8),
    (GEO, 5): lambda: map_mountain(-4.08, 53.07),
    (GEO, 6): lambda: map_cross(-5.3, 53.8, r=3.5),
    (GEO, 7): lambda: map_cross(2.2, 55.0),
    (GEO, 8): lambda: map_cross(-1.5, 50.2),
    (GEO, 9): lambda: map_lake(LOUGH_NEAGH),
    (GEO, 10): lambda: map_area(-3.1, 54.48, 5),

    (ROAD, 1): stop_sign,
    (ROAD, 2): give_way_sign,
    (ROAD, 3): lambda: speed_limit_sign(30),
    (ROAD, 4): national_limit_sign,
    (ROAD, 5): no_entry_sign,
    (ROAD, 6): roundabout_sign,
    (ROAD, 7): turn_left_sign,
    (ROAD, 8): no_right_turn_sign,
    (ROAD, 9): learner_plate,
    (ROAD, 10): traffic_lights,
    (ROAD, 11): zebra_crossing,
    (ROAD, 12): double_yellow_lines,
    (ROAD, 13): traffic_signals_sign,
    (ROAD, 14): parking_sign,

    (QUIZ, 6): poppy,
    (QUIZ, 7): post_box,
    (QUIZ, 12): clock_tower,
}


def questions_with_pictures():
    """(topic, question) of every question the exercise modules give a picture."""
    sys.path.insert(0, str(Path(__file__).resolve().parent))
    import importlib
    from exercises import MODULES, build
    found = set()

    def collect(name, ex_type, questions, note=None):
        for n, q in enumerate(questions, 1):
            if q.get("pic") is not None:
                found.add((name, n))

    build.write = collect
    for m in MODULES:
        mod = importlib.import_module("exercises." + m)
        mod.write = collect
        mod.build()
    return found


# "Prefixes" shows the program's own question picture on these questions;
# its folder holds a copy, so that the editor finds the picture it names.
SHARED = {("Prefixes", q) for q in (2, 4, 7, 10)}
SHARED_PICTURE = ROOT.parent / "Images" / "Question.bmp"


def check():
    wanted = questions_with_pictures()
    have = set(PICTURES) | SHARED
    bad = 0
    for key in sorted(wanted - have):
        print("no drawing for %s, question %d" % key)
        bad = 1
    for key in sorted(have - wanted):
        print("a drawing for %s, question %d, which has no picture" % key)
        bad = 1
    return bad


def sheet(path, images):
    cols = 6
    rows = (len(images) + cols - 1) // cols
    out = Image.new("RGB", (cols * 210, rows * 166), (255, 255, 255))
    d = ImageDraw.Draw(out)
    for i, ((name, q), img) in enumerate(images):
        x, y = (i % cols) * 210 + 5, (i // cols) * 166 + 5
        out.paste(img, (x, y))
        d.text((x, y + 143), "%s %d" % (name, q), fill=(0, 0, 0))
    out.save(path)


def main(argv):
    if argv == ["--check"]:
        return check()
    drawn = []
    for (name, q), draw in PICTURES.items():
        img = draw()
        assert img.size == SIZE, (name, q)
        folder = ROOT / name
        folder.mkdir(parents=True, exist_ok=True)
        img.save(folder / f"{name} Picture {q}.bmp", "BMP")
        drawn.append(((name, q), img))
    for name, q in sorted(SHARED):
        (ROOT / name / f"{name} Picture {q}.bmp").write_bytes(SHARED_PICTURE.read_bytes())
    if argv[:1] == ["--sheet"] and len(argv) == 2:
        sheet(argv[1], drawn)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
