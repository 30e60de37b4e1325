"""The shape game's pictures and its ten levels, kept here once: each level is a
picture of simple shapes on a grid of 120-pixel cells (a house, a boat, a
rocket, a cat, a tree, a fish, a car, a train, a castle, a town). A piece is
a shape in a colour, cells wide and high; its picture is drawn at that size,
so two pieces share a picture only when they look the same. The slots show
the same picture as a soft shadow in the piece's colour. The level table is also written out for
the scenes as scenes/shapes_levels.h.

make_art.py calls pictures(m) with itself as m, so these use its primitives
and palette only.
"""

CELL = 120  # reference pixels per grid cell
MARGIN = 7  # clear space round each shape, so neighbours never touch

# The colours a piece may have: names of palette entries.
COLOURS = {
    "orange": "primary", "blue": "secondary", "red": "wrong", "green": "crown", "brown": "trunk",
    "yellow": "bird_yellow", "violet": "bird_violet", "pink": "heart", "dark": "text", "white": "white",
}

# Each level: its name and its pieces as (shape, colour, column, row, width, height),
# column 0 at the left and row 0 at the bottom of a 10 x 4 grid.
LEVELS = [
    ("house", [
        ("ramp_up", "red", 2, 2, 1, 1), ("square", "red", 3, 2, 2, 1), ("ramp_down", "red", 5, 2, 1, 1),
        ("square", "brown", 4, 3, 1, 1),
        ("square", "orange", 2, 0, 1, 2), ("square", "orange", 5, 0, 1, 2),
        ("square", "blue", 3, 1, 1, 1), ("square", "blue", 4, 1, 1, 1),
        ("dome", "brown", 3, 0, 1, 1), ("circle", "green", 4, 0, 1, 1),
    ]),
    ("boat", [
        ("dome", "blue", 1, 0, 1, 1), ("dome", "blue", 2, 0, 1, 1), ("dome", "blue", 3, 0, 1, 1),
        ("dome", "blue", 4, 0, 1, 1), ("dome", "blue", 5, 0, 1, 1), ("dome", "blue", 6, 0, 1, 1),
        ("dome", "blue", 7, 0, 1, 1),
        ("wedge_left", "brown", 1, 1, 1, 1), ("square", "brown", 2, 1, 3, 1), ("wedge_right", "brown", 5, 1, 1, 1),
        ("ramp_up", "yellow", 2, 2, 1, 2), ("square", "dark", 3, 2, 1, 2), ("ramp_down", "red", 4, 2, 1, 2),
        ("circle", "yellow", 7, 3, 1, 1),
    ]),
    ("rocket", [
        ("tri_up", "red", 4, 3, 1, 1), ("circle", "yellow", 4, 2, 1, 1), ("square", "blue", 4, 1, 1, 1),
        ("ramp_up", "red", 3, 1, 1, 1), ("ramp_down", "red", 5, 1, 1, 1), ("tri_down", "orange", 4, 0, 1, 1),
        ("star", "yellow", 1, 3, 1, 1), ("star", "yellow", 2, 0, 1, 1), ("star", "yellow", 7, 3, 1, 1),
        ("star", "yellow", 8, 1, 1, 1), ("circle", "violet", 6, 0, 1, 1),
    ]),
    ("cat", [
        ("tri_up", "orange", 3, 3, 1, 1), ("tri_up", "orange", 5, 3, 1, 1), ("dome", "orange", 4, 3, 1, 1),
        ("square", "orange", 3, 2, 3, 1), ("circle", "orange", 3, 0, 3, 2), ("ramp_up", "orange", 6, 0, 1, 1),
        ("circle", "violet", 1, 0, 1, 1), ("diamond", "blue", 8, 0, 1, 1), ("circle", "yellow", 8, 3, 1, 1),
    ]),
    ("tree", [
        ("circle", "green", 2, 2, 3, 2), ("square", "brown", 3, 0, 1, 2),
        ("circle", "pink", 6, 1, 1, 1), ("star", "yellow", 7, 1, 1, 1), ("circle", "violet", 8, 1, 1, 1),
        ("dome", "green", 6, 0, 1, 1), ("dome", "green", 7, 0, 1, 1), ("dome", "green", 8, 0, 1, 1),
        ("dome", "green", 1, 0, 1, 1), ("dome", "green", 5, 0, 1, 1),
        ("circle", "yellow", 8, 3, 1, 1), ("dome", "white", 6, 3, 1, 1),
    ]),
    ("fish", [
        ("diamond", "orange", 3, 1, 2, 2), ("tri_right", "orange", 2, 1, 1, 2), ("ramp_down", "red", 4, 3, 1, 1),
        ("circle", "blue", 6, 2, 1, 1), ("circle", "blue", 6, 3, 1, 1), ("circle", "blue", 7, 3, 1, 1),
        ("star", "pink", 6, 0, 1, 1),
    ]),
    ("car", [
        ("square", "red", 2, 1, 4, 1), ("ramp_up", "blue", 3, 2, 1, 1), ("square", "blue", 4, 2, 1, 1),
        ("ramp_down", "blue", 5, 2, 1, 1), ("circle", "dark", 2, 0, 1, 1), ("circle", "dark", 5, 0, 1, 1),
        ("circle", "yellow", 6, 1, 1, 1), ("circle", "green", 8, 2, 1, 1), ("square", "brown", 8, 1, 1, 1),
        ("star", "yellow", 0, 3, 1, 1), ("dome", "white", 7, 3, 1, 1),
    ]),
    ("train", [
        ("square", "red", 1, 1, 1, 2), ("square", "orange", 2, 1, 2, 1), ("square", "dark", 3, 2, 1, 1),
        ("circle", "dark", 1, 0, 1, 1), ("circle", "dark", 2, 0, 1, 1), ("circle", "dark", 3, 0, 1, 1),
        ("circle", "dark", 5, 0, 1, 1), ("circle", "dark", 6, 0, 1, 1), ("circle", "dark", 8, 0, 1, 1),
        ("circle", "dark", 9, 0, 1, 1),
        ("square", "blue", 5, 1, 2, 1), ("square", "blue", 8, 1, 2, 1),
        ("star", "yellow", 5, 2, 1, 1), ("circle", "violet", 6, 2, 1, 1), ("dome", "green", 8, 2, 1, 1),
        ("square", "pink", 9, 2, 1, 1), ("dome", "white", 3, 3, 1, 1),
    ]),
    ("castle", [
        ("square", "brown", 2, 0, 1, 2), ("square", "brown", 6, 0, 1, 2),
        ("tri_up", "red", 2, 2, 1, 1), ("tri_up", "red", 6, 2, 1, 1),
        ("square", "blue", 3, 0, 1, 1), ("square", "blue", 5, 0, 1, 1), ("square", "blue", 3, 1, 1, 1),
        ("square", "blue", 5, 1, 1, 1), ("dome", "brown", 4, 0, 1, 1), ("circle", "yellow", 4, 1, 1, 1),
        ("tri_right", "yellow", 4, 2, 1, 1), ("circle", "yellow", 8, 3, 1, 1),
    ]),
    ("town", [
        ("tri_up", "red", 0, 2, 1, 1), ("square", "orange", 0, 1, 1, 1), ("square", "brown", 0, 0, 1, 1),
        ("tri_up", "red", 2, 2, 1, 1), ("square", "orange", 2, 1, 1, 1), ("square", "brown", 2, 0, 1, 1),
        ("tri_up", "red", 4, 2, 1, 1), ("square", "orange", 4, 1, 1, 1), ("square", "brown", 4, 0, 1, 1),
        ("tri_up", "red", 6, 2, 1, 1), ("square", "orange", 6, 1, 1, 1), ("square", "brown", 6, 0, 1, 1),
        ("circle", "green", 1, 1, 1, 1), ("circle", "green", 3, 1, 1, 1), ("circle", "green", 5, 1, 1, 1),
        ("circle", "green", 7, 1, 1, 1), ("square", "dark", 1, 0, 1, 1), ("square", "dark", 3, 0, 1, 1),
        ("square", "dark", 5, 0, 1, 1), ("square", "dark", 7, 0, 1, 1),
        ("circle", "yellow", 8, 3, 1, 1), ("dome", "white", 1, 3, 1, 1), ("dome", "white", 4, 3, 1, 1),
    ]),
]


def sprite_name(shape, colour, w, h):
    return f"tess_{shape}_{colour}_{w}x{h}"


def shadow_opacity(colour):
    """How much of a piece's colour its shadow keeps: more for a dark piece, whose
    shadow would otherwise fade into a paler colour's look."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    luminance = (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255
    return round(0.4 + 0.55 * (1 - luminance), 2)


def pieces_header(levels, palette):
    """The level table for the scenes: each piece's picture, its rect on the grid and its shadow's opacity."""
    rows = []
    for name, pieces in levels:
        items = ",\n".join(f'        {{"{sprite_name(s, c, w, h)}", {x}, {y}, {w}, {h}, '
                           f'{shadow_opacity(palette[COLOURS[c]])}f}}'
                           for s, c, x, y, w, h in pieces)
        rows.append(f'    {{"{name}", {{\n{items},\n    }}}},')
    return ("// The shape game's ten levels: each piece's picture, its cells on a 10 x 4 grid\n"
            "// (column from the left, row from the bottom, width, height) and how much of\n"
            "// its colour its shadow keeps. Written by tools/art_shapes.py with the pictures:\n"
            "// edit it there.\n"
            "#pragma once\n\n#include <string>\n#include <vector>\n\nnamespace mm::scenes::shapes {\n\n"
            f"inline constexpr float kCell = {CELL};\n\n"
            "struct PieceDef {\n    std::string sprite;\n    int column, row, width, height;\n"
            "    float shadow;  // the shadow's opacity\n};\n\n"
            "struct LevelDef {\n    std::string name;\n    std::vector<PieceDef> pieces;\n};\n\n"
            "inline const std::vector<LevelDef> kLevels = {\n" + "\n".join(rows) + "\n};\n\n"
            "}  // namespace mm::scenes::shapes\n")


def pictures(m):
    P = m.PALETTE

    def outline(shape, w, h):
        """The shape's corners inside a w x h box, or None for a round shape."""
        a, b = MARGIN, MARGIN
        r, t = w - MARGIN, h - MARGIN
        cx, cy = w / 2, h / 2
        return {
            "square": [(a, b), (r, b), (r, t), (a, t)],
            "tri_up": [(a, t), (cx, b), (r, t)],
            "tri_down": [(a, b), (r, b), (cx, t)],
            "tri_right": [(a, b), (r, cy), (a, t)],
            "ramp_up": [(a, t), (r, b), (r, t)],
            "ramp_down": [(a, b), (r, t), (a, t)],
            "wedge_left": [(a, b), (r, b), (r, t)],
            "wedge_right": [(a, b), (r, b), (a, t)],
            "diamond": [(cx, b), (r, cy), (cx, t), (a, cy)],
            "star": m.star_points(cx, cy + (h - 2 * MARGIN) * 0.04, min(w, h) / 2 - MARGIN,
                                  (min(w, h) / 2 - MARGIN) * 0.5),
        }.get(shape)

    def piece(shape, colour, w, h):
        fill = P[COLOURS[colour]]
        rim = m.darker(fill, 0.22) if colour != "white" else P["panel_rim"]
        style = dict(stroke=rim, stroke_width=8, stroke_linejoin="round")
        inset = MARGIN + 4  # the rim is drawn inside the box
        if shape == "circle":
            body = m.ellipse(w / 2, h / 2, w / 2 - inset, h / 2 - inset, fill, **style)
        elif shape == "dome":
            rx, ry = w / 2 - inset, h - 2 * inset
            body = m.path(f"M{inset} {h - inset} A{m.num(rx)} {m.num(ry)} 0 0 1 {m.num(w - inset)} {h - inset} Z",
                          fill, **style)
        elif shape == "square":
            body = m.rect(inset, inset, w - 2 * inset, h - 2 * inset, fill, rx=18, **style)
        else:
            pts = outline(shape, w, h)
            cx, cy = sum(x for x, _ in pts) / len(pts), sum(y for _, y in pts) / len(pts)
            pts = [(x + (cx - x) * 0.06, y + (cy - y) * 0.06) for x, y in pts]  # room for the rim
            body = m.polygon(pts, fill, **style)
        shine = m.ellipse(w * 0.33, h * 0.32, min(w, h) * 0.09, min(w, h) * 0.06, P["white"], fill_opacity=0.4)
        return m.svg(w, h, [body, shine])

    def tray():
        """The wooden shelf the pieces wait on."""
        wood = m.lighter(P["trunk"], 0.25)
        parts = [m.rect(6, 6, 1484, 258, wood, rx=36, stroke=P["trunk"], stroke_width=10),
                 m.rect(40, 226, 1416, 14, m.darker(wood, 0.12), rx=7)]
        return m.svg(1496, 270, parts)

    def board():
        """The pale board the shadows lie on."""
        return m.svg(1400, 560, [m.rect(6, 6, 1388, 548, P["panel"], rx=44, stroke=P["panel_rim"], stroke_width=12)])

    out = {"tess_tray": tray, "tess_board": board}
    for _, pieces in LEVELS:
        for s, c, _, _, w, h in pieces:
            out[sprite_name(s, c, w, h)] = (lambda s=s, c=c, w=w, h=h: piece(s, c, w * CELL, h * CELL))
    header = m.ROOT / "scenes" / "shapes_levels.h"
    header.write_text(pieces_header(LEVELS, P), encoding="utf-8")
    return out
