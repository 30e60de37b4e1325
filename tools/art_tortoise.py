"""The tortoise game's pictures: the tortoise seen from above in four walking
steps, the spots on its shell (one picture a count, 1 to 25), the meadow with its
path and pond, the option sign, the star, and the two effect pieces.

make_art.py calls pictures(m) with itself as m, so these use its primitives and
palette only. The tortoise faces left, the way it crawls; the game turns it.
"""

TORTOISE_W, TORTOISE_H = 240, 180  # 2.4 x 1.8 world units
SHELL_CX, SHELL_CY, SHELL_RX, SHELL_RY = 128, 90, 86, 70
WALK_STEPS = 4
MEADOW_W, MEADOW_H = 2400, 1000  # 24 x 10 world units, its left edge at the screen's
PATH_Y = 470  # the tortoises' way across, 0.3 units above the middle
COUNTS = range(1, 26)


def pictures(m):
    P = m.PALETTE
    shell = P["bird_brown"]
    shell_rim = m.darker(shell, 0.2)
    shell_plate = m.lighter(shell, 0.12)
    skin = P["tortoise_skin"]
    skin_shade = m.darker(skin, 0.15)
    water = m.mix(P["sky_top"], P["secondary"], 0.45)
    sand = m.mix(P["panel_rim"], P["meadow"], 0.25)
    wood = m.lighter(P["trunk"], 0.1)
    # Spots by tens, so a child can count on from a full ten.
    tens_colours = (P["white"], P["sun"], P["sky_bottom"])

    def leg(x, y, reach):
        """A round leg poking out of the shell; reach moves it forward (left)."""
        return [m.ellipse(x - reach, y, 22, 17, skin), m.ellipse(x - reach - 10, y, 9, 9, skin_shade)]

    def walk(step):
        """One of four steps: diagonal leg pairs swing forward in turn, the head nods."""
        swing = (14, 0, -14, 0)[step]
        nod = (0, 3, 0, -3)[step]
        parts = [m.ellipse(SHELL_CX + 6, SHELL_CY + 8, SHELL_RX + 10, SHELL_RY + 8, P["text"], fill_opacity=0.12),
                 m.rounded_polygon([(210, 82), (236, 90), (210, 98)], skin, 5)]
        parts += leg(78, 30, swing) + leg(178, 150, swing) + leg(78, 150, -swing) + leg(178, 30, -swing)
        head_x = 36 + nod
        parts += [m.ellipse(head_x + 16, 90, 30, 18, skin),
                  m.ellipse(head_x, 90, 32, 27, skin)]
        parts += m.eye(head_x - 6, 74, 11, (-0.35, 0)) + m.eye(head_x - 6, 106, 11, (-0.35, 0))
        parts += [m.stroke(f"M{m.num(head_x - 28)} 82 Q{m.num(head_x - 34)} 90 {m.num(head_x - 28)} 98",
                           P["text"], 4.5),
                  m.cheek(head_x - 16, 66, 6), m.cheek(head_x - 16, 114, 6)]
        parts += [m.ellipse(SHELL_CX, SHELL_CY, SHELL_RX, SHELL_RY, shell_rim),
                  m.ellipse(SHELL_CX, SHELL_CY, SHELL_RX - 8, SHELL_RY - 8, shell),
                  m.ellipse(SHELL_CX - 6, SHELL_CY - 6, SHELL_RX - 34, SHELL_RY - 30, shell_plate,
                            fill_opacity=0.6)]
        return m.svg(TORTOISE_W, TORTOISE_H, parts)

    def dice(n):
        """Where the spots of 1 to 5 sit: the faces of a die."""
        c, d = (SHELL_CX, SHELL_CY), 36
        corners = [(c[0] - d, c[1] - d), (c[0] + d, c[1] + d), (c[0] + d, c[1] - d), (c[0] - d, c[1] + d)]
        faces = {1: [c], 2: corners[:2], 3: [corners[0], c, corners[1]], 4: corners, 5: corners + [c]}
        return faces[n]

    def spots(n):
        """n spots on the shell: a die's face up to 5, then rows of five, a colour a ten."""
        parts = []
        if n <= 5:
            for x, y in dice(n):
                parts += [m.circle(x, y, 15, P["white"]), m.circle(x - 4, y - 4, 5, P["sun"], fill_opacity=0.5)]
            return m.svg(TORTOISE_W, TORTOISE_H, parts)
        rows = (n + 4) // 5
        dx, dy, r = 26, 24, 10
        top = SHELL_CY - (rows - 1) * dy / 2
        for i in range(n):
            row, col = divmod(i, 5)
            x, y = SHELL_CX - 2 * dx + col * dx, top + row * dy
            parts.append(m.circle(x, y, r, tens_colours[i // 10]))
        return m.svg(TORTOISE_W, TORTOISE_H, parts)

    def meadow():
        """The meadow from above: a sandy way across, grass tufts, flowers and stones."""
        parts = [m.rect(0, 0, MEADOW_W, MEADOW_H, P["meadow"])]
        for x, y, rx, ry in [(300, 180, 260, 90), (1200, 140, 320, 80), (2050, 220, 280, 100),
                             (700, 820, 340, 110), (1700, 860, 300, 90), (2300, 700, 180, 80)]:
            parts.append(m.ellipse(x, y, rx, ry, P["meadow_shade"], fill_opacity=0.35))
        parts.append(m.path(f"M0 {PATH_Y - 62} C600 {PATH_Y - 86} 1200 {PATH_Y - 40} {MEADOW_W} {PATH_Y - 70} "
                            f"V{PATH_Y + 72} C1700 {PATH_Y + 90} 900 {PATH_Y + 52} 0 {PATH_Y + 78} Z", sand))
        for x, y in [(200, 250), (520, 300), (980, 90), (1420, 320), (1880, 70), (2260, 330), (90, 660),
                     (640, 640), (1100, 950), (1500, 660), (1960, 960), (2340, 620), (300, 930), (1280, 700)]:
            parts += m.grass_tuft(x, y, 34, P["meadow_shade"])
        # no flower in the top bar's band (y < 200), where it would clutter the question and the score
        for x, y, petal in [(430, 240, P["heart"]), (1100, 260, P["white"]), (1620, 250, P["bird_violet"]),
                            (2150, 300, P["heart"]), (260, 740, P["white"]), (1000, 660, P["bird_violet"]),
                            (1850, 700, P["white"]), (2220, 900, P["heart"])]:
            parts += [m.circle(*m.polar(x, y, 14, -90 + i * 72), 10, petal) for i in range(5)]
            parts.append(m.circle(x, y, 9, P["bird_yellow"]))
        for x, y, r in [(820, PATH_Y - 95, 20), (1560, PATH_Y + 100, 16), (2120, PATH_Y - 100, 18)]:
            parts += [m.ellipse(x, y, r * 1.3, r, m.mix(P["trunk"], P["white"], 0.55)),
                      m.ellipse(x - r * 0.3, y - r * 0.3, r * 0.5, r * 0.3, P["white"], fill_opacity=0.4)]
        return m.svg(MEADOW_W, MEADOW_H, parts)

    def pond():
        """The water the tortoises wade through, with a lily leaf and ripples."""
        parts = [m.ellipse(170, 130, 166, 126, m.darker(P["meadow_shade"], 0.05)),
                 m.ellipse(170, 130, 154, 114, water)]
        for cx, cy, rx in [(110, 90, 40), (220, 170, 52), (200, 70, 30)]:
            parts.append(m.ellipse(cx, cy, rx, rx * 0.3, "none", stroke=m.lighter(water, 0.35), stroke_width=6))
        parts += [m.path("M262 196 A30 26 0 1 1 290 180 L262 186 Z", m.lighter(P["meadow"], 0.25)),
                  m.circle(70, 190, 12, P["heart"]), m.circle(70, 190, 5, P["bird_yellow"])]
        return m.svg(340, 260, parts)

    def sign():
        """An option box: a light wooden sign with a rim, for a dark number."""
        return m.svg(320, 190, [
            m.rect(6, 14, 308, 170, m.darker(wood, 0.25), rx=30),
            m.rect(6, 6, 308, 170, wood, rx=30),
            m.rect(22, 20, 276, 142, P["panel"], rx=20),
            m.circle(38, 36, 6, m.darker(wood, 0.2)), m.circle(282, 36, 6, m.darker(wood, 0.2)),
        ])

    def star():
        """A life: a round golden star with a shine."""
        return m.svg(120, 120, [
            m.rounded_polygon(m.star_points(60, 64, 52, 24), m.darker(P["sun_ray"], 0.08), 6),
            m.rounded_polygon(m.star_points(60, 60, 50, 23), P["sun"], 6),
            m.ellipse(48, 44, 10, 6, P["white"], fill_opacity=0.55),
        ])

    def sparkle():
        return m.svg(100, 100, [m.rounded_polygon(m.star_points(50, 50, 46, 14, points=4), P["sun"], 4),
                                m.circle(50, 50, 10, P["white"])])

    def puff():
        return m.svg(100, 100, [m.circle(50, 56, 34, P["white"], fill_opacity=0.85),
                                m.circle(34, 44, 22, P["white"], fill_opacity=0.85),
                                m.circle(66, 40, 20, P["white"], fill_opacity=0.85)])

    out = {
        "tortoise_meadow": meadow,
        "tortoise_pond": pond,
        "tortoise_sign": sign,
        "tortoise_star": star,
        "tortoise_sparkle": sparkle,
        "tortoise_puff": puff,
    }
    for step in range(WALK_STEPS):
        out[f"tortoise_walk{step}"] = lambda s=step: walk(s)
    for n in COUNTS:
        out[f"tortoise_spots_{n}"] = lambda k=n: spots(k)
    return out
