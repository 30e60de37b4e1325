"""The length game's pictures: a hand span and a finger (each in two shades, so
the units on a strip read one by one), the tapes the strips lie on, and the
eighteen everyday objects a child measures. Each picture is drawn at 100 px per
world unit of the size the scene gives it, so an object's drawn length is its
value in hand spans (1.5 units each) or fingers (0.55 units each), from end to
end. make_art.py calls pictures(m) with itself as m, so these use its
primitives and palette only."""

SCALE = 100  # picture pixels per world unit
HAND = (150, 155)
FINGER = (55, 120)
TAPES = {"length_tape_hands": (1080, 175), "length_tape_fingers": (580, 140)}


def pictures(m):
    P = m.PALETTE
    skin = P["skin"]
    outline = m.darker(skin, 0.22)
    wood = m.lighter(P["trunk"], 0.25)
    metal = m.mix(P["white"], P["text"], 0.3)

    def finger_shape(x, y, w, length, angle, colour):
        """A finger from its root at (x, y), pointing up and turned by angle."""
        return m.place([m.rect(-w / 2, -length, w, length + w / 2, colour, rx=w / 2),
                        m.ellipse(0, -length + w * 0.55, w * 0.3, w * 0.35, P["white"], fill_opacity=0.45)],
                       x, y, rotate=angle)

    def hand(cuff):
        """An open hand, fingers spread: from the thumb's tip on the left to the
        little finger's on the right it is one span, the picture's whole width."""
        w, h = HAND
        parts = [m.rect(50, 128, 62, 27, cuff, rx=10)]
        for x, y, fw, length, angle in [(58, 112, 20, 60, -64), (66, 78, 18, 58, -17), (82, 74, 19, 68, -3),
                                        (98, 78, 18, 58, 13), (110, 94, 16, 50, 38)]:
            parts.append(finger_shape(x, y, fw, length, angle, skin))
        parts += [m.ellipse(84, 100, 36, 36, skin),
                  m.stroke("M70 108 C78 116 92 116 100 108", outline, 5)]
        return m.svg(w, h, parts)

    def finger(colour):
        """One finger standing up, a little narrower than its place on the strip."""
        w, h = FINGER
        return m.svg(w, h, [
            m.rect(6, 2, 43, 118, colour, rx=21),
            m.rect(14, 10, 27, 26, P["white"], rx=12, fill_opacity=0.55),
            m.stroke("M16 62 H39", m.darker(colour, 0.2), 5),
            m.stroke("M16 92 H39", m.darker(colour, 0.2), 5),
        ])

    def tape(size):
        w, h = size
        return lambda: m.svg(w, h, m.rimmed(w, h, 26, 8, lip=4))

    # ------------------------------------------------ objects in hand spans

    def pencil():
        return m.svg(150, 32, [
            m.rect(0, 0, 20, 32, P["heart"], rx=8),
            m.rect(16, 0, 12, 32, metal),
            m.rect(26, 0, 96, 32, P["bird_yellow"]),
            m.rect(26, 6, 96, 6, P["white"], fill_opacity=0.35),
            m.polygon([(121, 0), (150, 16), (121, 32)], m.lighter(wood, 0.4)),
            m.polygon([(140, 11), (150, 16), (140, 21)], P["text"]),
        ])

    def spoon():
        return m.svg(150, 45, [
            m.rect(0, 16, 100, 13, metal, rx=6.5),
            m.ellipse(120, 22.5, 30, 21, metal),
            m.ellipse(124, 17, 14, 8, P["white"], fill_opacity=0.55),
        ])

    def shoe():
        upper = P["secondary"]
        return m.svg(300, 76, [
            m.path("M4 62 C2 40 6 14 30 10 C60 6 84 16 110 22 C160 30 230 34 270 44 C292 50 300 58 298 64 Z",
                   upper),
            m.path("M4 30 C30 24 50 30 62 40", "none", stroke=m.darker(upper, 0.2), stroke_width=6,
                   stroke_linecap="round"),
            m.stroke("M120 28 L132 40 M146 30 L158 42 M172 33 L184 45", P["white"], 6),
            m.rect(0, 58, 300, 18, P["white"], rx=9),
            m.rect(0, 66, 300, 10, m.darker(P["white"], 0.1), rx=5),
        ])

    def bottle():
        glass = m.lighter(P["secondary"], 0.45)
        return m.svg(90, 300, [
            m.rect(28, 0, 34, 26, P["primary"], rx=6),
            m.path("M32 24 H58 V60 C58 78 85 84 85 110 V280 C85 292 76 300 64 300 H26 C14 300 5 292 5 280 V110 "
                   "C5 84 32 78 32 60 Z", glass),
            m.rect(5, 150, 80, 70, P["panel"]),
            m.rect(14, 110, 12, 160, P["white"], rx=6, fill_opacity=0.5),
        ])

    def fish():
        body = P["primary"]
        parts = [m.polygon([(236, 55), (300, 8), (290, 55), (300, 102)], m.darker(body, 0.12)),
                 m.ellipse(126, 55, 126, 48, body),
                 m.path("M110 10 C130 -4 170 2 180 14 Z", m.darker(body, 0.12)),
                 m.stroke("M150 30 C162 48 162 62 150 80", m.darker(body, 0.15), 6)]
        parts += m.eye(46, 44, 15, (-0.2, 0)) + [m.smile(30, 72, 16, P["text"], 5)]
        return m.svg(300, 110, parts)

    def umbrella():
        cloth = P["heart"]
        return m.svg(90, 450, [
            m.rect(41, 0, 8, 24, P["text"], rx=4),
            m.path("M45 16 C72 120 90 250 64 326 H26 C0 250 18 120 45 16 Z", cloth),
            m.path("M45 16 C54 120 58 250 50 326 H40 C34 250 38 120 45 16 Z", m.darker(cloth, 0.12)),
            m.rect(18, 230, 54, 16, P["bird_yellow"], rx=8),
            m.rect(40, 322, 10, 90, P["text"], rx=5),
            m.stroke("M45 408 C45 446 10 446 10 420", m.darker(P["trunk"], 0.1), 12),
        ])

    def bread():
        crust = m.darker(P["timer_low"], 0.12)
        parts = [m.rect(0, 4, 450, 72, crust, rx=36), m.rect(14, 10, 422, 24, P["white"], rx=12, fill_opacity=0.2)]
        for x in range(70, 420, 70):
            parts.append(m.stroke(f"M{x} 52 L{x + 34} 24", m.lighter(crust, 0.45), 8))
        return m.svg(450, 80, parts)

    def guitar():
        body = P["primary"]
        return m.svg(130, 450, [m.group([  # drawn 150 wide, narrowed to lie well inside the strip's band
            m.rect(54, 0, 42, 56, m.darker(P["trunk"], 0.1), rx=10),
            m.circle(50, 16, 6, metal), m.circle(100, 16, 6, metal), m.circle(50, 40, 6, metal),
            m.circle(100, 40, 6, metal),
            m.rect(63, 48, 24, 230, P["trunk"]),
            m.circle(75, 266, 52, body),
            m.circle(75, 376, 74, body),
            m.circle(75, 300, 26, P["text"]),
            m.rect(50, 372, 50, 14, m.darker(P["trunk"], 0.1), rx=6),
            m.stroke("M70 56 V378 M80 56 V378", P["white"], 4),
        ], transform="scale(0.8667 1)")])

    def skateboard():
        deck = P["bird_violet"]
        return m.svg(600, 90, [
            m.rect(100, 40, 60, 14, metal, rx=6), m.rect(440, 40, 60, 14, metal, rx=6),
            m.path("M30 10 H570 C590 10 600 2 600 2 C600 30 590 44 570 44 H30 C10 44 0 30 0 2 C0 2 10 10 30 10 Z",
                   deck),
            m.rect(40, 16, 520, 8, P["white"], rx=4, fill_opacity=0.3),
            m.circle(112, 68, 20, P["text"]), m.circle(148, 68, 20, P["text"]),
            m.circle(452, 68, 20, P["text"]), m.circle(488, 68, 20, P["text"]),
        ])

    def bat():
        return m.svg(600, 55, [
            m.path("M16 22 L300 18 C420 6 560 2 586 6 C598 9 600 46 586 49 C560 53 420 49 300 37 L16 33 Z", wood),
            m.rect(16, 19, 110, 17, m.darker(P["secondary"], 0.1), rx=6),
            m.ellipse(10, 27.5, 10, 16, m.darker(wood, 0.2)),
            m.rect(330, 14, 240, 8, P["white"], rx=4, fill_opacity=0.3),
        ])

    def train():
        parts = []
        for x, colour in [(0, P["bird_green"]), (250, P["bird_yellow"])]:
            parts += [m.rect(x, 40, 220, 62, colour, rx=12),
                      m.rect(x + 24, 52, 60, 30, m.lighter(P["secondary"], 0.5), rx=8),
                      m.rect(x + 136, 52, 60, 30, m.lighter(P["secondary"], 0.5), rx=8)]
        parts += [m.rect(214, 72, 42, 12, P["text"], rx=6), m.rect(464, 72, 42, 12, P["text"], rx=6),
                  m.rect(500, 54, 250, 48, P["wrong"], rx=12),
                  m.rect(500, 14, 110, 88, P["wrong"], rx=12),
                  m.rect(520, 30, 70, 36, m.lighter(P["secondary"], 0.5), rx=8),
                  m.rect(680, 0, 36, 56, P["text"], rx=8),
                  m.polygon([(750, 80), (750, 102), (726, 102)], P["text"])]
        for x in (40, 180, 290, 430, 550, 650, 720):
            parts += [m.circle(x, 108, 20, P["text"]), m.circle(x, 108, 8, metal)]
        return m.svg(750, 130, parts)

    def broom():
        straw = P["sun"]
        parts = [m.rect(0, 38, 700, 14, P["trunk"], rx=7),
                 m.path("M712 22 C780 14 860 0 900 0 V90 C860 90 780 76 712 68 Z", straw),
                 m.rect(690, 24, 34, 42, P["wrong"], rx=8)]
        for y in (18, 34, 50, 66):
            parts.append(m.stroke(f"M740 {45 + (y - 45) * 0.4:.0f} L892 {y * 1.1 - 5:.0f}", m.darker(straw, 0.2), 5))
        return m.svg(900, 90, parts)

    # ------------------------------------------------ objects in fingers

    def eraser():
        return m.svg(110, 60, [
            m.rect(0, 0, 110, 60, P["heart"], rx=14),
            m.rect(50, 0, 60, 60, P["secondary"], rx=14),
            m.rect(50, 0, 22, 60, P["secondary"]),
            m.rect(8, 8, 36, 12, P["white"], rx=6, fill_opacity=0.4),
        ])

    def key():
        gold = P["sun"]
        dark = m.darker(gold, 0.25)
        return m.svg(165, 70, [
            m.circle(35, 35, 34, gold), m.circle(30, 35, 12, P["white"]),
            m.rect(60, 26, 105, 18, gold, rx=6),
            m.rect(118, 40, 14, 24, gold, rx=4), m.rect(142, 40, 14, 18, gold, rx=4),
            m.stroke("M20 16 C30 8 44 8 52 16", dark, 5),
        ])

    def car():
        body = P["wrong"]
        glass = m.lighter(P["secondary"], 0.5)
        return m.svg(220, 110, [
            m.path("M58 44 C66 14 80 8 110 8 C140 8 154 14 168 44 Z", body),
            m.path("M74 42 C80 22 90 18 106 18 V42 Z", glass),
            m.path("M116 42 V18 C134 18 144 22 152 42 Z", glass),
            m.rect(0, 40, 220, 46, body, rx=20),
            m.rect(200, 52, 20, 14, P["sun"], rx=6),
            m.circle(52, 88, 21, P["text"]), m.circle(52, 88, 8, P["white"]),
            m.circle(168, 88, 21, P["text"]), m.circle(168, 88, 8, P["white"]),
        ])

    def leaf():
        green = P["crown_light"]
        vein = m.darker(green, 0.25)
        parts = [m.path("M70 0 C130 50 150 160 70 232 C-10 160 10 50 70 0 Z", green),
                 m.stroke("M70 20 V272", vein, 6)]
        for y in (70, 120, 170):
            parts += [m.stroke(f"M70 {y + 30} L36 {y}", vein, 5), m.stroke(f"M70 {y + 30} L104 {y}", vein, 5)]
        return m.svg(130, 275, [m.group(parts, transform="scale(0.9286 1)")])  # drawn 140 wide

    def crayon():
        wax = P["bird_blue"]
        return m.svg(330, 50, [
            m.rect(0, 4, 280, 42, wax, rx=10),
            m.rect(40, 4, 200, 42, m.lighter(wax, 0.5)),
            m.stroke("M60 14 H220 M60 36 H220", wax, 5),
            m.polygon([(278, 4), (330, 25), (278, 46)], wax),
        ])

    def lollipop():
        parts = [m.rect(44, 92, 12, 348, P["panel"], rx=6), m.rect(44, 92, 12, 348, "none", rx=6,
                                                                  stroke=P["panel_rim"], stroke_width=4),
                 m.circle(50, 50, 50, P["heart"]),
                 m.path("M50 50 C50 38 66 38 66 50 C66 66 40 70 34 50 C26 26 60 16 76 36 C92 58 76 88 50 90",
                        "none", stroke=P["white"], stroke_width=9, stroke_linecap="round")]
        return m.svg(100, 440, parts)

    pics = {
        "length_hand": lambda: hand(P["secondary"]),
        "length_hand_b": lambda: hand(P["primary"]),
        "length_finger": lambda: finger(skin),
        "length_finger_b": lambda: finger(m.darker(skin, 0.1)),
        "length_pencil": pencil, "length_spoon": spoon, "length_shoe": shoe, "length_bottle": bottle,
        "length_fish": fish, "length_umbrella": umbrella, "length_bread": bread, "length_guitar": guitar,
        "length_skateboard": skateboard, "length_bat": bat, "length_train": train, "length_broom": broom,
        "length_eraser": eraser, "length_key": key, "length_car": car, "length_leaf": leaf,
        "length_crayon": crayon, "length_lollipop": lollipop,
    }
    pics.update({name: tape(size) for name, size in TAPES.items()})
    return pics
