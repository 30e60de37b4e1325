"""The place value game's pictures: a meadow without its sun, the bear and its
walking step, the empty and the full honey pot, and the three pieces a child
counts with: a single honey drop (one), a stick of ten drops (ten) and a block
of a hundred drops (hundred). make_art.py calls pictures(m) with itself as m,
so these use its primitives and palette only."""

DROP = "M0 -40 C10 -24 26 -6 26 12 C26 28 14 40 0 40 C-14 40 -26 28 -26 12 C-26 -6 -10 -24 0 -40 Z"


def pictures(m):
    P = m.PALETTE
    honey = P["timer_low"]
    honey_dark = m.darker(honey, 0.18)
    pot = m.lighter(P["trunk"], 0.18)
    fur = P["bird_brown"]
    fur_light = m.lighter(fur, 0.5)

    def drop_shape(x, y, scale=1.0):
        """A honey drop, point up, 52 x 80 at scale 1, centred on (x, y)."""
        return m.place([m.path(DROP, honey, stroke=honey_dark, stroke_width=5, stroke_linejoin="round"),
                        m.ellipse(-9, 8, 6, 11, P["white"], fill_opacity=0.45)], x, y, scale)

    def bead(x, y, r):
        """One drop of a stick or a block: a round bead with a shine."""
        return [m.circle(x, y, r, honey),
                m.circle(x - r * 0.3, y - r * 0.3, r * 0.3, P["white"], fill_opacity=0.45)]

    def honey_one():
        return m.svg(60, 90, [drop_shape(30, 45)])

    def honey_ten():
        """Ten beads in one tube: a child sees one stick made of ten."""
        parts = [m.rect(4, 4, 52, 292, honey_dark, rx=22)]
        for i in range(10):
            parts += bead(30, 30 + i * 26.7, 11.5)
        return m.svg(60, 300, parts)

    def honey_hundred():
        """Ten sticks side by side: a square block of a hundred beads."""
        parts = [m.rect(4, 4, 292, 292, honey_dark, rx=24)]
        for col in range(10):
            parts.append(m.rect(10 + col * 28.1, 10, 23, 280, m.darker(honey, 0.08), rx=11))
            for row in range(10):
                parts += bead(21.5 + col * 28.1, 24 + row * 28.1, 10)
        return m.svg(300, 300, parts)

    def honey_pot(full):
        """A wide clay honey pot whose mouth spans it, so drops from above fall in;
        a cream label on its belly holds the total."""
        parts = [m.ellipse(240, 318, 200, 12, P["meadow_shade"], fill_opacity=0.7),
                 m.path("M36 60 C4 120 20 280 110 306 H370 C460 280 476 120 444 60 Z", pot),
                 m.path("M36 60 C4 120 20 280 110 306 H160 C80 280 60 140 96 60 Z", m.darker(pot, 0.1)),
                 m.rect(14, 34, 452, 48, m.darker(pot, 0.2), rx=24),
                 m.place(m.rimmed(220, 110, 40, 8), 130, 165)]
        if full:
            drips = ("M18 58 C18 24 462 24 462 58 C462 70 452 74 446 74 C438 74 434 84 434 104 "
                     "C434 120 414 120 414 104 C414 90 406 80 380 80 C356 80 348 90 348 98 C348 112 328 112 "
                     "328 98 C328 86 316 80 284 80 C258 80 250 88 250 114 C250 130 228 130 228 114 "
                     "C228 92 216 80 186 80 C160 80 154 92 154 100 C154 114 134 114 134 100 C134 86 124 78 "
                     "96 78 C70 78 62 88 62 106 C62 120 42 120 42 106 C42 90 18 84 18 58 Z")
            parts += [m.path(drips, honey, stroke=honey_dark, stroke_width=5, stroke_linejoin="round"),
                      m.ellipse(170, 44, 80, 8, P["white"], fill_opacity=0.4)]
        return m.svg(480, 330, parts)

    def bear(swing):
        """A round friendly bear facing right in a 300 x 360 box; swing (-1, 0 or 1)
        puts one leg forward and the other back, the arms swinging against them."""
        leg_front, leg_back = 4 + 24 * swing, -4 - 24 * swing
        arm = -8 - 24 * swing
        paw = m.darker(fur, 0.12)
        parts = [m.ellipse(150, 350, 110, 10, P["text"], fill_opacity=0.12)]
        # The far leg and arm first, behind the body.
        parts.append(m.place([m.rect(-22, 0, 44, 86, paw, rx=22)], 120, 260, rotate=leg_back))
        parts.append(m.place([m.rect(-18, 0, 36, 80, paw, rx=18)], 110, 170, rotate=-arm))
        parts += [m.ellipse(150, 236, 92, 100, fur), m.ellipse(168, 250, 56, 66, fur_light)]
        parts.append(m.place([m.rect(-22, 0, 44, 86, fur, rx=22), m.ellipse(0, 80, 28, 14, paw)], 170, 262,
                             rotate=leg_front))
        parts.append(m.place([m.rect(-18, 0, 36, 80, fur, rx=18), m.circle(0, 78, 20, paw)], 196, 166,
                             rotate=arm))
        # The head: round ears, big eyes, a light muzzle with a dark nose and a smile.
        parts += [m.circle(104, 48, 30, fur), m.circle(104, 48, 16, fur_light),
                  m.circle(212, 50, 30, fur), m.circle(212, 50, 16, fur_light),
                  m.circle(160, 110, 84, fur)]
        parts += m.eye(130, 96, 17, (0.2, 0.1)) + m.eye(196, 96, 17, (0.2, 0.1))
        parts += [m.ellipse(172, 142, 42, 32, fur_light),
                  m.ellipse(176, 126, 16, 11, P["text"]),
                  m.smile(174, 150, 36, P["text"], 6),
                  m.cheek(112, 140, 12), m.cheek(222, 140, 12)]
        return m.svg(300, 360, parts)

    return {
        "meadow_plain_bg": lambda: m.meadow_bg(sun=False),  # the places stand where the sun would
        "honey_one": honey_one,
        "honey_ten": honey_ten,
        "honey_hundred": honey_hundred,
        "pot_empty": lambda: honey_pot(full=False),
        "pot_full": lambda: honey_pot(full=True),
        # The bear stands on "bear"; its walk is bear, bear_walk_a, bear, bear_walk_b.
        "bear": lambda: bear(0),
        "bear_walk_a": lambda: bear(1),
        "bear_walk_b": lambda: bear(-1),
    }
