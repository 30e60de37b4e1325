"""The number kit's pictures: level one's characters, boxes and slots, level
two's space, ship, comets and bursts. make_art.py calls pictures(m) with itself
as m, so these use its primitives and palette only."""
import math

# Character values and the colour each one wears; the spots on its belly count its value.
CHARACTER_COLOURS = {2: "bird_blue", 3: "bird_green", 4: "bird_violet", 5: "primary"}


def pictures(m):
    P = m.PALETTE
    night = m.darker(P["secondary"], 0.62)

    def character(value):
        """A round bouncy friend facing right in a 120 x 120 box, with value spots."""
        body = P[CHARACTER_COLOURS[value]]
        belly = m.lighter(body, 0.55)
        parts = [
            m.ellipse(30, 104, 16, 9, m.darker(body, 0.2)),
            m.ellipse(84, 104, 16, 9, m.darker(body, 0.2)),
            m.circle(60, 62, 46, body),
            m.ellipse(30, 26, 11, 16, body, transform="rotate(-25 30 26)"),
            m.ellipse(90, 26, 11, 16, body, transform="rotate(25 90 26)"),
            m.ellipse(58, 78, 32, 24, belly),
        ]
        parts += m.eye(50, 46, 11) + m.eye(80, 46, 11)
        parts += [m.smile(66, 62, 18, P["text"], 4.5), m.cheek(38, 62, 6), m.cheek(94, 62, 6)]
        # The spots: a row of up to three, a second row below for the rest.
        rows = [min(value, 3), max(value - 3, 0)]
        for row, count in enumerate(rows):
            for i in range(count):
                x = 58 + (i - (count - 1) / 2) * 17
                parts.append(m.circle(x, 74 + row * 15, 6, m.darker(body, 0.15)))
        return m.svg(120, 120, parts)

    def aim_arrow():
        """Dots and a head pointing right: where the character will fly."""
        parts = [m.circle(30 + i * 42, 40, 9 - i, P["white"], fill_opacity=0.9) for i in range(5)]
        parts.append(m.rounded_polygon([(226, 18), (268, 40), (226, 62)], P["white"], 6))
        return m.svg(280, 80, parts)

    def glow():
        return m.svg(160, 160, [m.circle(80, 80, 78, P["sun"], fill_opacity=0.25),
                                m.circle(80, 80, 60, P["sun"], fill_opacity=0.3)])

    def launcher():
        """A spring pad on a little post: the launch point."""
        wood = P["trunk"]
        parts = [m.rect(70, 60, 60, 150, wood, rx=18),
                 m.rect(20, 20, 160, 44, m.lighter(wood, 0.2), rx=22)]
        parts += [m.stroke(f"M60 {70 + i * 26} L140 {82 + i * 26}", m.darker(wood, 0.25), 6) for i in range(5)]
        return m.svg(200, 220, parts)

    def box():
        """An open crate seen from the front, a plate for its number in the middle."""
        wood = P["primary"]
        parts = [m.rect(0, 0, 300, 220, m.darker(wood, 0.2), rx=28),
                 m.rect(12, 12, 276, 196, wood, rx=22),
                 m.rect(0, 0, 300, 40, m.darker(wood, 0.3), rx=20),
                 m.rect(56, 62, 188, 124, P["panel"], rx=30)]
        return m.svg(300, 220, parts)

    def slot():
        return m.svg(120, 120, [m.circle(60, 60, 56, P["panel_rim"]), m.circle(60, 60, 46, P["panel"])])

    def slope():
        """The ground under the launcher: grass on soil, sloping down to the boxes."""
        return m.svg(600, 200, [m.polygon([(0, 0), (600, 110), (600, 200), (0, 200)], P["meadow_shade"]),
                                m.polygon([(0, 0), (600, 110), (600, 130), (0, 22)], P["meadow"])])

    def thumbs_down():
        hand = P["skin"]
        parts = [m.circle(120, 120, 116, P["wrong"]),
                 m.rect(62, 58, 62, 88, hand, rx=22),
                 m.rect(112, 52, 56, 30, hand, rx=15), m.rect(112, 80, 56, 28, hand, rx=14),
                 m.rect(112, 106, 52, 26, hand, rx=13), m.rect(112, 130, 46, 24, hand, rx=12),
                 m.rect(84, 140, 36, 70, hand, rx=18)]
        return m.svg(240, 240, parts)

    def space_bg():
        parts = [m.rect(0, 0, 1920, 1080, night)]
        seed = 7
        for _ in range(70):
            seed = (seed * 1103515245 + 12345) % 2147483648
            x = seed % 1920
            seed = (seed * 1103515245 + 12345) % 2147483648
            y = seed % 1080
            r = 2 + seed % 4
            parts.append(m.circle(x, y, r, P["white"], fill_opacity=0.5 + (seed % 5) / 10))
        parts.append(m.circle(1700, 880, 120, m.lighter(P["bird_violet"], 0.2)))
        parts.append(m.ellipse(1700, 880, 190, 34, "none", stroke=P["sun"], stroke_width=14,
                               transform="rotate(-15 1700 880)"))
        parts.append(m.circle(230, 190, 70, m.lighter(P["right"], 0.2)))
        parts.append(m.circle(210, 170, 18, m.darker(P["right"], 0.1)))
        return m.svg(1920, 1080, parts)

    def ship_parts():
        """A friendly rocket pointing up in a 200 x 300 box; the round window holds the target number."""
        body = P["white"]
        red = P["wrong"]
        parts = [m.path("M60 230 C40 250 60 280 100 292 C140 280 160 250 140 230 Z", P["primary"]),
                 m.path("M44 150 L8 220 C4 232 14 240 26 234 L60 214 Z", red),
                 m.path("M156 150 L192 220 C196 232 186 240 174 234 L140 214 Z", red),
                 m.path("M40 230 C24 140 50 50 100 6 C150 50 176 140 160 230 Z", body),
                 m.path("M70 40 C80 26 90 14 100 6 C110 14 120 26 130 40 Z", red),
                 m.circle(100, 122, 62, P["secondary"]),
                 m.circle(100, 122, 54, P["panel"])]  # wide enough for a two-digit number
        parts += m.eye(78, 196, 9) + m.eye(122, 196, 9)
        parts.append(m.smile(100, 212, 20, P["text"], 4))
        return parts

    def ship():
        return m.svg(200, 300, ship_parts())

    def comet_parts():
        """A round dark rock in a glowing rim with its tail streaming down, in a 200 x 400 box;
        the head sits at the box's centre, where the comet turns and its fact is written
        in light letters."""
        rock = m.darker(P["bird_violet"], 0.5)
        tail = [m.path("M40 220 C50 290 80 350 100 400 C120 350 150 290 160 220 Z", P["sun_ray"],
                       fill_opacity=0.55),
                m.path("M66 230 C74 290 90 330 100 362 C110 330 126 290 134 230 Z", P["white"],
                       fill_opacity=0.5)]
        return tail + [m.circle(100, 200, 92, P["sun"]), m.circle(100, 200, 84, rock)]

    def comet():
        return m.svg(200, 400, comet_parts())

    def comet_reached():
        """Why a level-two game ended: a comet, tail streaming behind it, at the rocket's nose."""
        head_on = m.group(comet_parts(), "translate(-100 -200)")
        parts = [m.circle(120, 120, 116, night),
                 m.place(ship_parts(), 46, 96, scale=0.48),
                 m.place([head_on], 116, 80, scale=0.35, rotate=-135)]
        return m.svg(240, 240, parts)

    def bullet():
        return m.svg(60, 60, [m.circle(30, 30, 28, P["sun"], fill_opacity=0.45), m.circle(30, 30, 16, P["white"])])

    def burst():
        star = m.star_points(120, 120, 116, 54, points=8)
        return m.svg(240, 240, [m.rounded_polygon(star, P["sun"], 8),
                                m.rounded_polygon(m.star_points(120, 120, 70, 34, points=8), P["white"], 6)])

    def wrong_hit():
        """A grey puff with a red cross: that was not it."""
        parts = [m.circle(120 + 70 * math.cos(a), 120 + 70 * math.sin(a), 52, m.lighter(P["text"], 0.55))
                 for a in (i * math.pi / 3 for i in range(6))]
        parts.append(m.circle(120, 120, 80, m.lighter(P["text"], 0.6)))
        parts.append(m.stroke("M92 92 L148 148 M148 92 L92 148", P["wrong"], 18))
        return m.svg(240, 240, parts)

    def icon_turn(direction):
        """An arch over the top ending in a head: anticlockwise for left, clockwise for right."""
        end = 340 if direction == "right" else 200
        head_at = m.polar(48, 56, 28, end)
        pointing = end + 90 if direction == "right" else end - 90
        return m.icon([m.arc(48, 56, 28, 200, 340, 12), m.arrow_head(*head_at, pointing)])

    def icon_fire():
        return m.icon([m.rounded_polygon(m.star_points(48, 48, 36, 16), m.ICON, 4)])

    out = {
        "nk_aim_arrow": aim_arrow,
        "nk_glow": glow,
        "nk_launcher": launcher,
        "nk_box": box,
        "nk_slot": slot,
        "nk_slope": slope,
        "nk_thumbs_down": thumbs_down,
        "nk_space_bg": space_bg,
        "nk_ship": ship,
        "nk_comet": comet,
        "nk_comet_reached": comet_reached,
        "nk_bullet": bullet,
        "nk_burst": burst,
        "nk_wrong_hit": wrong_hit,
        "nk_icon_left": lambda: icon_turn("left"),
        "nk_icon_right": lambda: icon_turn("right"),
        "nk_icon_fire": icon_fire,
    }
    for value in CHARACTER_COLOURS:
        out[f"nk_character_{value}"] = lambda v=value: character(v)
    return out
