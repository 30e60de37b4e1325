#!/usr/bin/env python3
"""Writes every SVG picture of Math Meadow into assets/art/, palette.txt, and the
same palette for the code (scenes/palette.h), so every colour lives here once.

Run from anywhere: python3 tools/make_art.py
The pictures use only what the app's SVG rasteriser draws: rect (with rx),
circle, ellipse, path, polygon, groups with transforms and one linear
gradient (the sky). No text, filters, masks, clip paths, CSS or <use>.
"""
import math
import pathlib
import sys

# The one palette. The first block is the app's colour roles; the second holds
# the few decoration colours the pictures need on top of them.
PALETTE = {
    "sky_top": "#7EC8F2",
    "sky_bottom": "#CFEFFF",
    "meadow": "#8BCB5B",
    "meadow_shade": "#6FAF45",
    "trunk": "#8A5A3B",
    "crown": "#4FA64A",
    "crown_light": "#62B95A",
    "panel": "#FFF8E7",
    "panel_rim": "#E8D9B5",
    "primary": "#FF8A3D",
    "primary_pressed": "#E8752B",
    "secondary": "#4FA3E0",
    "label": "#FFFFFF",
    "text": "#2B2B3A",
    "right": "#3CB371",
    "wrong": "#E5534B",
    "heart": "#F0506E",
    "timer_full": "#3CB371",
    "timer_low": "#F2B33D",
    "bird_blue": "#2F7FE0",
    "bird_brown": "#9A6434",
    "bird_green": "#2EAD5B",
    "bird_yellow": "#F4C430",
    "bird_violet": "#8E5BD6",
    # decoration
    "white": "#FFFFFF",
    "sun": "#FFD54A",
    "sun_ray": "#FFC53D",
    "skin": "#F6C7A1",
    "frog": "#7CCB3F",
    "tortoise_skin": "#A8D86E",
}
P = PALETTE
BIRD_COLOURS = ("blue", "brown", "green", "yellow", "violet")

ROOT = pathlib.Path(__file__).resolve().parent.parent
ART_DIR = ROOT / "assets" / "art"
PALETTE_HEADER = ROOT / "scenes" / "palette.h"
VEIL_ALPHA = 0.4  # the dark veil behind panels


# ---------------------------------------------------------------- primitives

def num(v):
    """Shortest readable form of a coordinate (two decimals at most)."""
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{num(value) if isinstance(value, (int, float)) else value}"')
    return " ".join(parts)


def rect(x, y, w, h, fill, rx=0, **kw):
    return f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, **kw)}/>"


def circle(cx, cy, r, fill, **kw):
    return f"<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)}/>"


def ellipse(cx, cy, rx, ry, fill, **kw):
    return f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)}/>"


def path(d, fill, **kw):
    return f"<path {attrs(d=d, fill=fill, **kw)}/>"


def polygon(points, fill, **kw):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return f"<polygon {attrs(points=pts, fill=fill, **kw)}/>"


def stroke(d, colour, width):
    """An open line with round caps and joins."""
    return path(d, "none", stroke=colour, stroke_width=width,
                stroke_linecap="round", stroke_linejoin="round")


def rounded_polygon(points, fill, radius):
    """A filled polygon whose corners are rounded by a stroke of the same colour."""
    return polygon(points, fill, stroke=fill, stroke_width=2 * radius, stroke_linejoin="round")


def group(children, transform=None, **kw):
    return f"<g {attrs(transform=transform, **kw)}>" + "".join(children) + "</g>"


def place(children, x, y, scale=1.0, rotate=0.0):
    transform = f"translate({num(x)} {num(y)})"
    if rotate:
        transform += f" rotate({num(rotate)})"
    if scale != 1.0:
        transform += f" scale({num(scale)})"
    return group(children, transform)


def svg(w, h, children, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">')
    body = "\n  ".join(children)
    defs_block = f"\n  <defs>{defs}</defs>" if defs else ""
    return f"{head}{defs_block}\n  {body}\n</svg>\n"


def mix(a, b, t):
    """Colour a moved towards b by t (0..1)."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def darker(c, t=0.2):
    return mix(c, "#000000", t)


def lighter(c, t=0.4):
    return mix(c, "#FFFFFF", t)


def polar(cx, cy, r, degrees):
    a = math.radians(degrees)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def star_points(cx, cy, outer, inner, points=5, start=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        pts.append(polar(cx, cy, r, start + i * 180 / points))
    return pts


# ---------------------------------------------------------------- shared parts

def eye(cx, cy, r, look=(0.25, 0.1)):
    """A big friendly eye: white, dark pupil looking slightly forward, shine."""
    px, py = cx + r * look[0], cy + r * look[1]
    return [circle(cx, cy, r, P["white"]),
            circle(px, py, r * 0.62, P["text"]),
            circle(px + r * 0.24, py - r * 0.26, r * 0.22, P["white"])]


def cheek(cx, cy, r):
    return ellipse(cx, cy, r, r * 0.7, P["heart"], fill_opacity=0.35)


def smile(cx, cy, w, colour=None, width=5):
    return stroke(f"M{num(cx - w / 2)} {num(cy)} Q{num(cx)} {num(cy + w * 0.45)} "
                  f"{num(cx + w / 2)} {num(cy)}", colour or P["text"], width)


def sun_shapes(cx, cy, r):
    """Sun disc with soft glow, rounded rays and a sleepy happy face."""
    parts = [circle(cx, cy, r * 1.34, P["white"], fill_opacity=0.3)]
    for i in range(12):
        angle = i * 30
        ray_len, ray_w = r * 0.34, r * 0.2
        parts.append(place([rect(r * 1.04, -ray_w / 2, ray_len, ray_w, P["sun_ray"], rx=ray_w / 2)],
                           cx, cy, rotate=angle))
    face = P["primary_pressed"]
    parts += [
        circle(cx, cy, r, P["sun"]),
        stroke(f"M{num(cx - r * 0.5)} {num(cy - r * 0.12)} q{num(r * 0.17)} {num(-r * 0.2)} "
               f"{num(r * 0.34)} 0", face, r * 0.09),
        stroke(f"M{num(cx + r * 0.16)} {num(cy - r * 0.12)} q{num(r * 0.17)} {num(-r * 0.2)} "
               f"{num(r * 0.34)} 0", face, r * 0.09),
        cheek(cx - r * 0.52, cy + r * 0.2, r * 0.15),
        cheek(cx + r * 0.52, cy + r * 0.2, r * 0.15),
        smile(cx, cy + r * 0.2, r * 0.6, face, r * 0.09),
    ]
    return parts


def cloud_shapes(x, y, w):
    """A soft cloud whose box starts at (x, y) and is w wide (about w * 0.55 high)."""
    s = w / 360
    puffs = [(80, 130, 62), (150, 92, 72), (232, 100, 64), (290, 136, 50)]
    parts = [rect(x + 30 * s, y + 120 * s, 300 * s, 66 * s, P["white"], rx=33 * s)]
    parts += [circle(x + px * s, y + py * s, r * s, P["white"]) for px, py, r in puffs]
    shade = lighter(P["sky_top"], 0.55)
    parts.insert(0, rect(x + 38 * s, y + 134 * s, 292 * s, 60 * s, shade, rx=30 * s))
    return parts


def flower(cx, cy, r, petal):
    parts = [stroke(f"M{num(cx)} {num(cy)} v{num(r * 2.6)}", P["meadow_shade"], max(4, r * 0.45))]
    parts += [circle(*polar(cx, cy, r, -90 + i * 72), r * 0.72, petal) for i in range(5)]
    parts.append(circle(cx, cy, r * 0.62, P["bird_yellow"]))
    return parts


def grass_tuft(x, y, h, colour):
    """Three soft blades of grass growing from (x, y)."""
    blades = []
    for angle, length in ((-30, 0.7), (0, 1.0), (28, 0.8)):
        tx, ty = polar(x, y, h * length, -90 + angle)
        w = h * 0.14
        bend_x = x + (tx - x) * 0.35
        mid_y = y - h * length * 0.5
        blades.append(path(f"M{num(x - w)} {num(y)} Q{num(bend_x - w * 0.4)} {num(mid_y)} "
                           f"{num(tx)} {num(ty)} Q{num(bend_x + w * 0.4)} {num(mid_y)} {num(x + w)} "
                           f"{num(y)} Z", colour, stroke=colour, stroke_width=4,
                           stroke_linejoin="round"))
    return blades


def leaf_cluster(x, y, degrees, size):
    """Three leaves fanned around a branch tip pointing along degrees."""
    d = "M0 0 Q10 -9 22 0 Q10 9 0 0 Z"
    parts = []
    for offset, colour in ((-40, P["crown"]), (40, P["crown"]), (0, darker(P["crown"], 0.08))):
        parts.append(place([path(d, colour, stroke=colour, stroke_width=4, stroke_linejoin="round")],
                           x, y, scale=size / 22, rotate=degrees + offset))
    return parts


def limb(x0, y0, x1, y1, w0, w1, bend, colour):
    """A tapered, gently curved branch from (x0, y0) to (x1, y1) with a round tip.

    bend lifts the middle of the branch (positive is up on screen)."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length  # unit normal
    if ny > 0:
        nx, ny = -nx, -ny  # normal points up on screen
    mx, my = (x0 + x1) / 2 + nx * bend, (y0 + y1) / 2 + ny * bend
    wm = (w0 + w1) / 2
    a0 = (x0 + nx * w0 / 2, y0 + ny * w0 / 2)
    b0 = (x0 - nx * w0 / 2, y0 - ny * w0 / 2)
    a1 = (x1 + nx * w1 / 2, y1 + ny * w1 / 2)
    b1 = (x1 - nx * w1 / 2, y1 - ny * w1 / 2)
    am = (mx + nx * wm / 2, my + ny * wm / 2)
    bm = (mx - nx * wm / 2, my - ny * wm / 2)
    # Quadratic control points that pass the curve through the midpoints.
    ac = (2 * am[0] - (a0[0] + a1[0]) / 2, 2 * am[1] - (a0[1] + a1[1]) / 2)
    bc = (2 * bm[0] - (b0[0] + b1[0]) / 2, 2 * bm[1] - (b0[1] + b1[1]) / 2)
    d = (f"M{num(a0[0])} {num(a0[1])} Q{num(ac[0])} {num(ac[1])} {num(a1[0])} {num(a1[1])} "
         f"L{num(b1[0])} {num(b1[1])} Q{num(bc[0])} {num(bc[1])} {num(b0[0])} {num(b0[1])} Z")
    return [path(d, colour), circle(x1, y1, w1 / 2, colour)]


# ---------------------------------------------------------------- birds

def bird_parts(colour, flap=False):
    """A round bird facing right in a 120 x 120 box; each colour has its own crest or tail."""
    body = P[f"bird_{colour}"]
    wing = darker(body, 0.2)
    belly = lighter(body, 0.5)
    beak = P["primary"] if colour != "yellow" else P["primary_pressed"]
    back = []   # drawn behind the body
    front = []  # drawn over the head

    if colour == "blue":  # one curl on the head
        front.append(stroke("M58 36 C54 22 62 10 74 12 C84 14 84 26 75 28 C69 29 67 23 71 21",
                            body, 8))
        back.append(rounded_polygon([(30, 74), (14, 70), (16, 82), (32, 86)], wing, 4))
    elif colour == "brown":  # long straight tail
        back.append(rounded_polygon([(36, 64), (4, 62), (3, 74), (34, 84)], wing, 5))
        back.append(rounded_polygon([(32, 74), (10, 70), (30, 80)], darker(body, 0.32), 2))
    elif colour == "green":  # three-feather crest
        for angle in (-32, 0, 32):
            x, y = polar(58, 36, 14, -90 + angle)
            back.append(place([ellipse(0, 0, 5.5, 13, wing)], x, y, rotate=angle))
        back.append(rounded_polygon([(30, 74), (14, 70), (16, 82), (32, 86)], wing, 4))
    elif colour == "yellow":  # fan tail
        for angle in (-150, -170, 170, 150):
            x, y = polar(32, 78, 16, angle)
            back.append(place([ellipse(0, 0, 16, 6.5, wing)], x, y, rotate=angle))
    elif colour == "violet":  # spiky tuft and forked tail
        back.append(rounded_polygon([(48, 40), (47, 20), (56, 32), (62, 14), (66, 32), (76, 22),
                                     (74, 42)], wing, 3))
        back.append(rounded_polygon([(34, 70), (6, 60), (18, 78), (6, 96), (34, 86)], wing, 3))

    parts = back + [
        circle(60, 68, 36, body),
        ellipse(67, 82, 23, 18, belly),
    ]
    if flap:
        parts.append(path("M62 66 C60 50 50 32 28 20 C29 27 27 33 22 37 C27 42 27 48 22 52 "
                          "C27 58 34 66 44 72 C54 76 62 74 62 66 Z", wing))
    else:
        parts.append(path("M64 68 C64 84 48 96 24 92 C30 86 28 80 30 72 C32 62 42 58 50 58 "
                          "C58 58 64 62 64 68 Z", wing))
    parts += eye(76, 54, 13)
    parts += [
        cheek(86, 72, 6.5),
        rounded_polygon([(93, 58), (108, 65), (93, 72)], beak, 3),
        stroke("M52 102 L50 112 M44 113 L56 113", beak, 5),
        stroke("M68 102 L68 112 M62 113 L74 113", beak, 5),
    ]
    return parts + front


def bird_svg(colour, flap):
    return svg(120, 120, bird_parts(colour, flap))


# ---------------------------------------------------------------- scenery

def meadow_bg(sun=True):
    defs = ('<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1080">'
            f'<stop offset="0" stop-color="{P["sky_top"]}"/>'
            f'<stop offset="1" stop-color="{P["sky_bottom"]}"/></linearGradient>')
    parts = [rect(0, 0, 1920, 1080, "url(#sky)")]
    if sun:
        parts += sun_shapes(1610, 230, 92)
    parts += cloud_shapes(330, 120, 380)
    parts += cloud_shapes(1020, 210, 300)
    parts += [
        path("M0 826 C240 776 500 780 740 812 C980 846 1210 786 1450 788 C1650 790 1800 818 1920 806 "
             "V1080 H0 Z", P["meadow_shade"]),
        path("M0 898 C300 846 560 866 840 902 C1120 938 1420 866 1920 884 V1080 H0 Z", P["meadow"]),
    ]
    for x, y, h in [(90, 1040, 34), (610, 1000, 30), (980, 1050, 36), (1320, 990, 30),
                    (1700, 1040, 34), (380, 955, 26), (1880, 960, 26)]:
        parts += grass_tuft(x, y, h, P["meadow_shade"])
    for x, y, petal in [(180, 960, P["heart"]), (460, 1010, P["white"]), (800, 960, P["bird_violet"]),
                        (1140, 1000, P["heart"]), (1510, 950, P["white"]), (1790, 1000, P["bird_violet"])]:
        parts += flower(x, y, 14, petal)
    return svg(1920, 1080, parts, defs)


def tree():
    crown_blobs = [(450, 330, 290), (215, 410, 185), (685, 410, 185), (300, 215, 165),
                   (600, 215, 165), (450, 150, 135), (140, 540, 120), (760, 540, 120),
                   (450, 560, 220), (290, 590, 160), (610, 590, 160)]
    parts = [ellipse(450, 986, 220, 14, P["meadow_shade"], fill_opacity=0.7)]
    parts += [circle(x, y, r, P["crown"]) for x, y, r in crown_blobs]
    parts += [circle(x - r * 0.1, y - r * 0.14, r * 0.8, P["crown_light"]) for x, y, r in crown_blobs]
    # One trunk from the flared roots up through the crown, darker on its right side.
    parts.append(path("M296 1000 C360 986 392 950 398 880 L416 560 L434 250 L442 120 "
                      "Q450 100 458 120 L466 250 L484 560 L502 880 C508 950 540 986 604 1000 Z",
                      P["trunk"]))
    parts.append(path("M452 112 Q456 114 458 120 L466 250 L484 560 L502 880 C508 950 540 986 "
                      "604 1000 L500 1000 C488 940 480 860 474 740 L456 220 Z",
                      darker(P["trunk"], 0.14)))
    # Branches in staggered tiers for the birds to perch on: (height on the trunk,
    # tip, thickness at the trunk, lift of the middle).
    branches = [
        (690, (70, 610), 50, 34), (550, (120, 470), 46, 32), (410, (160, 330), 40, 28),
        (280, (240, 210), 34, 22), (170, (340, 120), 26, 14),
        (620, (830, 545), 48, 34), (480, (790, 400), 44, 30), (345, (730, 265), 38, 24),
        (220, (620, 150), 30, 16),
    ]
    tips = [(450, 104, -90)]
    for y, (tx, ty), width, lift in branches:
        x0 = 450 + (-6 if tx < 450 else 6)
        parts += limb(x0, y, tx, ty, width, 16, lift, P["trunk"])
        tips.append((tx, ty, math.degrees(math.atan2(ty - y, tx - x0)) - (8 if tx < 450 else -8)))
    # A few twigs rising off the long branches, each with its own leaves.
    for x0, y0, x1, y1 in [(230, 640, 200, 570), (660, 585, 700, 515), (270, 505, 236, 440),
                           (640, 445, 680, 380), (300, 375, 280, 318)]:
        parts += limb(x0, y0, x1, y1, 18, 12, 4, P["trunk"])
        tips.append((x1, y1, math.degrees(math.atan2(y1 - y0, x1 - x0))))
    for x, y, degrees in tips:
        parts += leaf_cluster(x, y, degrees, 34)
    return svg(900, 1000, parts)


def sun():
    return svg(240, 240, sun_shapes(120, 120, 82))


def cloud():
    return svg(360, 200, cloud_shapes(0, 0, 360))


def heart():
    d = ("M60 104 C52 98 8 70 8 38 C8 18 22 6 38 6 C48 6 56 12 60 22 C64 12 72 6 82 6 "
         "C98 6 112 18 112 38 C112 70 68 98 60 104 Z")
    return svg(120, 110, [path(d, P["heart"]),
                          ellipse(34, 34, 12, 8, P["white"], fill_opacity=0.35,
                                  transform="rotate(-35 34 34)")])


# ---------------------------------------------------------------- buttons and panels

def lipped(w, h, face, lip, rx, lip_h, press=0):
    """A rounded face on a darker lip; press moves the face down over the lip."""
    return [rect(0, press, w, h - press, lip, rx=rx),
            rect(0, press, w, h - lip_h, face, rx=rx)]


def button(face, pressed=False):
    lip = darker(face, 0.14)
    press = 8 if pressed else 0
    return svg(240, 160, lipped(240, 160, face, lip, 36, 14, press))


def button_round(face):
    lip = darker(face, 0.14)
    return svg(140, 140, [circle(70, 70, 70, lip), ellipse(70, 64, 70, 64, face)])


def rimmed(w, h, rx, rim_w, fill=None, rim=None, lip=0):
    """A cream surface inside a rim; lip thickens the rim along the bottom."""
    fill = fill or P["panel"]
    rim = rim or P["panel_rim"]
    return [rect(0, 0, w, h, rim, rx=rx),
            rect(rim_w, rim_w, w - 2 * rim_w, h - 2 * rim_w - lip, fill, rx=max(rx - rim_w, 0))]


def panel():
    return svg(1100, 700, rimmed(1100, 700, 48, 12, lip=6))


def card():
    return svg(460, 260, rimmed(460, 260, 36, 10, lip=8))


def plate():
    return svg(700, 120, rimmed(700, 120, 60, 8))


def bubble():
    # One outline drawn inset by half the rim, so the rim's outer edge meets the box.
    d = ("M64 8 H936 A56 56 0 0 1 992 64 A56 56 0 0 1 936 120 H280 "
         "C240 122 196 138 152 152 C142 155 136 148 142 142 C154 132 160 126 162 120 H64 "
         "A56 56 0 0 1 8 64 A56 56 0 0 1 64 8 Z")
    return svg(1000, 160, [path(d, P["white"], stroke=P["panel_rim"], stroke_width=12,
                                stroke_linejoin="round")])


def bar_back():
    return svg(1000, 48, rimmed(1000, 48, 24, 6))


def bar_fill():
    return svg(1000, 48, [rect(0, 0, 1000, 48, P["timer_full"], rx=24),
                          rect(20, 8, 960, 12, P["white"], rx=6, fill_opacity=0.25)])


def white():
    return svg(16, 16, [rect(0, 0, 16, 16, P["white"])])


# ---------------------------------------------------------------- icons

ICON = P["white"]


def icon(parts):
    return svg(96, 96, parts)


def arc(cx, cy, r, start, end, width):
    """A round-capped arc drawn clockwise from angle start to angle end (degrees)."""
    sx, sy = polar(cx, cy, r, start)
    ex, ey = polar(cx, cy, r, end)
    large = 1 if (end - start) % 360 > 180 else 0
    return stroke(f"M{num(sx)} {num(sy)} A{num(r)} {num(r)} 0 {large} 1 {num(ex)} {num(ey)}",
                  ICON, width)


def arrow_head(x, y, degrees, size=20, width=14):
    """A chevron whose point is at (x, y) pointing along degrees."""
    ax, ay = polar(x, y, size, degrees + 180 - 45)
    bx, by = polar(x, y, size, degrees + 180 + 45)
    return stroke(f"M{num(ax)} {num(ay)} L{num(x)} {num(y)} L{num(bx)} {num(by)}", ICON, width)


def speaker():
    return rounded_polygon([(14, 36), (30, 36), (50, 18), (50, 78), (30, 60), (14, 60)], ICON, 4)


def icon_play():
    return icon([rounded_polygon([(32, 20), (32, 76), (78, 48)], ICON, 6)])


def icon_pause():
    return icon([rect(22, 16, 20, 64, ICON, rx=8), rect(54, 16, 20, 64, ICON, rx=8)])


def icon_home():
    body = "M22 46 H74 V76 A6 6 0 0 1 68 82 H28 A6 6 0 0 1 22 76 Z M40 82 V62 A4 4 0 0 1 44 58 H52 A4 4 0 0 1 56 62 V82 Z"
    return icon([path(body, ICON, fill_rule="evenodd"),
                 stroke("M12 48 L48 16 L84 48", ICON, 12)])


def icon_restart():
    end = 250
    return icon([arc(48, 50, 28, -60, end, 12),
                 arrow_head(*polar(48, 50, 28, end), end + 90, 18, 12)])


def icon_retry():
    return icon([stroke("M26 34 H58 A20 20 0 0 1 58 74 H42", ICON, 12),
                 arrow_head(22, 34, 180, 18, 12)])


def icon_next():
    return icon([stroke("M16 48 H76", ICON, 14), arrow_head(78, 48, 0, 28, 14)])


def icon_back():
    return icon([stroke("M80 48 H20", ICON, 14), arrow_head(18, 48, 180, 28, 14)])


def icon_globe():
    return icon([circle(48, 48, 36, "none", stroke=ICON, stroke_width=8),
                 ellipse(48, 48, 15, 36, "none", stroke=ICON, stroke_width=8),
                 stroke("M14 48 H82 M22 30 H74 M22 66 H74", ICON, 8)])


def icon_gear():
    """Eight rounded teeth round a ring, its hole left open."""
    outer, inner, hole, teeth = 40, 29, 12, 8
    points = []
    for k in range(teeth):
        middle = k * 360 / teeth
        for degrees, r in ((middle - 10, outer), (middle + 10, outer), (middle + 16, inner), (middle + 29, inner)):
            points.append(polar(48, 48, r, degrees))
    outline = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"
    ring = f"M{48 - hole} 48 A{hole} {hole} 0 1 0 {48 + hole} 48 A{hole} {hole} 0 1 0 {48 - hole} 48 Z"
    return icon([path(outline + " " + ring, ICON, fill_rule="evenodd")])


def icon_close():
    return icon([stroke("M24 24 L72 72 M72 24 L24 72", ICON, 14)])


def icon_sound_on():
    return icon([speaker(), arc(50, 48, 16, -45, 45, 8), arc(50, 48, 32, -45, 45, 8)])


def icon_sound_off():
    return icon([speaker(), stroke("M62 36 L84 60 M84 36 L62 60", ICON, 10)])


def icon_question():
    return icon([stroke("M30 34 A18 18 0 1 1 60 47 C52 53 48 56 48 64", ICON, 14),
                 circle(48, 82, 8, ICON)])


def icon_check():
    return icon([stroke("M18 50 L38 70 L78 26", ICON, 14)])


def icon_minus():
    return icon([stroke("M20 48 H76", ICON, 16)])


def hand_point():
    """The tutorials' pointing hand: a fist with the index finger up, its tip at
    the top left of the picture (the point the hand presses), a white cuff below."""
    skin = P["skin"]
    outline = darker(skin, 0.22)
    return svg(120, 160, [
        rect(22, 0, 30, 84, skin, rx=15),                       # the index finger
        ellipse(37, 14, 9, 10, P["white"], fill_opacity=0.45),  # its nail
        rect(18, 56, 78, 70, skin, rx=28),                      # the fist
        rect(50, 62, 26, 36, skin, rx=13, stroke=outline, stroke_width=4),
        rect(70, 68, 24, 34, skin, rx=12, stroke=outline, stroke_width=4),
        stroke("M30 100 C40 110 60 112 78 104", outline, 5),
        rect(24, 120, 68, 38, P["white"], rx=12, stroke=P["panel_rim"], stroke_width=4),
    ])


# ---------------------------------------------------------------- topic pictures

def topic(parts):
    return svg(240, 200, parts)


def ground_shadow(cx, cy, rx):
    return ellipse(cx, cy, rx, rx * 0.12, P["text"], fill_opacity=0.12)


def topic_tree(perched):
    """The topic pictures' small tree with birds on its branches at (x, y)."""
    parts = [ground_shadow(120, 188, 80),
             path("M104 190 C110 176 112 150 112 120 L128 120 C128 150 130 176 136 190 Z", P["trunk"])]
    blobs = [(120, 82, 66), (70, 104, 40), (170, 104, 40), (90, 52, 42), (150, 52, 42)]
    parts += [circle(x, y, r, P["crown"]) for x, y, r in blobs]
    parts += [circle(x - r * 0.1, y - r * 0.14, r * 0.8, P["crown_light"]) for x, y, r in blobs]
    parts += limb(120, 150, 120, 60, 20, 10, 0, P["trunk"])
    parts += limb(120, 120, 46, 106, 16, 10, 6, P["trunk"])
    parts += limb(120, 126, 196, 108, 16, 10, 6, P["trunk"])
    parts += [place(bird_parts(colour), x, y, scale=0.4) for colour, x, y in perched]
    return parts


def flight(colour, x, y, trail):
    """A flying bird with a dashed trail behind it, drawn from the (x, y) of its box."""
    (x0, y0), (x1, y1), (x2, y2) = trail
    return [path(f"M{num(x0)} {num(y0)} Q{num(x1)} {num(y1)} {num(x2)} {num(y2)}", "none", stroke=P["white"],
                 stroke_width=5, stroke_linecap="round", stroke_dasharray="2 12"),
            place(bird_parts(colour, flap=True), x, y, scale=0.42)]


def topic_birds_come():
    """Birds arriving: two fly in from the left onto a tree with two on it."""
    parts = topic_tree([("yellow", 130, 48), ("violet", 150, 84)])
    parts += flight("blue", 2, 8, [(4, 70), (10, 40), (22, 30)])
    parts += flight("green", 52, 40, [(24, 118), (44, 84), (58, 70)])
    return topic(parts)


def topic_birds_leave():
    """Birds leaving: two fly off to the top right from a tree with one left on it."""
    parts = topic_tree([("yellow", 90, 70)])
    parts += flight("brown", 150, 0, [(120, 64), (140, 40), (156, 26)])
    parts += flight("violet", 184, 46, [(150, 110), (174, 88), (190, 72)])
    return topic(parts)


def topic_birds_mixed():
    """Birds coming and going: one flies in from the left, one off to the right."""
    parts = topic_tree([("yellow", 96, 60), ("blue", 130, 86)])
    parts += flight("green", 4, 20, [(6, 96), (14, 60), (26, 44)])
    parts += flight("brown", 180, 4, [(150, 70), (170, 46), (186, 30)])
    return topic(parts)


def topic_place_value():
    pot = lighter(P["trunk"], 0.18)
    honey = P["timer_low"]
    parts = [
        ground_shadow(118, 188, 78),
        path("M62 76 C30 96 34 180 76 184 H160 C202 180 206 96 174 76 Z", pot),
        path("M62 76 C30 96 34 180 76 184 H96 C64 176 56 112 80 76 Z", darker(pot, 0.1)),
        rect(58, 54, 120, 30, darker(pot, 0.18), rx=14),
        path("M60 60 C60 40 176 40 176 60 C176 70 170 72 166 72 C162 72 160 78 160 90 "
             "C160 100 146 100 146 90 C146 80 142 74 134 74 C126 74 122 78 122 84 C122 94 108 94 "
             "108 84 C108 78 102 74 92 74 C84 74 80 80 80 98 C80 110 64 110 64 98 C64 86 60 78 60 60 Z",
             honey),
        ellipse(100, 50, 22, 6, P["white"], fill_opacity=0.35),
    ]
    for x, y, s in [(202, 120, 1.0), (26, 140, 0.8), (214, 166, 0.6)]:
        parts.append(place([path("M0 -18 C6 -8 12 0 12 6 C12 13 6 18 0 18 C-6 18 -12 13 -12 6 "
                                 "C-12 0 -6 -8 0 -18 Z", honey)], x, y, scale=s))
    parts += eye(102, 132, 9, (0.1, 0.1)) + eye(134, 132, 9, (0.1, 0.1))
    parts += [smile(118, 152, 22, P["text"], 5), cheek(88, 150, 7), cheek(148, 150, 7)]
    return topic(parts)


def topic_length():
    ruler = P["timer_low"]
    tick = darker(ruler, 0.4)
    parts = [ground_shadow(120, 190, 104), rect(8, 140, 224, 46, ruler, rx=10),
             rect(8, 176, 224, 10, darker(ruler, 0.12), rx=5)]
    for i in range(11):
        x = 20 + i * 20
        h = 20 if i % 2 == 0 else 12
        parts.append(rect(x - 2.5, 140, 5, h, tick, rx=2.5))
    skin, skin_dark = P["skin"], darker(P["skin"], 0.1)
    # A hand spread flat to measure a span, its sleeve inside the picture's top edge.
    hand = [rect(-30, -96, 60, 46, P["secondary"], rx=16),
            rect(-34, -66, 68, 20, darker(P["secondary"], 0.15), rx=10),
            rect(-22, -50, 44, 40, skin, rx=14)]
    for angle, length, w in [(70, 60, 17), (30, 78, 16), (8, 84, 16), (-14, 80, 15), (-36, 68, 14)]:
        hand.append(place([rect(-w / 2, 0, w, length, skin, rx=w / 2)], 0, 4, rotate=angle))
    hand += [ellipse(0, 4, 34, 30, skin), ellipse(-8, 12, 16, 11, skin_dark, fill_opacity=0.5)]
    parts.append(place(hand, 126, 100, rotate=16))
    return topic(parts)


def topic_shapes():
    return topic([
        ground_shadow(120, 188, 100),
        circle(66, 130, 50, P["wrong"]),
        place([rect(-44, -44, 88, 88, P["secondary"], rx=16)], 176, 136, rotate=10),
        rounded_polygon([(120, 22), (172, 104), (68, 104)], P["bird_yellow"], 10),
        ellipse(50, 112, 12, 8, P["white"], fill_opacity=0.3, transform="rotate(-35 50 112)"),
    ])


def topic_skip_counting():
    frog = P["frog"]
    frog_dark = darker(frog, 0.2)
    pad = P["crown"]
    parts = [
        ellipse(120, 172, 114, 26, P["sky_top"]),
        stroke("M30 176 q14 -6 28 0 M176 182 q14 -6 28 0", lighter(P["sky_top"], 0.5), 5),
        path("M120 164 L150 136 C200 140 226 150 226 162 C226 176 180 186 120 186 "
             "C60 186 14 176 14 162 C14 150 52 138 100 136 Z", pad),
        ellipse(56, 118, 22, 14, frog_dark), ellipse(184, 118, 22, 14, frog_dark),
        ellipse(120, 116, 62, 46, frog),
        ellipse(120, 132, 38, 26, lighter(frog, 0.5)),
        circle(90, 70, 22, frog), circle(150, 70, 22, frog),
    ]
    parts += eye(90, 68, 15, (0.05, 0.1)) + eye(150, 68, 15, (0.05, 0.1))
    parts += [
        smile(120, 102, 46, P["text"], 5),
        cheek(78, 104, 8), cheek(162, 104, 8),
        ellipse(92, 158, 16, 9, frog_dark), ellipse(148, 158, 16, 9, frog_dark),
    ]
    return topic(parts)


def topic_tortoise():
    shell = P["bird_brown"]
    plate_c = lighter(shell, 0.28)
    skin = P["tortoise_skin"]
    parts = [
        ground_shadow(116, 184, 96),
        rounded_polygon([(34, 146), (14, 150), (34, 156)], skin, 4),
        rect(48, 140, 26, 42, skin, rx=12), rect(140, 140, 26, 42, skin, rx=12),
        path("M150 128 C170 120 182 94 196 90 C214 86 232 100 230 118 C228 138 206 146 188 146 "
             "L160 150 Z", skin),
        path("M30 150 C30 74 70 44 108 44 C146 44 186 74 186 150 Z", shell),
        rect(22, 138, 172, 20, darker(shell, 0.18), rx=10),
        circle(108, 86, 20, plate_c), circle(66, 116, 16, plate_c), circle(150, 116, 16, plate_c),
        circle(108, 128, 14, plate_c), circle(78, 72, 10, plate_c), circle(140, 72, 10, plate_c),
    ]
    parts += eye(204, 106, 11, (0.2, 0.05))
    parts += [smile(212, 128, 20, P["text"], 4.5), cheek(198, 126, 6)]
    return topic(parts)


def topic_number_kit():
    body = P["secondary"]
    red = P["wrong"]
    flame = P["primary"]
    rocket = [
        path("M-18 40 C-24 54 -10 70 0 82 C10 70 24 54 18 40 Z", flame),
        path("M-9 42 C-12 52 -4 62 0 68 C4 62 12 52 9 42 Z", P["bird_yellow"]),
        path("M-26 6 L-46 36 C-48 42 -42 46 -36 42 L-20 32 Z", red),
        path("M26 6 L46 36 C48 42 42 46 36 42 L20 32 Z", red),
        path("M-26 40 C-34 0 -22 -46 0 -72 C22 -46 34 0 26 40 Z", body),
        path("M-16 -46 C-10 -58 -5 -66 0 -72 C5 -66 10 -58 16 -46 Z", red),
        rect(-8, 30, 16, 16, red, rx=6),
        circle(0, -10, 16, P["white"]),
        circle(0, -10, 10, lighter(body, 0.35)),
        circle(4, -14, 3.5, P["white"]),
    ]
    parts = [place(rocket, 112, 110, rotate=35)]
    for x, y, r in [(40, 40, 20), (204, 150, 16), (196, 36, 12), (40, 160, 10)]:
        parts.append(rounded_polygon(star_points(x, y, r, r * 0.5), P["bird_yellow"], 3))
    return topic(parts)


# ---------------------------------------------------------------- output

PICTURES = {
    "meadow_bg": meadow_bg,
    "tree": tree,
    "sun": sun,
    "cloud": cloud,
    "heart": heart,
    "button_primary": lambda: button(P["primary"]),
    "button_primary_pressed": lambda: button(P["primary_pressed"], pressed=True),
    "button_secondary": lambda: button(P["secondary"]),
    "button_round": lambda: button_round(P["secondary"]),
    "button_round_primary": lambda: button_round(P["primary"]),
    "panel": panel,
    "card": card,
    "plate": plate,
    "bubble": bubble,
    "bar_back": bar_back,
    "bar_fill": bar_fill,
    "white": white,
    "icon_play": icon_play,
    "icon_pause": icon_pause,
    "icon_home": icon_home,
    "icon_restart": icon_restart,
    "icon_next": icon_next,
    "icon_retry": icon_retry,
    "icon_globe": icon_globe,
    "icon_close": icon_close,
    "icon_gear": icon_gear,
    "icon_sound_on": icon_sound_on,
    "icon_sound_off": icon_sound_off,
    "icon_question": icon_question,
    "icon_check": icon_check,
    "icon_minus": icon_minus,
    "hand_point": hand_point,
    "icon_back": icon_back,
    "topic_birds_come": topic_birds_come,
    "topic_birds_leave": topic_birds_leave,
    "topic_birds_mixed": topic_birds_mixed,
    "topic_place_value": topic_place_value,
    "topic_length": topic_length,
    "topic_shapes": topic_shapes,
    "topic_skip_counting": topic_skip_counting,
    "topic_tortoise": topic_tortoise,
    "topic_number_kit": topic_number_kit,
}
for _colour in BIRD_COLOURS:
    PICTURES[f"bird_{_colour}"] = lambda c=_colour: bird_svg(c, flap=False)
    PICTURES[f"bird_{_colour}_flap"] = lambda c=_colour: bird_svg(c, flap=True)
PICTURES.update(__import__("art_number_kit").pictures(sys.modules[__name__]))
PICTURES.update(__import__("art_place_value").pictures(sys.modules[__name__]))
PICTURES.update(__import__("art_tortoise").pictures(sys.modules[__name__]))
PICTURES.update(__import__("art_length").pictures(sys.modules[__name__]))
PICTURES.update(__import__("art_skip_counting").pictures(sys.modules[__name__]))
PICTURES.update(__import__("art_shapes").pictures(sys.modules[__name__]))


# Pictures the scenes draw into boxes of other proportions (buttons, plates, bars, panels...):
# each says so, so that every renderer stretches it to the box rather than keeping its shape.
STRETCHED = {
    "button_primary", "button_primary_pressed", "button_secondary", "panel", "plate", "bubble", "bar_back",
    "bar_fill", "life_fill", "pond", "pot_empty", "pot_full", "nk_slope", "nk_ship",
} | {name for name in PICTURES if name.startswith("nk_character_")}


def stretched(text):
    """The picture's root element, told to fill whatever box it is drawn into."""
    return text.replace("<svg ", '<svg preserveAspectRatio="none" ', 1)


def main():
    ART_DIR.mkdir(parents=True, exist_ok=True)
    assert STRETCHED <= PICTURES.keys(), STRETCHED - PICTURES.keys()
    for name, make in PICTURES.items():
        text = make()
        (ART_DIR / f"{name}.svg").write_text(stretched(text) if name in STRETCHED else text, encoding="utf-8")
    lines = [f"{role} = {colour}" for role, colour in PALETTE.items()]
    (ART_DIR / "palette.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")
    PALETTE_HEADER.write_text(palette_header(), encoding="utf-8")
    print(f"wrote {len(PICTURES)} pictures and palette.txt to {ART_DIR}, and {PALETTE_HEADER}")
    import art_icon; art_icon.write()  # noqa: E702


def palette_header():
    """The palette as C++ constants for the scenes' texts and flat shapes."""
    rows = [f"inline constexpr Color {role} = rgb(0x{colour[1:]});" for role, colour in PALETTE.items()]
    rows.append(f"inline constexpr Color veil = rgb(0x000000, {VEIL_ALPHA}f);")
    return ("// The colours of the app. Written by tools/make_art.py from its palette: edit it there.\n"
            "#pragma once\n\n#include \"platform/geometry.h\"\n\nnamespace mm::palette {\n\n"
            + "\n".join(rows) + "\n\n}  // namespace mm::palette\n")


if __name__ == "__main__":
    main()
