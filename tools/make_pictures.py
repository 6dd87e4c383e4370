#!/usr/bin/python3
"""Draws Lexavo's pictures: the mascot Tobbin in every pose, the animated GIFs in
data/Animations and the bitmaps in data/Images.

Everything is drawn here from shapes; the output is the same on every run.

    /usr/bin/python3 tools/make_pictures.py             # writes data/Animations, data/Images
    /usr/bin/python3 tools/make_pictures.py --sheet DIR # also writes contact sheets to DIR

Debian's python3-pil is used, hence /usr/bin/python3 rather than any other python.
"""

import argparse
import math
import os
import random
import sys
from dataclasses import dataclass, field, replace
from typing import Callable, List, Optional, Tuple

from PIL import Image, ImageDraw, ImageFont, ImageOps

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ANIM_DIR = os.path.join(ROOT, "data", "Animations")
IMAGE_DIR = os.path.join(ROOT, "data", "Images")

SS = 4  # supersampling: everything is drawn 4x larger, then reduced

# ---- colours ----------------------------------------------------------------

OUTLINE = (74, 42, 22)
BODY = (247, 158, 56)
BODY_SHADE = (226, 126, 40)
BODY_SHINE = (255, 204, 140)
BELLY = (255, 232, 190)
FOOT = (214, 110, 36)
CHEEK = (246, 128, 124)
LEAF = (104, 190, 76)
LEAF_DARK = (58, 132, 48)
WHITE = (255, 255, 255)
PUPIL = (40, 30, 52)
MOUTH = (150, 40, 44)
TONGUE = (240, 112, 112)
GOLD = (255, 204, 40)
GOLD_DARK = (214, 150, 20)
TEAR = (120, 190, 250)
RED = (232, 64, 64)
BLUE = (70, 130, 230)
GREEN = (80, 190, 90)
PURPLE = (160, 90, 210)
PINK = (250, 120, 180)
CONFETTI = [RED, BLUE, GOLD, GREEN, PURPLE, PINK]
GREY_BG = (224, 224, 224)       # the splash window and the Options dialog
TRANSPARENT_RGB = (192, 192, 192)

LW = 1.5  # outline width in mascot units (1 unit = 1 px in the 70x116 box)


def font(size, bold=True):
    """A rounded, friendly font when installed, else a common one."""
    names = (["/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"] if bold else []) + [
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    ]
    for name in names:
        if os.path.exists(name):
            return ImageFont.truetype(name, size)
    return ImageFont.load_default()


# ---- drawing in scaled units --------------------------------------------------


class Painter:
    """Draws on an image in units: point (x, y) lands at origin + unit * (x, y)."""

    def __init__(self, img, ox, oy, unit):
        self.img = img
        self.d = ImageDraw.Draw(img)
        self.ox, self.oy, self.unit = ox, oy, unit

    def p(self, x, y):
        return (self.ox + x * self.unit, self.oy + y * self.unit)

    def w(self, width):
        return max(1, round(width * self.unit))

    def box(self, cx, cy, rx, ry):
        x0, y0 = self.p(cx - rx, cy - ry)
        x1, y1 = self.p(cx + rx, cy + ry)
        return (x0, y0, x1, y1)

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=LW):
        self.d.ellipse(self.box(cx, cy, rx, ry), fill=fill, outline=outline,
                       width=self.w(width) if outline else 0)

    def circle(self, cx, cy, r, fill=None, outline=None, width=LW):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def arc(self, cx, cy, rx, ry, start, end, fill=OUTLINE, width=LW):
        self.d.arc(self.box(cx, cy, rx, ry), start, end, fill=fill, width=self.w(width))

    def chord(self, cx, cy, rx, ry, start, end, fill=None, outline=None, width=LW):
        self.d.chord(self.box(cx, cy, rx, ry), start, end, fill=fill, outline=outline,
                     width=self.w(width) if outline else 0)

    def line(self, pts, fill=OUTLINE, width=LW, round_ends=True):
        xy = [self.p(x, y) for x, y in pts]
        self.d.line(xy, fill=fill, width=self.w(width), joint="curve")
        if round_ends:
            for x, y in (pts[0], pts[-1]):
                self.circle(x, y, width / 2, fill=fill)

    def poly(self, pts, fill=None, outline=OUTLINE, width=LW):
        xy = [self.p(x, y) for x, y in pts]
        self.d.polygon(xy, fill=fill)
        if outline:
            self.d.line(xy + [xy[0]], fill=outline, width=self.w(width), joint="curve")

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=LW):
        a, b = self.p(x0, y0)
        c, d = self.p(x1, y1)
        self.d.rectangle((a, b, c, d), fill=fill, outline=outline,
                         width=self.w(width) if outline else 0)

    def capsule(self, a, b, radius, fill, outline=OUTLINE, width=LW):
        """A limb: a thick line with round ends, outlined."""
        if outline:
            self.line([a, b], fill=outline, width=2 * radius + 2 * width)
        self.line([a, b], fill=fill, width=2 * radius)

    def text(self, x, y, s, size, fill, anchor="mm"):
        self.d.text(self.p(x, y), s, font=font(max(6, round(size * self.unit))), fill=fill,
                    anchor=anchor)


def star_points(cx, cy, r_out, r_in, rot=0.0, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot - 90 + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_points(cx, cy, size):
    pts = []
    for i in range(40):
        t = 2 * math.pi * i / 40
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * size / 32, cy - y * size / 32))
    return pts


def leaf_points(base, tip, width, steps=10):
    (bx, by), (tx, ty) = base, tip
    dx, dy = tx - bx, ty - by
    length = math.hypot(dx, dy) or 1
    nx, ny = -dy / length, dx / length
    side1, side2 = [], []
    for i in range(steps + 1):
        s = i / steps
        off = width / 2 * math.sin(math.pi * s)
        x, y = bx + dx * s, by + dy * s
        side1.append((x + nx * off, y + ny * off))
        side2.append((x - nx * off, y - ny * off))
    return side1 + side2[::-1]


# ---- the mascot ---------------------------------------------------------------


@dataclass
class Pose:
    """One drawing of Tobbin. Units are pixels of the 70x116 box; the origin is the
    ground under the feet, y grows downwards."""
    x: float = 0.0          # shift of the whole mascot
    y: float = 0.0          # negative: in the air
    sx: float = 1.0         # horizontal scale (turning round)
    sy: float = 1.0         # vertical scale (squash and stretch)
    tilt: float = 0.0       # degrees, positive leans to the viewer's left
    back: bool = False      # seen from behind
    eyes: str = "open"      # open, half, closed, happy, star, wink, wide, sad
    look: Tuple[float, float] = (0.0, 0.0)
    mouth: str = "smile"    # smile, grin, open, o, flat, frown, wobble
    brows: str = ""         # "", sad, up
    arm_l: float = 28.0     # arm angles from hanging straight down, positive outwards
    arm_r: float = 28.0
    len_l: float = 13.0
    len_r: float = 13.0
    hand_l: str = ""        # "" (round) or thumb
    hand_r: str = ""
    foot_l: float = 0.0     # lift of a foot
    foot_r: float = 0.0
    star_size: float = 1.0
    extras: List[Callable] = field(default_factory=list)  # drawn on the mascot, moving with it


SHOULDER = (18.0, -47.0)
ARM_LEN = 13.0
EYE = (9.0, -57.0)


def hand_pos(pose, side):
    sgn = -1 if side == "l" else 1
    deg = pose.arm_l if side == "l" else pose.arm_r
    ang = math.radians(deg)
    length = pose.len_l if side == "l" else pose.len_r
    if length == ARM_LEN:
        # a raised arm stretches, else it would hardly reach above the eyes
        length += 5 * min(1.0, max(0.0, (deg - 90) / 80))
    sx, sy = sgn * SHOULDER[0], SHOULDER[1]
    return (sx + sgn * length * math.sin(ang), sy + length * math.cos(ang))


def draw_arm(pt, pose, side):
    sgn = -1 if side == "l" else 1
    shoulder = (sgn * SHOULDER[0], SHOULDER[1])
    hand = hand_pos(pose, side)
    pt.capsule(shoulder, hand, 3.0, BODY)
    style = pose.hand_l if side == "l" else pose.hand_r
    hx, hy = hand
    pt.circle(hx, hy, 4.0, fill=BODY, outline=OUTLINE)
    if style == "thumb":
        pt.capsule((hx, hy - 2), (hx, hy - 7.5), 1.7, BODY)
        pt.circle(hx, hy, 3.0, fill=BODY)


def draw_eye(pt, cx, cy, state, look, star_size):
    rx, ry = 7.5, 9.5
    if state in ("open", "half", "wide", "sad"):
        pt.ellipse(cx, cy, rx, ry, fill=WHITE, outline=OUTLINE)
        r = 3.3 if state == "wide" else 4.3
        px, py = cx + look[0], cy + 1.5 + look[1]
        pt.circle(px, py, r, fill=PUPIL)
        pt.circle(px - 1.4, py - 1.8, 1.5, fill=WHITE)
        if state == "half":
            pt.chord(cx, cy, rx, ry, 180, 360, fill=BODY)
            pt.arc(cx, cy, rx, ry, 180, 360)
            pt.line([(cx - rx + 0.6, cy), (cx + rx - 0.6, cy)])
        elif state == "sad":
            # drooping lids: the outer top corners covered
            side = 1 if cx > 0 else -1
            pt.poly([(cx - side * 9, cy - 11), (cx + side * 9, cy - 11), (cx + side * 9, cy - 1.5)],
                    fill=BODY, outline=None)
            pt.line([(cx - side * (rx - 0.5), cy - 7.5), (cx + side * (rx + 0.3), cy - 1.5)])
    elif state == "closed":
        pt.arc(cx, cy - 1, 6, 4.5, 10, 170, width=1.8)
    elif state == "happy":
        pt.arc(cx, cy + 2, 6, 5.5, 190, 350, width=1.9)
    elif state == "star":
        s = star_size
        pt.poly(star_points(cx, cy, 8.8 * s, 3.9 * s, 0), fill=GOLD, outline=OUTLINE)
        pt.circle(cx - 1.2 * s, cy - 1.5 * s, 1.2 * s, fill=WHITE)


def draw_mouth(pt, state):
    cx, cy = 0.0, -41.0
    if state == "smile":
        pt.arc(cx, cy - 2, 6, 4.5, 15, 165, width=1.7)
    elif state == "grin":
        pt.chord(cx, cy - 3, 8, 7, 0, 180, fill=MOUTH)
        pt.ellipse(cx, cy + 1.8, 4.2, 2.4, fill=TONGUE)
        pt.chord(cx, cy - 3, 8, 7, 0, 180, outline=OUTLINE)
    elif state == "open":
        pt.ellipse(cx, cy, 4.2, 4.8, fill=MOUTH, outline=OUTLINE)
        pt.ellipse(cx, cy + 2.3, 2.6, 1.4, fill=TONGUE)
    elif state == "o":
        pt.ellipse(cx, cy, 2.6, 3.0, fill=MOUTH, outline=OUTLINE)
    elif state == "flat":
        pt.line([(cx - 5, cy), (cx + 5, cy)], width=1.7)
    elif state == "frown":
        pt.arc(cx, cy + 3, 6, 4.5, 200, 340, width=1.7)
    elif state == "wobble":
        pts = [(cx - 6 + i * 2, cy + (1.1 if i % 2 else -1.1)) for i in range(7)]
        pt.line(pts, width=1.5)


def draw_brows(pt, state):
    for side in (-1, 1):
        ex = side * EYE[0]
        if state == "sad":
            pt.line([(ex + side * 5, EYE[1] - 11), (ex - side * 3, EYE[1] - 14)], width=1.6)
        elif state == "up":
            pt.arc(ex, EYE[1] - 12, 5, 2.5, 200, 340, width=1.6)


def draw_sprout(pt):
    pt.line([(0, -81), (0.5, -87), (1.5, -89)], fill=LEAF_DARK, width=2.2)
    pt.poly(leaf_points((1.5, -89), (-9, -95), 6), fill=LEAF, outline=OUTLINE, width=1.2)
    pt.poly(leaf_points((1.5, -89), (10, -97), 6.5), fill=LEAF, outline=OUTLINE, width=1.2)
    pt.line([(1.5, -89), (8, -95.4)], fill=LEAF_DARK, width=0.8, round_ends=False)


def draw_body(pt):
    pt.ellipse(0, -45, 24, 37, fill=BODY_SHADE)
    pt.ellipse(-2, -47, 21.5, 34.5, fill=BODY)
    pt.ellipse(0, -45, 24, 37, outline=OUTLINE)


def draw_tobbin(pt, pose):
    """The mascot: a round orange creature with a leaf sprout, big eyes and small arms."""
    for side, lift in (("l", pose.foot_l), ("r", pose.foot_r)):
        sgn = -1 if side == "l" else 1
        pt.ellipse(sgn * 10, -5 - lift, 8.5, 5, fill=FOOT, outline=OUTLINE)
    if pose.back:
        draw_arm(pt, pose, "l")
        draw_arm(pt, pose, "r")
        draw_body(pt)
        pt.ellipse(8, -70, 5, 3.5, fill=BODY_SHINE)
        pt.arc(0, -20, 5, 4, 200, 340, fill=BODY_SHADE, width=1.4)  # a little tail curl
        draw_sprout(pt)
    else:
        draw_body(pt)
        pt.ellipse(0, -24, 15, 13.5, fill=BELLY)
        pt.ellipse(-11, -71, 4.5, 3.2, fill=BODY_SHINE)
        for side in (-1, 1):
            pt.ellipse(side * 13.8, -45.5, 3.4, 2.2, fill=CHEEK)
        for side in (-1, 1):
            state = pose.eyes
            if state == "wink":
                state = "happy" if side > 0 else "open"
            draw_eye(pt, side * EYE[0], EYE[1], state, pose.look, pose.star_size)
        draw_brows(pt, pose.brows)
        draw_mouth(pt, pose.mouth)
        draw_sprout(pt)
        draw_arm(pt, pose, "l")
        draw_arm(pt, pose, "r")
    for extra in pose.extras:
        extra(pt)


# The mascot is drawn on its own layer (in units), which is then squashed, turned
# and placed; this keeps every pose the same character.
LAYER_W, LAYER_H, LAYER_OX, LAYER_OY = 130, 150, 65, 136


def mascot_layer(pose, unit):
    img = Image.new("RGBA", (round(LAYER_W * unit), round(LAYER_H * unit)), (0, 0, 0, 0))
    ox, oy = LAYER_OX * unit, LAYER_OY * unit
    draw_tobbin(Painter(img, ox, oy, unit), pose)
    if pose.sx != 1 or pose.sy != 1:
        w = max(1, round(img.width * abs(pose.sx)))
        h = max(1, round(img.height * pose.sy))
        img = img.convert("RGBa").resize((w, h), Image.Resampling.BICUBIC).convert("RGBA")
        ox, oy = ox * abs(pose.sx), oy * pose.sy
    if pose.tilt:
        img = img.convert("RGBa").rotate(pose.tilt, resample=Image.Resampling.BICUBIC,
                                         center=(ox, oy)).convert("RGBA")
    return img, ox, oy


def paste_mascot(canvas, pose, feet, unit):
    layer, ox, oy = mascot_layer(pose, unit)
    full = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
    full.paste(layer, (round(feet[0] + pose.x * unit - ox), round(feet[1] + pose.y * unit - oy)))
    return Image.alpha_composite(canvas, full)


# ---- frames and their rendering ---------------------------------------------------


@dataclass
class Frame:
    pose: Optional[Pose]
    ms: int
    behind: List[Callable] = field(default_factory=list)  # fn(u, px) before the mascot
    front: List[Callable] = field(default_factory=list)   # fn(u, px) after it


def render(frame, size, scale=1.0, feet=None, bg=None):
    """Draws a frame at SS times the size and reduces it. Without a background the
    edge pixels become fully opaque or fully transparent, as a GIF needs."""
    w, h = size
    feet = feet or (w / 2, h - 4)
    canvas = Image.new("RGBA", (w * SS, h * SS), (bg + (255,)) if bg else (0, 0, 0, 0))
    fx, fy = feet[0] * SS, feet[1] * SS
    unit = SS * scale

    def painters():
        return Painter(canvas, fx, fy, unit), Painter(canvas, 0, 0, SS)

    for fn in frame.behind:
        fn(*painters())
    if frame.pose:
        canvas = paste_mascot(canvas, frame.pose, (fx, fy), unit)
    for fn in frame.front:
        fn(*painters())
    small = canvas.convert("RGBa").resize((w, h), Image.Resampling.BOX).convert("RGBA")
    if bg is None:
        alpha = small.getchannel("A").point(lambda v: 255 if v >= 110 else 0)
        small.putalpha(alpha)
    return small


# ---- GIF writing ----------------------------------------------------------------


def to_palette(frames):
    """One shared palette for all frames; index 255 is the transparent colour."""
    w, h = frames[0].size
    strip = Image.new("RGB", (w * len(frames), h), OUTLINE)
    for i, f in enumerate(frames):
        strip.paste(f.convert("RGB"), (i * w, 0), f.getchannel("A"))
    q = strip.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    pal = (q.getpalette() or [])[:255 * 3]
    pal += [0] * (255 * 3 - len(pal)) + list(TRANSPARENT_RGB)
    out = []
    for i, f in enumerate(frames):
        p = q.crop((i * w, 0, (i + 1) * w, h))
        p.paste(255, mask=f.getchannel("A").point(lambda v: 255 if v < 128 else 0))
        p.putpalette(pal)
        out.append(p)
    return out, pal


def save_gif(path, frames, durations, loop, disposal):
    """frames: RGBA images whose alpha is 0 or 255. PIL writes every frame after the
    first as the sub-rectangle that differs from what the player shows before it."""
    if any(ms % 10 for ms in durations):
        raise SystemExit(f"{path}: GIF delays are whole hundredths of a second")
    if disposal == 1:
        # Without disposal a frame cannot make a pixel transparent again.
        for a, b in zip(frames, frames[1:]):
            lost = [x for x, y in zip(a.getchannel("A").getdata(), b.getchannel("A").getdata())
                    if x and not y]
            if lost:
                raise SystemExit(f"{path}: a frame with disposal 1 uncovers {len(lost)} pixels")
    pframes, _ = to_palette(frames)
    transparent = any(f.getchannel("A").getextrema()[0] == 0 for f in frames)
    options = dict(save_all=True, append_images=pframes[1:], duration=list(durations),
                   loop=loop, disposal=[disposal] * len(frames), optimize=False)
    if transparent:
        options.update(transparency=255, background=255)
    pframes[0].save(path, **options)
    verify_gif(path, frames, durations, loop)


def verify_gif(path, frames, durations, loop):
    """Reads the file back and compares every frame as a player composes it."""
    im = Image.open(path)
    if im.info.get("loop") != loop:
        raise SystemExit(f"{path}: loop {im.info.get('loop')} instead of {loop}")
    got = 0
    expected = list(zip(frames, durations))
    # PIL merges a frame identical to the one before into it; follow that.
    merged = []
    for f, ms in expected:
        if merged and list(merged[-1][0].getdata()) == list(f.getdata()):
            merged[-1] = (merged[-1][0], merged[-1][1] + ms)
        else:
            merged.append((f, ms))
    for i in range(getattr(im, "n_frames", 1)):
        im.seek(i)
        want, ms = merged[i]
        have = im.convert("RGBA")
        if im.info.get("duration") != ms:
            raise SystemExit(f"{path}: frame {i} lasts {im.info.get('duration')} not {ms}")
        ha, wa = have.getchannel("A"), want.getchannel("A")
        if list(ha.getdata()) != list(wa.getdata()):
            raise SystemExit(f"{path}: frame {i} transparency differs")
        got += 1
    if got != len(merged):
        raise SystemExit(f"{path}: {got} frames instead of {len(merged)}")


@dataclass
class Animation:
    name: str
    build: Callable[[], List[Frame]]
    loop: int                      # 0 = endless, else the number of passes
    disposal: int = 2
    size: Tuple[int, int] = (70, 116)
    scale: float = 1.0
    feet: Optional[Tuple[float, float]] = None
    bg: Optional[Tuple[int, int, int]] = None
    mirror: bool = False


def make_animation(anim, sheet_dir=None):
    frames = anim.build()
    images = [render(f, anim.size, anim.scale, anim.feet, anim.bg) for f in frames]
    if anim.mirror:
        images = [ImageOps.mirror(i) for i in images]
    path = os.path.join(ANIM_DIR, anim.name)
    save_gif(path, images, [f.ms for f in frames], anim.loop, anim.disposal)
    if sheet_dir:
        contact_sheet(images, [f.ms for f in frames], os.path.join(sheet_dir, anim.name + ".png"))
    return path, len(images), sum(f.ms for f in frames)


def contact_sheet(images, durations, path, zoom=2, back=(128, 128, 128)):
    w, h = images[0].size
    sheet = Image.new("RGB", ((w * zoom + 4) * len(images), h * zoom + 16), back)
    d = ImageDraw.Draw(sheet)
    for i, (im, ms) in enumerate(zip(images, durations)):
        big = im.resize((w * zoom, h * zoom), Image.Resampling.NEAREST)
        sheet.paste(big, (i * (w * zoom + 4), 0), big)
        d.text((i * (w * zoom + 4) + 2, h * zoom + 2), f"{ms}", fill=(255, 255, 255))
    sheet.save(path)


# ---- effects drawn around the mascot ----------------------------------------------


def sparkle(x, y, r, colour=GOLD):
    def fn(u, px):
        u.poly(star_points(x, y, r, r * 0.32, 0, 4), fill=colour, outline=OUTLINE, width=1)
    return fn


def star_fx(x, y, r, rot=0.0, colour=GOLD):
    def fn(u, px):
        u.poly(star_points(x, y, r, r * 0.45, rot), fill=colour, outline=OUTLINE, width=1.1)
    return fn


def heart_fx(x, y, size, colour=RED):
    def fn(u, px):
        u.poly(heart_points(x, y, size), fill=colour, outline=OUTLINE, width=1.1)
    return fn


def confetti_fx(pieces):
    """pieces: (x, y, angle, colour) in units."""
    def fn(u, px):
        for x, y, ang, colour in pieces:
            a = math.radians(ang)
            dx, dy = 2.4 * math.cos(a), 2.4 * math.sin(a)
            ex, ey = -1.3 * math.sin(a), 1.3 * math.cos(a)
            u.poly([(x - dx - ex, y - dy - ey), (x + dx - ex, y + dy - ey),
                    (x + dx + ex, y + dy + ey), (x - dx + ex, y - dy + ey)],
                   fill=colour, outline=None)
    return fn


def confetti_field(seed, count, frame, nframes, x0, x1, y0, y1):
    """Confetti falling in a loop: piece i is at the same place again after nframes."""
    rnd = random.Random(seed)
    pieces = []
    for _ in range(count):
        x = rnd.uniform(x0, x1)
        phase = rnd.random()
        spin = rnd.choice((-1, 1)) * rnd.uniform(40, 90)
        colour = rnd.choice(CONFETTI)
        t = (phase + frame / nframes) % 1.0
        y = y0 + (y1 - y0) * t
        sway = 2.5 * math.sin(2 * math.pi * (t * 2 + phase))
        pieces.append((x + sway, y, spin * frame + phase * 360, colour))
    return confetti_fx(pieces)


def tear_fx(x, y, size=1.0):
    def fn(pt):
        s = size
        pt.poly([(x, y - 4 * s), (x + 2.6 * s, y + 0.5 * s), (x + 1.8 * s, y + 2.6 * s),
                 (x, y + 3.3 * s), (x - 1.8 * s, y + 2.6 * s), (x - 2.6 * s, y + 0.5 * s)],
                fill=TEAR, outline=OUTLINE, width=1)
    return fn


# ---- mascot animations (one function per animation) -------------------------------

BASE = Pose()
HAPPY = replace(BASE, eyes="happy", mouth="grin")


def blink_frames(pose, open_ms):
    return [Frame(replace(pose, eyes="half"), 60), Frame(replace(pose, eyes="closed"), 100),
            Frame(replace(pose, eyes="half"), 60), Frame(pose, open_ms)]


def anim_blink():
    # Idle on the exercise screens: only the eyes change, so frames after the first
    # are small rectangles drawn over it.
    look_l = replace(BASE, look=(-2.2, 0))
    look_r = replace(BASE, look=(2.2, 0.5))
    return ([Frame(BASE, 2400)] + blink_frames(BASE, 1800) +
            [Frame(look_l, 900), Frame(BASE, 500), Frame(look_r, 900)] +
            blink_frames(look_r, 700) + [Frame(BASE, 1200)] + blink_frames(BASE, 300)[:3])


def anim_blink3():
    # Idle on the menu: breathes, looks towards the menu and waves now and then.
    breathe = replace(BASE, sy=0.975, sx=1.015)
    look = replace(BASE, look=(-2.5, -0.5))
    frames = [Frame(BASE, 1500), Frame(breathe, 500), Frame(BASE, 1200)]
    frames += blink_frames(BASE, 1000)
    frames += [Frame(look, 1200), Frame(replace(look, sy=0.975, sx=1.015), 500), Frame(look, 700)]
    frames += blink_frames(look, 600)
    wave = replace(BASE, mouth="grin", eyes="open")
    for ang in (120, 150, 120, 150, 120):
        frames.append(Frame(replace(wave, arm_r=ang), 160))
    frames += [Frame(breathe, 500), Frame(BASE, 900)]
    frames += blink_frames(BASE, 400)[:3]
    return frames


def wave_cycle(pose, side="r", angles=(135, 155, 172, 155), ms=150, extra_hop=False):
    out = []
    for i, ang in enumerate(angles):
        p = replace(pose, **{f"arm_{side}": ang})
        if extra_hop:
            p = replace(p, y=(-3 if i in (1, 2) else 0))
        out.append(Frame(p, ms))
    return out


def anim_hello1():
    # The first frame is a wave pose: the player stops on it after the last loop.
    greet = replace(BASE, mouth="grin", arm_l=25)
    return wave_cycle(greet, "r", (135, 155, 172, 155), 150)


def anim_hello2():
    greet = replace(BASE, mouth="grin", eyes="happy")
    frames = wave_cycle(greet, "l", (135, 155, 172, 155, 135), 130, extra_hop=True)
    for f in frames:
        f.pose = replace(f.pose, arm_r=40 + (f.pose.arm_l - 135) / 3)
    return frames


def anim_goodbye1():
    bye = replace(BASE, eyes="happy", mouth="smile")
    return wave_cycle(bye, "r", (135, 155, 172, 155), 150)


def anim_goodbye2():
    bye = replace(BASE, eyes="happy", mouth="grin")
    frames = []
    for a_l, a_r in ((155, 135), (172, 155), (155, 172), (135, 155)):
        frames.append(Frame(replace(bye, arm_l=a_l, arm_r=a_r), 200))
    return frames


def anim_goodbye3():
    bye = replace(BASE, eyes="open", mouth="grin")
    frames = wave_cycle(bye, "r", (135, 155, 172, 155, 135, 155), 150)
    # a small bow, then up again
    frames.append(Frame(replace(BASE, eyes="closed", mouth="smile", sy=0.93, tilt=0), 150))
    frames.append(Frame(replace(BASE, eyes="closed", mouth="smile", sy=0.88, arm_l=10,
                                arm_r=10), 200))
    frames.append(Frame(replace(BASE, eyes="happy", mouth="smile", sy=0.94), 100))
    frames.append(Frame(replace(BASE, eyes="happy", mouth="grin", y=-3, arm_l=60, arm_r=60),
                        150))
    return frames


def anim_goodbye4():
    # blows a kiss: hand to the mouth, hand out, a heart flies off
    kiss = replace(BASE, eyes="closed", mouth="o", arm_r=-62, len_r=17)
    out = replace(BASE, eyes="happy", mouth="smile", arm_r=115)
    frames = [Frame(replace(BASE, eyes="happy"), 200), Frame(kiss, 300), Frame(out, 200)]
    for i, (x, y, s) in enumerate(((25, -68, 9), (26, -80, 11), (27, -92, 12))):
        frames.append(Frame(out if i < 2 else replace(out, arm_r=60), 200,
                            front=[heart_fx(x, y, s)]))
    frames.append(Frame(replace(BASE, eyes="happy", mouth="grin", arm_r=60), 200,
                        front=[heart_fx(26, -102, 12)]))
    frames.append(Frame(replace(BASE, eyes="happy", mouth="grin"), 100))
    return frames


def anim_correct1():
    # jump for joy
    squash = replace(BASE, sy=0.88, sx=1.08, arm_l=45, arm_r=45, eyes="happy", mouth="grin")
    up = replace(HAPPY, arm_l=160, arm_r=160)
    return [Frame(replace(BASE, mouth="grin"), 120), Frame(squash, 110),
            Frame(replace(up, y=-5, sy=1.06, sx=0.96), 90),
            Frame(replace(up, y=-12, arm_l=170, arm_r=170), 140),
            Frame(replace(up, y=-7), 90), Frame(squash, 110),
            Frame(replace(BASE, mouth="grin"), 340)]


def anim_correct2():
    # thumbs up with a wink and a glint
    thumb = replace(BASE, eyes="wink", mouth="grin", arm_r=118, len_r=12, hand_r="thumb")
    hx, hy = hand_pos(thumb, "r")
    return [Frame(replace(BASE, mouth="grin"), 150),
            Frame(replace(BASE, mouth="grin", arm_r=75, hand_r="thumb"), 110),
            Frame(thumb, 250),
            Frame(thumb, 150, front=[sparkle(hx + 3, hy - 11, 4.5)]),
            Frame(thumb, 150, front=[sparkle(hx + 3, hy - 11, 7)]),
            Frame(thumb, 150, front=[sparkle(hx + 3, hy - 11, 3.5)]),
            Frame(thumb, 900)]


def anim_correct3():
    # a happy spin: squeezed sideways, seen from behind half way round
    frames = []
    turn = [(1.0, False), (0.6, False), (0.2, False), (0.6, True), (1.0, True), (0.6, True),
            (0.2, True), (0.6, False)]
    for sx, back in turn:
        frames.append(Frame(replace(HAPPY, sx=sx, back=back, arm_l=60, arm_r=60), 80))
    frames.append(Frame(replace(HAPPY, arm_l=160, arm_r=160, y=-6), 140))
    frames.append(Frame(replace(HAPPY, arm_l=150, arm_r=150), 220))
    return frames


def anim_correct4():
    # star eyes: only the face changes, drawn as small rectangles over the first frame
    frames = [Frame(replace(BASE, eyes="wide", mouth="o"), 200)]
    for i in range(8):
        frames.append(Frame(replace(BASE, eyes="star", mouth="grin",
                                    star_size=1.0 if i % 2 == 0 else 0.82), 130))
    frames.append(Frame(replace(BASE, eyes="happy", mouth="grin"), 260))
    return frames


def anim_correct5():
    # claps
    apart = replace(HAPPY, arm_l=62, arm_r=62)
    together = replace(HAPPY, arm_l=-40, arm_r=-40, len_l=24.5, len_r=24.5, mouth="open")
    hx, hy = hand_pos(together, "r")
    frames = []
    for _ in range(4):
        frames.append(Frame(apart, 120))
        frames.append(Frame(together, 120, front=[sparkle(-9, hy - 5, 4), sparkle(9, hy - 5, 4)]))
    frames.append(Frame(replace(HAPPY, arm_l=60, arm_r=60), 200))
    return frames


def anim_correct6():
    # a little dance: leaning from side to side, arms and feet taking turns
    frames = []
    steps = [(0, 120, 120, 0, 0), (8, 160, 40, 4, 0), (0, 120, 120, 0, 0), (-8, 40, 160, 0, 4)]
    for tilt, a_l, a_r, f_l, f_r in steps * 2:
        frames.append(Frame(replace(HAPPY, tilt=tilt, arm_l=a_l, arm_r=a_r, foot_l=f_l,
                                    foot_r=f_r, y=-2 if tilt == 0 else 0), 130))
    return frames


def anim_correct7():
    # hearts rise beside the head
    frames = []
    pose = replace(HAPPY, mouth="smile", arm_l=40, arm_r=40)
    for i in range(8):
        t = i / 8
        t2 = (t + 0.5) % 1
        fx = [heart_fx(-23, -62 - 40 * t, 7 + 5 * t), heart_fx(23, -62 - 40 * t2, 7 + 5 * t2, PINK)]
        frames.append(Frame(replace(pose, y=-1.5 if i % 4 < 2 else 0), 120, front=fx))
    return frames


def anim_correct8():
    # cheers with confetti
    frames = []
    for i in range(8):
        up = 160 if i % 2 == 0 else 140
        frames.append(Frame(replace(HAPPY, arm_l=up, arm_r=300 - up, y=-3 if i % 2 else 0), 120,
                            behind=[confetti_field(8, 18, i, 8, -33, 33, -108, -10)]))
    return frames


def anim_wrong1():
    # oh dear: sad face, a tear rolls down
    sad = replace(BASE, eyes="sad", brows="sad", mouth="frown", sy=0.97, arm_l=12, arm_r=12,
                  look=(0, 1.5))
    frames = [Frame(sad, 300)]
    for i in range(5):
        frames.append(Frame(replace(sad, extras=[tear_fx(13, -47 + i * 4.5, 1.3)]), 130))
    frames.append(Frame(sad, 400))
    return frames


def anim_wrong2():
    # shakes its head
    unsure = replace(BASE, eyes="open", brows="sad", mouth="flat", arm_l=20, arm_r=20)
    frames = [Frame(unsure, 300)]
    for tilt, look in ((6, -2), (0, 0), (-6, 2), (0, 0)) * 3:
        frames.append(Frame(replace(unsure, tilt=tilt, look=(look, 0)), 110))
    frames[-1].ms = 200
    return frames


def anim_wrong3():
    # shrugs: arms out, eyebrows up, a drop of sweat
    rest = replace(BASE, mouth="wobble", brows="up", look=(1.5, -1.5))
    up = replace(rest, arm_l=105, arm_r=105, y=-2, extras=[tear_fx(22, -75, 1.3)])
    mid = replace(rest, arm_l=70, arm_r=70)
    return [Frame(rest, 200), Frame(mid, 100), Frame(up, 500), Frame(mid, 120),
            Frame(rest, 250), Frame(mid, 100), Frame(up, 400)]


# ---- the full-marks show and the success animations ------------------------------

def anim_happy_big():
    # 73x140: jumps high, star eyes at the top, confetti all the time
    frames = []
    heights = [0, -6, -16, -24, -28, -24, -16, -6, 0, 0, 0, 0]
    for i, h in enumerate(heights):
        if h == 0 and i >= 8:
            pose = replace(HAPPY, sy=0.9 if i == 8 else 1.0, sx=1.06 if i == 8 else 1.0,
                           arm_l=60, arm_r=60)
        else:
            pose = replace(HAPPY, y=h, arm_l=165, arm_r=165,
                           eyes="star" if h <= -20 else "happy")
        frames.append(Frame(pose, 90, behind=[confetti_field(21, 24, i, 12, -35, 35, -132, -4)]))
    return frames


def sky_fx(top, bottom, stars):
    def fn(u, px):
        w, h = px.img.width // SS, px.img.height // SS
        for y in range(h):
            t = y / max(1, h - 1)
            c = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
            px.rect(0, y, w, y + 1, fill=c)
        for x, y in stars:
            px.rect(x, y, x + 1, y + 1, fill=(255, 250, 210))
        # a dark hill to stand on
        px.ellipse(w / 2, h + 22, w * 0.9, 34, fill=(40, 70, 60))
    return fn


def burst_fx(cx, cy, r, colour, fade):
    """A firework burst in pixel units; fade 0..1 shortens the rays to dots."""
    def fn(u, px):
        for k in range(12):
            a = 2 * math.pi * k / 12
            r0 = r * (0.35 + 0.55 * fade)
            x0, y0 = cx + r0 * math.cos(a), cy + r0 * math.sin(a)
            x1, y1 = cx + r * math.cos(a), cy + r * math.sin(a)
            px.line([(x0, y0), (x1, y1)], fill=colour, width=1.6)
            px.circle(x1, y1, 1.3, fill=(255, 255, 220))
    return fn


def anim_fireworks():
    rnd = random.Random(1)
    stars = [(rnd.randrange(0, 100), rnd.randrange(0, 80)) for _ in range(18)]
    bursts = [(24, 30, RED, 0), (76, 26, GOLD, 4), (50, 17, (110, 200, 255), 8)]
    cheer = replace(HAPPY, arm_l=160, arm_r=160)
    frames = []
    for i in range(12):
        fx = [sky_fx((14, 20, 60), (50, 60, 120), stars)]
        for bx, by, colour, start in bursts:
            age = (i - start) % 12
            if age < 5:
                fx.append(burst_fx(bx, by, 5 + age * 3.5, colour, age / 4))
        pose = replace(cheer, arm_l=160 if i % 2 else 140, arm_r=140 if i % 2 else 160)
        frames.append(Frame(pose, 110, behind=fx))
    return frames


def anim_stars_burst():
    # stars fly out from behind the mascot, growing as they go
    frames = []
    for i in range(10):
        fx = []
        for k in range(8):
            t = (i / 10 + k * 0.375) % 1
            a = math.radians(k * 45 + 22)
            d = 18 + 62 * t
            fx.append(star_fx(d * math.cos(a), -56 + d * math.sin(a) * 0.9, 3 + 6 * t,
                              rot=i * 14 + k * 20, colour=GOLD if k % 2 else (255, 236, 110)))
        frames.append(Frame(replace(HAPPY, arm_l=150, arm_r=150, y=-3 if i % 5 < 2 else 0), 100,
                            behind=fx))
    return frames


def cup_fx(glint):
    """A gold cup held in front of the belly; the hands are drawn again over its handles."""
    def fn(pt):
        top = -34
        for side in (-1, 1):
            start, end = (90, 270) if side < 0 else (270, 450)
            pt.arc(side * 14, top + 10, 6, 6.5, start, end, fill=OUTLINE, width=4.4)
            pt.arc(side * 14, top + 10, 6, 6.5, start, end, fill=GOLD, width=2.2)
        pt.chord(0, top + 2, 15, 17, 0, 180, fill=GOLD, outline=OUTLINE)
        pt.rect(-15, top, 15, top + 3, fill=GOLD, outline=OUTLINE)
        pt.rect(-3, top + 18, 3, top + 24, fill=GOLD_DARK, outline=OUTLINE)
        pt.rect(-10, top + 24, 10, top + 29, fill=GOLD_DARK, outline=OUTLINE)
        pt.poly(star_points(0, top + 9, 5, 2.2), fill=(255, 245, 170), outline=None)
        for side in (-1, 1):
            pt.circle(side * 20, top + 9, 4.0, fill=BODY, outline=OUTLINE)
        if glint:
            r = 3 + 2 * glint
            pt.poly(star_points(-8 + glint * 3, top + 5, r, r * 0.3, 0, 4), fill=WHITE,
                    outline=None)
    return fn


def anim_cup():
    frames = []
    hold = dict(arm_l=5.5, arm_r=5.5, len_l=22, len_r=22)
    for i in range(8):
        pose = replace(HAPPY, y=-3 if i in (1, 2, 5, 6) else 0, extras=[cup_fx(i % 4)], **hold)
        fx = [sparkle(-30 + 60 * (i % 2), -60 - 8 * (i % 3), 4 + i % 3),
              sparkle(30 - 60 * (i % 2), -84 + 6 * (i % 3), 3 + (i + 1) % 3)]
        frames.append(Frame(pose, 140, front=fx))
    return frames


def balloon_fx(x, y, colour, hand):
    def fn(u, px):
        hx, hy = hand
        u.line([(hx, hy), ((hx + x) / 2 + 3, (hy + y) / 2), (x, y + 12)], fill=(90, 90, 90),
               width=0.8, round_ends=False)
        u.ellipse(x, y, 9, 11, fill=colour, outline=OUTLINE, width=1.2)
        u.ellipse(x - 3, y - 4, 2, 3, fill=WHITE)
        u.poly([(x - 2, y + 13), (x + 2, y + 13), (x, y + 10.5)], fill=colour, outline=OUTLINE,
               width=0.8)
    return fn


def anim_balloons():
    frames = []
    base = replace(HAPPY, arm_r=150, mouth="smile")
    hand = hand_pos(base, "r")
    for i in range(8):
        s = math.sin(2 * math.pi * i / 8)
        fx = [balloon_fx(4 + 4 * s, -124 + 2 * s, BLUE, hand),
              balloon_fx(24 + 3 * s, -132 - 2 * s, RED, hand),
              balloon_fx(42 + 4 * s, -114 + 2 * s, GOLD, hand)]
        frames.append(Frame(replace(base, y=-2 if i % 4 < 2 else 0), 150, behind=fx))
    return frames


def medal_fx(swing, glint):
    def fn(pt):
        mx, my = 2.5 * swing, -22
        pt.poly([(-17, -41), (-11, -38), (mx + 1.5, my - 7), (mx - 4, my - 7)], fill=BLUE,
                outline=OUTLINE, width=1)
        pt.poly([(17, -41), (11, -38), (mx - 1.5, my - 7), (mx + 4, my - 7)], fill=RED,
                outline=OUTLINE, width=1)
        pt.circle(mx, my, 10, fill=GOLD, outline=OUTLINE)
        pt.circle(mx, my, 7, fill=None, outline=GOLD_DARK, width=1)
        pt.poly(star_points(mx, my, 5.5, 2.4), fill=GOLD_DARK, outline=None)
        if glint:
            pt.poly(star_points(mx + 5, my - 5, 5, 1.4, 0, 4), fill=WHITE, outline=None)
    return fn


def sunburst_fx(cx, cy, rot, rays=12, radius=60):
    def fn(u, px):
        for k in range(rays):
            a0 = math.radians(rot + k * 360 / rays)
            a1 = a0 + math.radians(360 / rays / 2)
            u.poly([(cx, cy), (cx + radius * math.cos(a0), cy + radius * math.sin(a0)),
                    (cx + radius * math.cos(a1), cy + radius * math.sin(a1))],
                   fill=(255, 232, 140) if k % 2 else (255, 244, 190), outline=None)
    return fn


def anim_medal():
    frames = []
    for i, swing in enumerate((0, 1, 1.5, 1, 0, -1, -1.5, -1)):
        pose = replace(BASE, eyes="happy", mouth="grin", arm_l=40, arm_r=120, hand_r="thumb",
                       extras=[medal_fx(swing, i in (2, 3))])
        frames.append(Frame(pose, 130, behind=[sunburst_fx(0, -56, i * 3.75)]))
    return frames


RAINBOW = [(232, 64, 64), (250, 150, 40), (250, 220, 60), (80, 190, 90), (70, 130, 230),
           (140, 90, 200)]


def rainbow_fx(reveal):
    def fn(u, px):
        end = 180 + 180 * reveal
        for k, colour in enumerate(RAINBOW):
            r = 62 - k * 4.5
            u.arc(0, -20, r, r, 180, end, fill=colour, width=4.6)
        u.ellipse(-56, -18, 10, 6, fill=WHITE, outline=(190, 190, 200), width=1)
        if reveal >= 1:
            u.ellipse(56, -18, 10, 6, fill=WHITE, outline=(190, 190, 200), width=1)
    return fn


def anim_rainbow():
    frames = []
    for i in range(10):
        reveal = min(1.0, (i + 1) / 6)
        h = [0, -4, -10, -4, 0][i % 5]
        pose = replace(HAPPY, y=h, arm_l=150 if h else 70, arm_r=150 if h else 70)
        frames.append(Frame(pose, 120 if i < 9 else 400, behind=[rainbow_fx(reveal)]))
    return frames


def party_hat(pt):
    pt.poly([(-10, -78), (10, -80), (2, -104)], fill=PURPLE, outline=OUTLINE, width=1.2)
    pt.line([(-6, -86), (7, -87)], fill=GOLD, width=2, round_ends=False)
    pt.line([(-2, -95), (4, -95.5)], fill=GOLD, width=2, round_ends=False)
    pt.circle(2, -104, 3, fill=GOLD, outline=OUTLINE, width=1)


def anim_party():
    frames = []
    for i in range(8):
        pose = replace(HAPPY, arm_l=150 if i % 2 else 130, arm_r=40, y=-2 if i % 2 else 0,
                       extras=[party_hat])
        fx = [confetti_field(5, 26, i, 8, -66, 66, -160, -6)]
        frames.append(Frame(pose, 120, behind=fx))
    return frames


# ---- the table of animations -----------------------------------------------------

HAPPY_SIZE, HAPPY_SCALE, HAPPY_FEET = (100, 122), 0.72, (50, 118)

ANIMATIONS = [
    Animation("TobbinBlink.gif", anim_blink, loop=0, disposal=1),
    Animation("TobbinBlink3.gif", anim_blink3, loop=0),
    Animation("Hello1.gif", anim_hello1, loop=3),
    Animation("Hello2.gif", anim_hello2, loop=3),
    Animation("Goodbye1.gif", anim_goodbye1, loop=2),
    Animation("Goodbye2.gif", anim_goodbye2, loop=2),
    Animation("Goodbye3.gif", anim_goodbye3, loop=2),
    Animation("Goodbye4.gif", anim_goodbye4, loop=1),
    Animation("Goodbye1a.gif", anim_goodbye1, loop=2, mirror=True),
    Animation("Goodbye2a.gif", anim_goodbye2, loop=2, mirror=True),
    Animation("Goodbye3a.gif", anim_goodbye3, loop=2, mirror=True),
    Animation("Goodbye4a.gif", anim_goodbye4, loop=1, mirror=True),
    Animation("TobbinCorrect1.gif", anim_correct1, loop=2),
    Animation("TobbinCorrect2.gif", anim_correct2, loop=1),
    Animation("TobbinCorrect3.gif", anim_correct3, loop=2),
    Animation("TobbinCorrect4.gif", anim_correct4, loop=1, disposal=1),
    Animation("TobbinCorrect5.gif", anim_correct5, loop=2),
    Animation("TobbinCorrect6.gif", anim_correct6, loop=2),
    Animation("TobbinCorrect7.gif", anim_correct7, loop=2),
    Animation("TobbinCorrect8.gif", anim_correct8, loop=2),
    Animation("TobbinWrong1.gif", anim_wrong1, loop=1),
    Animation("TobbinWrong2.gif", anim_wrong2, loop=1),
    Animation("TobbinWrong3.gif", anim_wrong3, loop=1),
    Animation("TobbinHappy2.gif", anim_happy_big, loop=0, size=(73, 140), feet=(36.5, 136)),
    Animation("Happy1.gif", anim_fireworks, loop=0, disposal=1, size=HAPPY_SIZE,
              scale=HAPPY_SCALE, feet=HAPPY_FEET),
    Animation("Happy2.gif", anim_stars_burst, loop=0, size=HAPPY_SIZE, scale=HAPPY_SCALE,
              feet=HAPPY_FEET),
    Animation("Happy3.gif", anim_cup, loop=0, size=HAPPY_SIZE, scale=0.85, feet=HAPPY_FEET),
    Animation("Happy4.gif", anim_balloons, loop=0, size=HAPPY_SIZE, scale=HAPPY_SCALE,
              feet=HAPPY_FEET),
    Animation("Happy5.gif", anim_medal, loop=0, size=HAPPY_SIZE, scale=0.85, feet=HAPPY_FEET),
    Animation("Happy6.gif", anim_rainbow, loop=3, size=HAPPY_SIZE, scale=HAPPY_SCALE,
              feet=HAPPY_FEET),
    Animation("Happy7.gif", anim_party, loop=0, size=HAPPY_SIZE, scale=HAPPY_SCALE,
              feet=HAPPY_FEET),
]


# ---- still pictures ---------------------------------------------------------------


def gradient(size, stops, vertical=True):
    """stops: [(position 0..1, (r, g, b)), ...]"""
    w, h = size
    img = Image.new("RGB", size)
    d = ImageDraw.Draw(img)
    n = h if vertical else w
    for i in range(n):
        t = i / max(1, n - 1)
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t0 <= t <= t1:
                f = (t - t0) / max(1e-9, t1 - t0)
                c = tuple(round(a + (b - a) * f) for a, b in zip(c0, c1))
                break
        if vertical:
            d.line([(0, i), (w, i)], fill=c)
        else:
            d.line([(i, 0), (i, h)], fill=c)
    return img


def blend(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def save_bmp(img, name, palette=False):
    """24-bit, or 8-bit with its own palette for the big soft backgrounds (a third
    of the size, no visible loss)."""
    path = os.path.join(IMAGE_DIR, name)
    img = img.convert("RGB")
    if palette:
        img = img.quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    img.save(path, "BMP")
    return path


def smooth(draw_fn, size, bg):
    """Draws at SS times the size on a background and reduces, for soft edges."""
    w, h = size
    big = Image.new("RGBA", (w * SS, h * SS), bg + (255,))
    draw_fn(big)
    return big.resize(size, Image.Resampling.BOX).convert("RGB")


def page_background():
    # exercise windows: a calm, light blue-green wash with faint dots and leaves
    w, h = 939, 701
    img = gradient((w, h), [(0, (214, 234, 244)), (0.6, (226, 240, 236)), (1, (236, 242, 222))])
    d = ImageDraw.Draw(img)
    for y in range(8, h, 24):
        for x in range(8 + (12 if (y // 24) % 2 else 0), w, 24):
            c = img.getpixel((x, y))
            d.ellipse((x - 1, y - 1, x + 1, y + 1), fill=blend(c, (255, 255, 255), 0.45))
    rnd = random.Random(3)

    def leaves(big):
        pt = Painter(big, 0, 0, SS)
        for _ in range(14):
            # only in the margins around the page area (93..841 x 78..626)
            while True:
                x, y = rnd.uniform(10, w - 10), rnd.uniform(10, h - 10)
                if not (80 < x < 855 and 65 < y < 640):
                    break
            ang = rnd.uniform(0, 2 * math.pi)
            length = rnd.uniform(14, 24)
            tip = (x + length * math.cos(ang), y + length * math.sin(ang))
            colour = blend(big.getpixel((round(x * SS), round(y * SS)))[:3], (150, 200, 150), 0.35)
            pt.poly(leaf_points((x, y), tip, length * 0.45), fill=colour, outline=None)
    big = img.resize((w * SS, h * SS), Image.Resampling.NEAREST).convert("RGBA")
    leaves(big)
    return big.resize((w, h), Image.Resampling.BOX).convert("RGB")


def picture_background():
    # the page itself: very light paper with a soft rounded border
    w, h = 748, 548

    def draw(big):
        pt = Painter(big, 0, 0, SS)
        pt.d.rounded_rectangle((2 * SS, 2 * SS, (w - 3) * SS, (h - 3) * SS), radius=18 * SS,
                               fill=(253, 252, 246), outline=(200, 214, 206), width=2 * SS)
        pt.d.rounded_rectangle((7 * SS, 7 * SS, (w - 8) * SS, (h - 8) * SS), radius=14 * SS,
                               outline=(232, 238, 230), width=1 * SS)
    return smooth(draw, (w, h), (226, 240, 236))


def question_picture():
    w, h = 215, 151

    def draw(big):
        pt = Painter(big, 0, 0, SS)
        pt.d.rounded_rectangle((4 * SS, 4 * SS, (w - 5) * SS, (h - 5) * SS), radius=16 * SS,
                               fill=(255, 246, 214), outline=OUTLINE, width=2 * SS)
        for x, y, r in ((30, 32, 7), (185, 118, 6), (182, 30, 5), (34, 120, 5)):
            pt.poly(star_points(x, y, r, r * 0.45), fill=GOLD, outline=OUTLINE, width=1)
        f = font(130 * SS)
        cx, cy = w / 2 * SS, (h / 2 + 4) * SS
        pt.d.text((cx + 4 * SS, cy + 4 * SS), "?", font=f, fill=(230, 200, 150), anchor="mm")
        pt.d.text((cx, cy), "?", font=f, fill=BODY, anchor="mm", stroke_width=3 * SS,
                  stroke_fill=OUTLINE)
    return smooth(draw, (w, h), (255, 255, 255))


def menu_background():
    # the main menu: sky to meadow, soft clouds, the name at the top right
    w, h = 940, 701
    img = gradient((w, h), [(0, (190, 222, 246)), (0.55, (226, 240, 250)), (1, (236, 246, 232))])
    rnd = random.Random(7)

    def draw(big):
        pt = Painter(big, 0, 0, SS)
        for cx, cy, s in ((720, 300, 1.0), (880, 420, 0.7), (300, 610, 0.0), (120, 590, 0.0)):
            if s:
                for dx, dy, r in ((-30, 6, 22), (0, -6, 30), (32, 4, 22), (12, 10, 22),
                                  (-14, 12, 20)):
                    pt.circle(cx + dx * s, cy + dy * s, r * s, fill=(246, 250, 255))
        # faint letters floating in the sky, away from the menu boxes and the mascot
        for ch, x, y, size in (("a", 700, 230, 40), ("b", 860, 250, 34), ("c", 910, 330, 28),
                               ("e", 780, 400, 30)):
            pt.d.text((x * SS, y * SS), ch, font=font(size * SS),
                      fill=blend((200, 226, 246), (160, 190, 230), 0.5), anchor="mm")
        # meadow hills at the bottom: the mascot stands on the front one
        pt.ellipse(250, 760, 520, 190, fill=(196, 226, 180))
        pt.ellipse(820, 780, 430, 230, fill=(176, 214, 160))
        pt.ellipse(683, 548 + 140, 150, 140, fill=(166, 206, 150))
        for _ in range(60):
            x, y = rnd.uniform(0, w), rnd.uniform(600, h)
            pt.line([(x, y), (x + rnd.uniform(-2, 2), y - rnd.uniform(4, 8))],
                    fill=(150, 196, 136), width=1.2)
        # the name, with Tobbin's sprout growing out of the "o"
        f = font(66 * SS)
        tx, ty = 795 * SS, 132 * SS          # centre of the baseline
        left = pt.d.textbbox((tx, ty), "Lexavo", font=f, anchor="ms")[0]
        o_left = left + pt.d.textlength("Lexav", font=f)
        o_right = o_left + pt.d.textlength("o", font=f)
        o_top = ty + f.getbbox("o", anchor="ls")[1]
        ox, oy = (o_left + o_right) / 2 / SS, o_top / SS - 1
        pt.line([(ox, oy), (ox + 0.5, oy - 8), (ox + 1.5, oy - 10)], fill=LEAF_DARK, width=2.2)
        pt.poly(leaf_points((ox + 1.5, oy - 10), (ox - 9, oy - 16), 6), fill=LEAF, outline=OUTLINE,
                width=1.2)
        pt.poly(leaf_points((ox + 1.5, oy - 10), (ox + 10, oy - 18), 6.5), fill=LEAF,
                outline=OUTLINE, width=1.2)
        pt.d.text((tx + 3 * SS, ty + 3 * SS), "Lexavo", font=f, fill=(160, 190, 220), anchor="ms")
        pt.d.text((tx, ty), "Lexavo", font=f, fill=BODY, anchor="ms", stroke_width=3 * SS,
                  stroke_fill=OUTLINE)
        pt.d.text((tx, ty + 34 * SS), "learn English with Tobbin", font=font(20 * SS),
                  fill=(90, 110, 140), anchor="mm")

    big = img.resize((w * SS, h * SS), Image.Resampling.NEAREST).convert("RGBA")
    draw(big)
    return big.resize((w, h), Image.Resampling.BOX).convert("RGB")


def master_button():
    # the picture on the square buttons that open and close a level box
    def draw(big):
        pt = Painter(big, 0, 0, SS)
        pt.poly([(3, 5.5), (15, 5.5), (9, 13.5)], fill=BODY, outline=OUTLINE, width=1.2)
    return smooth(draw, (18, 18), GREY_BG)


def mascot_still(size, scale, feet, pose=None):
    pose = pose or replace(BASE, mouth="grin", arm_r=40)
    return render(Frame(pose, 0), size, scale, feet, bg=GREY_BG).convert("RGB")


STILLS = [  # name, drawing, 8-bit palette
    ("PageBackground.bmp", page_background, True),
    ("PictureBackground.bmp", picture_background, True),
    ("Question.bmp", question_picture, False),
    ("MenuBackground.bmp", menu_background, True),
    ("MasterButton.bmp", master_button, False),
    ("Tobbin.bmp", lambda: mascot_still((89, 153), 1.42, (44.5, 149),
                                        replace(BASE, mouth="grin", arm_r=150)), False),
    ("TobbinSmall.bmp", lambda: mascot_still((37, 57), 0.52, (18.5, 55.5)), False),
]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sheet", metavar="DIR", help="also write contact sheets (PNG) to DIR")
    ap.add_argument("--only", metavar="NAME", action="append", help="make only these files")
    args = ap.parse_args()
    os.makedirs(ANIM_DIR, exist_ok=True)
    os.makedirs(IMAGE_DIR, exist_ok=True)
    if args.sheet:
        os.makedirs(args.sheet, exist_ok=True)
    for anim in ANIMATIONS:
        if args.only and anim.name not in args.only:
            continue
        path, n, total = make_animation(anim, args.sheet)
        print(f"{anim.name:20s} {anim.size[0]}x{anim.size[1]} {n:2d} frames {total:5d} ms "
              f"loop {anim.loop} disposal {anim.disposal}")
    for name, fn, palette in STILLS:
        if args.only and name not in args.only:
            continue
        img = fn()
        save_bmp(img, name, palette)
        print(f"{name:20s} {img.width}x{img.height}")


if __name__ == "__main__":
    sys.exit(main())
