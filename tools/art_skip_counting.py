"""The skip-counting game's pictures: the pond, the lily leaves of the hundred
board, the frog sitting and leaping, the friendly snake (quiet and talking), the
splash, the whirlpool, the frog's start stone and the life bar's fill.

make_art.py calls pictures(m) with itself as m, so these use its primitives and
palette only. The frog and the snake are drawn seen from above with the head at
the top: the game turns them to face where they go.
"""


def pictures(m):
    P = m.PALETTE
    circle, ellipse, path, rect, stroke, svg, num = m.circle, m.ellipse, m.path, m.rect, m.stroke, m.svg, m.num
    water = m.mix(P["sky_top"], P["secondary"], 0.45)
    water_light = m.lighter(water, 0.35)
    leaf_green = m.lighter(P["meadow"], 0.25)
    leaf_rim = P["meadow_shade"]
    frog_green = P["frog"]
    snake_violet = P["bird_violet"]
    stone_grey = m.mix(P["trunk"], P["white"], 0.55)

    def ripple(cx, cy, rx):
        return ellipse(cx, cy, rx, rx * 0.3, "none", stroke=water_light, stroke_width=6)

    def reeds(x, y, h):
        return ([stroke(f"M{num(x + dx)} {num(y)} q{num(dx * 0.4)} {num(-h * 0.5)} {num(dx * 0.6)} {num(-h * f)}",
                        P["meadow_shade"], 8) for dx, f in ((-16, 0.8), (0, 1.0), (16, 0.7))]
                + [ellipse(x + 2, y - h * 0.78, 7, 20, P["trunk"])])

    def pond_bg():
        parts = [rect(0, 0, 1920, 1080, water)]
        for cx, cy, rx in [(300, 180, 90), (1300, 120, 70), (1700, 620, 110), (860, 980, 120), (140, 760, 80)]:
            parts.append(ripple(cx, cy, rx))
        parts += [path("M0 960 C120 930 200 990 320 1080 H0 Z", P["meadow"]),
                  path("M1920 0 V140 C1800 170 1700 90 1640 0 Z", P["meadow"])]
        parts += reeds(90, 1010, 150) + reeds(1840, 130, 130)
        return svg(1920, 1080, parts)

    def lily_leaf():
        # A round leaf with its notch at the top right; the middle stays plain for the number.
        d = "M49 49 L84 22 A40 40 0 1 1 60 10 Z"
        return svg(98, 98, [ellipse(51, 53, 42, 40, m.darker(water, 0.12), fill_opacity=0.5),
                            path(d, leaf_green, stroke=leaf_rim, stroke_width=5, stroke_linejoin="round"),
                            stroke("M49 49 L22 76 M49 49 L18 44 M49 49 L52 86", m.lighter(leaf_rim, 0.35), 3)])

    def frog(leaping=False):
        """Sitting, or in mid-leap with its legs stretched out behind and its arms ahead."""
        dark = m.darker(frog_green, 0.2)
        belly = m.lighter(frog_green, 0.45)
        if leaping:
            legs = [stroke("M40 86 L22 106 M72 86 L90 106", dark, 14),
                    ellipse(20, 106, 10, 6, dark), ellipse(92, 106, 10, 6, dark),
                    stroke("M36 46 L22 26 M76 46 L90 26", dark, 10)]
        else:  # folded back legs and little front feet
            legs = [ellipse(24, 84, 16, 22, dark, transform="rotate(-25 24 84)"),
                    ellipse(88, 84, 16, 22, dark, transform="rotate(25 88 84)"),
                    ellipse(30, 50, 10, 7, dark), ellipse(82, 50, 10, 7, dark)]
        parts = legs + [
            ellipse(56, 66, 32, 36, frog_green),
            ellipse(56, 74, 18, 20, belly),
            ellipse(56, 40, 30, 22, frog_green),
        ]
        parts += m.eye(40, 24, 13, look=(0, -0.2)) + m.eye(72, 24, 13, look=(0, -0.2))
        parts += [m.cheek(32, 46, 6), m.cheek(80, 46, 6), m.smile(56, 46, 26, width=4)]
        return svg(112, 112, parts)

    def snake(talking=False):
        """Seen from above, head up; talking, it opens a round friendly mouth."""
        spots = P["bird_yellow"]
        body = "M75 70 C40 88 40 112 75 122 C110 132 110 158 75 170 C58 176 52 182 60 186"
        parts = [stroke(body, m.darker(snake_violet, 0.15), 34), stroke(body, snake_violet, 26)]
        parts += [circle(x, y, 5, spots) for x, y in ((58, 94), (90, 124), (92, 150), (66, 172))]
        parts += [ellipse(75, 44, 34, 36, snake_violet), ellipse(75, 56, 22, 16, m.lighter(snake_violet, 0.4))]
        parts += m.eye(60, 34, 12, look=(0, -0.2)) + m.eye(90, 34, 12, look=(0, -0.2))
        parts += [m.cheek(52, 54, 6), m.cheek(98, 54, 6)]
        if talking:
            parts += [ellipse(75, 60, 9, 8, P["text"]), ellipse(75, 63, 5, 3, P["heart"])]
        else:
            parts.append(m.smile(75, 58, 24, width=4))
        return svg(150, 190, parts)

    def splash():
        drop = water_light
        parts = [ellipse(85, 110, 60, 20, "none", stroke=P["white"], stroke_width=8),
                 ellipse(85, 110, 36, 12, "none", stroke=drop, stroke_width=6)]
        for angle, r in ((-150, 10), (-120, 12), (-90, 14), (-60, 12), (-30, 10)):
            x, y = m.polar(85, 104, 62, angle)
            parts.append(circle(x, y, r, drop))
            parts.append(circle(x - r * 0.3, y - r * 0.3, r * 0.35, P["white"]))
        return svg(170, 170, parts)

    def whirlpool():
        parts = [circle(75, 75, 70, water, fill_opacity=0.85)]
        for i, r in enumerate((58, 44, 30, 16)):
            start = i * 70
            parts.append(m.arc(75, 75, r, start, start + 250, 9).replace(P["white"], m.lighter(water, 0.5)))
        parts.append(circle(75, 75, 8, m.darker(water, 0.35)))
        return svg(150, 150, parts)

    def pond():
        parts = [ellipse(280, 214, 270, 196, m.darker(water, 0.1)),
                 ellipse(280, 206, 250, 180, water_light),
                 ripple(200, 150, 60), ripple(360, 280, 70)]
        parts += reeds(40, 260, 90) + reeds(530, 190, 80)
        return svg(560, 420, parts)

    def start_stone():
        return svg(170, 90, [ellipse(85, 54, 82, 34, m.darker(stone_grey, 0.15)),
                             ellipse(85, 46, 76, 30, stone_grey),
                             ellipse(60, 36, 26, 9, P["white"], fill_opacity=0.35)])

    def life_fill():
        return svg(1000, 48, [rect(0, 0, 1000, 48, P["heart"], rx=24),
                              rect(20, 8, 960, 12, P["white"], rx=6, fill_opacity=0.25)])

    return {
        "pond_bg": pond_bg,
        "lily_leaf": lily_leaf,
        "frog": frog,
        "frog_jump": lambda: frog(leaping=True),
        "snake": snake,
        "snake_talk": lambda: snake(talking=True),
        "splash": splash,
        "whirlpool": whirlpool,
        "pond": pond,
        "start_stone": start_stone,
        "life_fill": life_fill,
    }
