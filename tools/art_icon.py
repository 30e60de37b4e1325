"""The app's icon for the desktop's menus (packaging/mathmeadow.svg): a blue bird
on the meadow under the sun, on a rounded square of sky, readable from 16 pixels up.

Imported by make_art.py, whose primitives and palette it uses.
"""
from make_art import P, ROOT, bird_parts, path, place, rect, sun_shapes, svg

ICON_FILE = ROOT / "packaging" / "mathmeadow.svg"


def icon():
    defs = ('<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="256">'
            f'<stop offset="0" stop-color="{P["sky_top"]}"/>'
            f'<stop offset="1" stop-color="{P["sky_bottom"]}"/></linearGradient>')
    parts = [rect(8, 8, 240, 240, "url(#sky)", rx=48)]
    parts += sun_shapes(192, 70, 30)
    parts += [
        path("M8 168 C70 146 150 150 248 164 V200 C248 226 226 248 200 248 H56 C30 248 8 226 8 200 Z",
             P["meadow_shade"]),
        path("M8 190 C90 170 170 178 248 190 V200 C248 226 226 248 200 248 H56 C30 248 8 226 8 200 Z",
             P["meadow"]),
        place(bird_parts("blue"), 38, 70, scale=1.35),
    ]
    return svg(256, 256, parts, defs)


def write():
    ICON_FILE.parent.mkdir(parents=True, exist_ok=True)
    ICON_FILE.write_text(icon(), encoding="utf-8")
    print(f"wrote the icon to {ICON_FILE}")
