#!/usr/bin/env python3
"""Draws every Rovane sprite as a 128 px SVG.

Equipment pictures follow data/tables/EquipmentDB.csv: the type picks the silhouette, the material
named in the row picks the palette and the level picks the ornaments, so a new row gets its picture
without touching this file. The UI icons are built from the same primitives, so the whole set shares
one outline weight and one light coming from the top left. Only what nanosvg (SDL2_image) renders is
used: paths, basic shapes, linear and radial gradients, strokes and opacity.

    python3 tools/make_art.py                   # rewrite data/icon and data/UI/Art/ICON
    python3 tools/make_art.py --contact-sheet   # also render docs/art/contact_sheet.png
                                                # (needs rsvg-convert and ImageMagick montage)
"""

import argparse
import csv
import math
import re
import shutil
import subprocess
import sys
import tempfile
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
EQUIPMENT_TABLE = ROOT / "data" / "tables" / "EquipmentDB.csv"
PIECE_DIR = ROOT / "data" / "icon"
UI_DIR = ROOT / "data" / "UI" / "Art" / "ICON"
CONTACT_SHEET = ROOT / "docs" / "art" / "contact_sheet.png"

SIZE = 128
MID = SIZE / 2
OUTLINE = "#2b1d2f"
OUTLINE_WIDTH = 4.0
THIN_RATIO = 0.55          # facets, rivets and stitching use a lighter line than silhouettes
MIN_EMBLEM_LINE = 3.0      # shrunk emblems keep at least this much outline on screen
WHITE = "#ffffff"
SHADE_BASE = "#1b1024"     # shading mixes towards a deep plum rather than flat black
GROUND_OPACITY = 0.22

# Ornament tiers, reached in this order as a piece climbs through its type's levels.
PLAIN, RIVETS, GEMS, AURA, WINGS = range(5)
TIER_STARTS = (0.3, 0.55, 0.82)   # level fraction where GEMS, AURA and WINGS begin; RIVETS at 2

# Material effects
FROST, FLAME, BOLT, SHADOW, HOLY, STARS, DRAGON, PHOENIX, WIND = (
    "frost", "flame", "bolt", "shadow", "holy", "stars", "dragon", "phoenix", "wind")
# Surface marks
GRAIN, STITCH, SCALES, STARDUST = "grain", "stitch", "scales", "stardust"


# --------------------------------------------------------------------------- colour


def _rgb(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def mix(a, b, t):
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(_rgb(a), _rgb(b)))


def tint(colour, t):
    return mix(colour, WHITE, t)


def shade(colour, t):
    return mix(colour, SHADE_BASE, t)


# --------------------------------------------------------------------------- svg canvas


def _number(value):
    if isinstance(value, float):
        text = f"{value:.2f}".rstrip("0").rstrip(".")
        return "0" if text in ("", "-0") else text
    return str(value)


def _attributes(attrs):
    return " ".join(f'{key.replace("_", "-")}="{_number(value)}"'
                    for key, value in attrs.items() if value is not None)


def _points(points):
    return " ".join(f"{_number(float(x))},{_number(float(y))}" for x, y in points)


def _even_stops(colours):
    """(colour) or (colour, opacity) entries spread evenly from offset 0 to 1."""
    last = max(len(colours) - 1, 1)
    return [(i / last, *(entry if isinstance(entry, tuple) else (entry, 1.0)))
            for i, entry in enumerate(colours)]


class Canvas:
    """Collects SVG elements; `line` is the outline width in the current group's units."""

    def __init__(self):
        self._defs = []
        self._body = []
        self._scale = 1.0
        self._screen_line = OUTLINE_WIDTH

    @property
    def line(self):
        return self._screen_line / self._scale

    @property
    def thin(self):
        return self.line * THIN_RATIO

    def _gradient(self, tag, geometry, colours):
        # Percentages, because nanosvg reads bare bounding-box fractions as user-space pixels.
        geometry = {key: f"{_number(float(value * 100))}%" for key, value in geometry.items()}
        gradient_id = f"g{len(self._defs)}"
        stops = "".join(
            f'<stop offset="{_number(float(offset))}" stop-color="{colour}"'
            + ("" if opacity == 1 else f' stop-opacity="{_number(float(opacity))}"') + "/>"
            for offset, colour, opacity in _even_stops(colours))
        self._defs.append(f'<{tag} id="{gradient_id}" {_attributes(geometry)}>{stops}</{tag}>')
        return f"url(#{gradient_id})"

    def linear(self, colours, start=(0, 0), end=(1, 1)):
        """The default direction runs from the lit top-left corner to the shaded bottom-right."""
        return self._gradient("linearGradient",
                              {"x1": start[0], "y1": start[1], "x2": end[0], "y2": end[1]}, colours)

    def vertical(self, colours):
        return self.linear(colours, (0, 0), (0, 1))

    def radial(self, colours, centre=(0.5, 0.5), radius=0.5):
        return self._gradient("radialGradient",
                              {"cx": centre[0], "cy": centre[1], "r": radius}, colours)

    def element(self, tag, fill, outline=True, **attrs):
        if outline:
            width = outline if isinstance(outline, float) else self.line
            attrs = {"stroke": OUTLINE, "stroke_width": width, "stroke_linejoin": "round",
                     "stroke_linecap": "round", **attrs}
        self._body.append(f"<{tag} {_attributes({**attrs, 'fill': fill})}/>")

    def path(self, d, fill, outline=True, **attrs):
        self.element("path", fill, outline, d=d, **attrs)

    def circle(self, cx, cy, r, fill, outline=True, **attrs):
        self.element("circle", fill, outline, cx=cx, cy=cy, r=r, **attrs)

    def ellipse(self, cx, cy, rx, ry, fill, outline=True, **attrs):
        self.element("ellipse", fill, outline, cx=cx, cy=cy, rx=rx, ry=ry, **attrs)

    def rect(self, x, y, w, h, fill, outline=True, radius=3, **attrs):
        self.element("rect", fill, outline, x=x, y=y, width=w, height=h, rx=radius, **attrs)

    def polygon(self, points, fill, outline=True, **attrs):
        self.element("polygon", fill, outline, points=_points(points), **attrs)

    def stroke(self, d, colour, width, opacity=None):
        self.element("path", "none", False, d=d, stroke=colour, stroke_width=width,
                     stroke_linecap="round", stroke_linejoin="round", opacity=opacity)

    def inked(self, d, colour, width):
        """A bright stroke on a dark one, for glyphs drawn as lines."""
        self.stroke(d, OUTLINE, width + self.line * 1.5)
        self.stroke(d, colour, width)

    @contextmanager
    def group(self, transform=None, opacity=None, scale=1.0, screen_line=None):
        saved = (self._scale, self._screen_line)
        self._scale *= scale
        if screen_line is not None:
            self._screen_line = screen_line
        attrs = _attributes({"transform": transform, "opacity": opacity})
        self._body.append(f"<g {attrs}>" if attrs else "<g>")
        try:
            yield
        finally:
            self._scale, self._screen_line = saved
            self._body.append("</g>")

    @contextmanager
    def place(self, cx, cy, scale, rotate=0, keep_line=False):
        """Draws a 128 px design centred on (cx, cy) at `scale`; emblems get a lighter outline."""
        screen = self._screen_line if keep_line else max(
            OUTLINE_WIDTH * self._scale * scale, MIN_EMBLEM_LINE)
        transform = (f"translate({_number(float(cx))} {_number(float(cy))}) rotate({rotate}) "
                     f"scale({_number(float(scale))}) translate({-MID:g} {-MID:g})")
        with self.group(transform, scale=scale, screen_line=screen):
            yield

    def text(self):
        defs = f"<defs>{''.join(self._defs)}</defs>" if self._defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {SIZE} {SIZE}" '
                f'width="{SIZE}" height="{SIZE}">{defs}{"".join(self._body)}</svg>\n')


def mirror(d):
    """Reflects an absolute M/L/C/Q/Z path about the vertical centre line."""
    out, index = [], 0
    for token in re.findall(r"[A-Za-z]|-?\d*\.?\d+", d):
        if token.isalpha():
            if token not in "MLCQZ":
                raise ValueError(f"mirror() handles absolute M, L, C, Q and Z only, not {token}")
            out.append(token)
            index = 0
            continue
        value = float(token)
        out.append(_number(SIZE - value if index % 2 == 0 else value))
        index += 1
    return " ".join(out)


def regular(cx, cy, r, count, turn=0.0):
    """Corners of a regular polygon, the first one `turn` degrees clockwise from straight up."""
    return [(cx + r * math.sin(math.radians(turn + 360 * i / count)),
             cy - r * math.cos(math.radians(turn + 360 * i / count))) for i in range(count)]


def star(cx, cy, outer, inner, count=5):
    corners = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        angle = math.radians(180 * i / count)
        corners.append((cx + r * math.sin(angle), cy - r * math.cos(angle)))
    return corners


# --------------------------------------------------------------------------- materials


@dataclass(frozen=True)
class Material:
    light: str
    body: str
    dark: str
    trim: str
    gem: str
    effect: str | None = None
    texture: str | None = None

    def surface(self, c):
        return c.linear([self.light, self.body, self.dark])

    def trim_surface(self, c):
        return c.linear([tint(self.trim, 0.5), self.trim, shade(self.trim, 0.45)])

    @property
    def glow(self):
        return tint(self.body, 0.35)

    def wing_colours(self):
        return {HOLY: (WHITE, "#fff6d8", "#efc86a"),
                PHOENIX: ("#fff27a", "#ffa12a", "#e8306a")}.get(
            self.effect, (tint(self.light, 0.5), self.light, self.body))


MATERIALS = {
    "wood": Material("#d49a62", "#9a5e34", "#5e351b", "#6e4224", "#7cc35a", texture=GRAIN),
    "cloth": Material("#f8efd8", "#dac79e", "#a08a62", "#8c6a46", "#c0504d", texture=STITCH),
    "leather": Material("#d39258", "#955a30", "#5c341a", "#d8b060", "#e0b040", texture=STITCH),
    "bone": Material("#fffbee", "#e9dcb8", "#b4a27a", "#8a7a5a", "#6fc0b0"),
    "copper": Material("#ffc29a", "#d87442", "#94421f", "#4fae94", "#4fd0b0"),
    "iron": Material("#b4bac0", "#7a8188", "#474c53", "#50555c", "#a3aab3"),
    "bronze": Material("#ffd47a", "#cf8f2e", "#8a5518", "#4f9a7c", "#3fbf8f"),
    "steel": Material("#dbe8f4", "#93acc4", "#566c84", "#3e4f66", "#4aa8ff"),
    "silver": Material("#ffffff", "#d6dce4", "#939dab", "#a8b4c4", "#4a90ff"),
    "gold": Material("#fff3a6", "#f4c430", "#bc8618", "#d2901c", "#e0304a"),
    "mithril": Material("#dafffb", "#55d8d2", "#1f8d96", "#c8fff9", "#3f6bff"),
    "adamantine": Material("#ffc0ea", "#cc4aa4", "#7a1c62", "#ffd45a", "#5af0ff"),
    "ice": Material("#ffffff", "#aee6ff", "#5aa6d8", "#e8f8ff", "#4ad0ff", FROST, FROST),
    "flame": Material("#ffd86a", "#ff6420", "#b8240c", "#4a2018", "#ffe84a", FLAME),
    "thunder": Material("#dcc0ff", "#9260ee", "#4c2a9c", "#ffd83a", "#ffe84a", BOLT),
    "shadow": Material("#8e7cb0", "#4a3b68", "#1f1730", "#b070ff", "#c080ff", SHADOW),
    "holy": Material("#ffffff", "#fff4cc", "#e6bc60", "#f4b82a", "#ffe070", HOLY),
    "stars": Material("#7f8cff", "#3540ae", "#161a5a", "#ffd84a", "#ffffff", STARS, STARDUST),
    "dragon": Material("#ff7a66", "#c41e30", "#640818", "#ffc43a", "#ffb020", DRAGON, SCALES),
    "phoenix": Material("#fff07a", "#ffaa2a", "#e0306a", "#d82a5a", "#40e0d0", PHOENIX),
    "jade": Material("#eafff2", "#96dcb4", "#4e9e7a", "#d8b05a", "#6ad29a"),
    "emerald": Material("#86f5b0", "#16aa58", "#09592e", "#e8c25a", "#3cf08a"),
    "ruby": Material("#ff9ab0", "#e01e4a", "#880a28", "#f2c94c", "#ff3060"),
    "sapphire": Material("#94c4ff", "#2262e4", "#0f2c8a", "#dde3ea", "#4a9aff"),
    "wind": Material("#f0ffd0", "#92dc4a", "#4c9a20", "#ffffff", "#d0ff70", WIND),
}

# Checked in order, so longer words win over the words they contain (精金 before 金).
MATERIAL_WORDS = (
    ("龙", "dragon"), ("凤凰", "phoenix"), ("疾风", "wind"), ("星辰", "stars"), ("圣光", "holy"),
    ("暗影", "shadow"), ("雷霆", "thunder"), ("烈焰", "flame"), ("寒冰", "ice"),
    ("精金", "adamantine"), ("秘银", "mithril"), ("蓝宝石", "sapphire"), ("红宝石", "ruby"),
    ("翡翠", "emerald"), ("玉", "jade"), ("白银", "silver"), ("黄金", "gold"), ("青铜", "bronze"),
    ("钢", "steel"), ("铁", "iron"), ("铜", "copper"), ("银", "silver"), ("金", "gold"),
    ("骨", "bone"), ("皮", "leather"), ("布", "cloth"), ("木", "wood"),
)


def material_for(name, slot_colour):
    """The material a piece's name spells out; an unknown one is tinted from its slot colour."""
    for word, key in MATERIAL_WORDS:
        if word in name:
            return MATERIALS[key]
    print(f"note: no known material in {name}, its palette comes from slot colour {slot_colour}",
          file=sys.stderr)
    return Material(tint(slot_colour, 0.5), slot_colour, shade(slot_colour, 0.5),
                    shade(slot_colour, 0.3), tint(slot_colour, 0.6))


def ornament_tier(level, count):
    if level <= 1 or count <= 1:
        return PLAIN
    fraction = (level - 1) / (count - 1)
    return RIVETS + sum(fraction >= start for start in TIER_STARTS)


# --------------------------------------------------------------------------- ornaments


def ground_shadow(c, cx=MID, cy=118, rx=38, ry=7):
    c.ellipse(cx, cy, rx, ry, SHADE_BASE, outline=False, opacity=GROUND_OPACITY)


def aura(c, colour, cx, cy, r):
    c.circle(cx, cy, r, c.radial([(colour, 0.85), (colour, 0.45), (colour, 0.0)]), outline=False)


def shine(c, d, width=3.0):
    c.stroke(d, WHITE, width, opacity=0.55)


def rivet(c, x, y, colour, r=3.2):
    c.circle(x, y, r, c.linear([tint(colour, 0.7), colour, shade(colour, 0.5)]), c.thin)


def gem(c, cx, cy, r, colour):
    c.polygon(regular(cx, cy, r, 8, 22.5),
              c.linear([tint(colour, 0.6), colour, shade(colour, 0.5)]), c.line * 0.8)
    c.polygon(regular(cx - r * 0.12, cy - r * 0.12, r * 0.55, 8, 22.5), tint(colour, 0.35),
              outline=False, opacity=0.8)
    c.circle(cx - r * 0.35, cy - r * 0.38, r * 0.2, WHITE, outline=False)


def sparkle(c, x, y, r, colour=WHITE):
    k = r * 0.18
    d = (f"M{x:g} {y - r:g} Q{x + k:g} {y - k:g} {x + r:g} {y:g} Q{x + k:g} {y + k:g} {x:g} {y + r:g} "
         f"Q{x - k:g} {y + k:g} {x - r:g} {y:g} Q{x - k:g} {y - k:g} {x:g} {y - r:g} Z")
    c.path(d, colour, c.thin)


FLAME_SHAPE = ("M0 0 C-14 0 -18 -14 -11 -24 C-9 -19 -5 -18 -4 -21 C-7 -30 -2 -38 3 -42 "
               "C3 -34 14 -28 15 -16 C16 -6 10 0 0 0 Z")
FLAME_CORE = 0.55
FIRE = ("#ff5a1a", "#ffd84a")
WISP = ("#3a2656", "#9a6ae0")
WISP_GROWTH = 1.1
WISP_OPACITY = 0.85
RAY_GOLD = "#ffe9a0"
STAR_GOLD = "#ffe27a"


def flame(c, x, y, size, outer, inner, opacity=None):
    with c.group(f"translate({x} {y}) scale({size})", opacity=opacity, scale=size):
        c.path(FLAME_SHAPE, c.vertical([inner, outer, shade(outer, 0.25)]))
        with c.group(f"translate(1 -1) scale({FLAME_CORE})", scale=FLAME_CORE):
            c.path(FLAME_SHAPE, c.vertical([WHITE, inner]), outline=False)


def rays(c, cx, cy, radius, colour, count=12, half_width=7):
    for i in range(count):
        angle = 360 * i / count
        tips = [(cx + radius * math.sin(math.radians(angle + side)),
                 cy - radius * math.cos(math.radians(angle + side))) for side in (-half_width,
                                                                                    half_width)]
        c.polygon([(cx, cy), *tips], colour, outline=False, opacity=0.4)


def snowflake(c, x, y, r):
    arms = []
    for i in range(3):
        angle = math.radians(60 * i)
        dx, dy = r * math.sin(angle), r * math.cos(angle)
        arms.append(f"M{x - dx:.1f} {y - dy:.1f} L{x + dx:.1f} {y + dy:.1f}")
    c.inked(" ".join(arms), WHITE, 2.5)
    c.circle(x, y, r * 0.22, "#dff6ff", c.thin)


BOLT_SHAPE = ((3, -16), (-8, 2), (-1, 2), (-5, 16), (9, -4), (2, -4), (7, -16))


def bolt(c, x, y, size, colour="#ffe14a"):
    c.polygon([(x + px * size, y + py * size) for px, py in BOLT_SHAPE],
              c.linear([WHITE, colour, shade(colour, 0.3)]))


def swirl(c, x, y, size):
    d = (f"M{x - 16 * size:.1f} {y + 6 * size:.1f} C{x - 18 * size:.1f} {y - 6 * size:.1f} "
         f"{x - 4 * size:.1f} {y - 12 * size:.1f} {x + 4 * size:.1f} {y - 6 * size:.1f} "
         f"C{x + 10 * size:.1f} {y - 2 * size:.1f} {x + 6 * size:.1f} {y + 6 * size:.1f} "
         f"{x:.1f} {y + 4 * size:.1f}")
    c.inked(d, WHITE, 3)


FEATHERS = ((27, -25, 22, 7, -44), (30, -14, 21, 7, -24), (26, -3, 17, 6.5, -5))
BAT_MEMBRANE = ("M0 0 C6 -20 24 -36 46 -40 C44 -30 44 -22 40 -16 C34 -18 28 -14 27 -8 "
                "C21 -10 15 -6 14 0 C9 -2 4 1 0 6 Z")
BAT_BONES = "M2 -2 L46 -40 M4 -2 L40 -16 M4 0 L27 -8 M2 2 L14 0"


def feather_wing(c, m):
    fill = c.vertical(list(m.wing_colours()))
    for cx, cy, rx, ry, angle in FEATHERS:
        c.ellipse(cx, cy, rx, ry, fill, transform=f"rotate({angle} {cx} {cy})")
    c.ellipse(9, -8, 12, 9, fill, transform="rotate(-30 9 -8)")


def bat_wing(c, m):
    c.path(BAT_MEMBRANE, c.vertical([m.light, m.body, m.dark]))
    c.stroke(BAT_BONES, m.trim, c.thin * 1.3)


def wing(c, m, x, y, side, size, turn=0):
    with c.group(f"translate({x:g} {y:g}) rotate({turn * side}) scale({side * size:g} {size:g})",
                 scale=size):
        (bat_wing if m.effect == DRAGON else feather_wing)(c, m)


def wing_pair(c, m, cx, cy, gap, size):
    for side in (-1, 1):
        wing(c, m, cx + side * gap, cy, side, size)


def surface_marks(c, m, spots):
    """Material texture at a few spots inside a body, so wood, cloth or scales read at a glance."""
    marks = {
        GRAIN: lambda x, y: c.stroke(f"M{x - 8} {y} C{x - 4} {y - 3} {x + 4} {y + 3} {x + 8} {y}",
                                     m.dark, 2, 0.7),
        STITCH: lambda x, y: c.stroke(f"M{x - 9} {y} L{x - 5} {y} M{x - 2} {y} L{x + 2} {y} "
                                      f"M{x + 5} {y} L{x + 9} {y}", tint(m.light, 0.4), 2, 0.9),
        SCALES: lambda x, y: c.stroke(f"M{x - 8} {y - 2} Q{x - 4} {y + 4} {x} {y - 2} "
                                      f"Q{x + 4} {y + 4} {x + 8} {y - 2}", m.dark, 2, 0.8),
        STARDUST: lambda x, y: sparkle(c, x, y, 4, m.trim),
        FROST: lambda x, y: c.stroke(f"M{x - 6} {y - 4} L{x} {y} L{x - 2} {y + 6} M{x} {y} "
                                     f"L{x + 7} {y - 3}", WHITE, 2, 0.9),
    }
    draw = marks.get(m.texture)
    if draw:
        for x, y in spots:
            draw(x, y)


# --------------------------------------------------------------------------- equipment


class PieceArt:
    """One equipment silhouette; the level ornaments and material effects are shared."""

    # Each silhouette sets type_name, wings (centre x, y, half gap, size; None when the body
    # draws its own), sparks (three free corners for effects), flames (x, y, size of the tongues
    # behind the body) and texture (spots inside the body for surface marks).
    aura = (MID, MID, 62)
    wing_shrink = 0.8        # winged pieces shrink so the wings fit the tile

    def draw(self, c, m, tier):
        ground_shadow(c)
        if tier >= AURA:
            aura(c, m.glow, *self.aura)
        self._behind(c, m)
        if tier >= WINGS and self.wings:
            with c.place(MID, MID, self.wing_shrink, keep_line=True):
                wing_pair(c, m, *self.wings)
                self.body(c, m, tier)
        else:
            self.body(c, m, tier)
        self._in_front(c, m, tier)

    def body(self, c, m, tier):
        raise NotImplementedError

    def _behind(self, c, m):
        if m.effect in (FLAME, PHOENIX):
            for x, y, size in self.flames:
                flame(c, x, y, size, *FIRE)
        elif m.effect == SHADOW:
            for x, y, size in self.flames:
                flame(c, x, y, size * WISP_GROWTH, *WISP, opacity=WISP_OPACITY)
        elif m.effect == HOLY:
            rays(c, *self.aura[:2], SIZE / 2, RAY_GOLD)

    def _in_front(self, c, m, tier):
        first, second, third = self.sparks
        if m.effect == FROST:
            snowflake(c, *first, 10)
            snowflake(c, *third, 8)
        elif m.effect == BOLT:
            bolt(c, *first, 1.0)
            bolt(c, *third, 0.8)
        elif m.effect == STARS:
            sparkle(c, *first, 10, STAR_GOLD)
            sparkle(c, *second, 7)
            sparkle(c, *third, 8, STAR_GOLD)
        elif m.effect == HOLY:
            sparkle(c, *first, 9)
            sparkle(c, *third, 7)
        elif m.effect == WIND:
            swirl(c, *first, 1.0)
            swirl(c, *third, 0.8)
        elif tier >= AURA:
            sparkle(c, *second, 8)


class SwordArt(PieceArt):
    type_name = "Weapon"
    wings = None
    scale = 1.06
    sparks = ((24, 26), (30, 22), (102, 100))
    flames = ((34, 70, 0.75), (54, 50, 0.85), (76, 32, 0.7))
    texture = ((58, 26), (70, 46), (58, 66))

    BLADE = ((64, -2), (79, 16), (79, 86), (49, 86), (49, 16))
    BLADE_SHADE = ((64, -2), (79, 16), (79, 86), (64, 86))
    GUARD_SWEPT = ("M28 80 C34 88 46 88 52 84 L76 84 C82 88 94 88 100 80 C104 86 102 98 92 100 "
                   "L36 100 C26 98 24 86 28 80 Z")
    GRIP = "#5b3a29"

    def body(self, c, m, tier):
        transform = (f"rotate(45 {MID:g} {MID:g}) translate({MID:g} {MID:g}) scale({self.scale}) "
                     f"translate({-MID:g} {-MID:g})")
        with c.group(transform, scale=self.scale):
            if tier >= WINGS:
                wing(c, m, 50, 92, -1, 0.85, turn=-20)
                wing(c, m, 78, 92, 1, 0.85, turn=-20)
            self._blade(c, m, tier)
            self._grip(c)
            self._guard(c, m, tier)
            self._pommel(c, m, tier)

    def _blade(self, c, m, tier):
        c.polygon(self.BLADE, m.surface(c), outline=False)
        c.polygon(self.BLADE_SHADE, m.dark, outline=False, opacity=0.35)
        surface_marks(c, m, self.texture)
        if tier >= RIVETS:
            c.stroke("M64 16 L64 80", shade(m.body, 0.35), 4, 0.8)
        shine(c, "M54 18 L54 80")
        c.polygon(self.BLADE, "none")

    def _grip(self, c):
        c.rect(56, 96, 16, 26, c.vertical([tint(self.GRIP, 0.3), self.GRIP]), radius=3)
        for y in (103, 111):
            c.stroke(f"M57 {y} L71 {y + 4}", shade(self.GRIP, 0.5), 2)

    def _guard(self, c, m, tier):
        if tier >= GEMS:
            c.path(self.GUARD_SWEPT, m.trim_surface(c))
            gem(c, 64, 91, 7.5, m.gem)
        else:
            c.rect(36, 84, 56, 14, m.trim_surface(c), radius=4)
        if tier == RIVETS:
            for x in (44, 84):
                rivet(c, x, 91, tint(m.trim, 0.3), 2.8)

    def _pommel(self, c, m, tier):
        c.circle(64, 126, 8, m.trim_surface(c))
        if tier >= GEMS:
            c.circle(64, 126, 3.5, m.gem, c.thin)


class ShieldArt(PieceArt):
    type_name = "Shield"
    wings = (MID, 48, 40, 0.8)
    sparks = ((20, 20), (108, 20), (108, 104))
    flames = ((18, 96, 1.0), (110, 96, 1.0), (64, 28, 0.6))
    texture = ((50, 40), (78, 46), (46, 68), (80, 74), (64, 90))

    OUTER = "M20 20 Q64 4 108 20 L106 64 Q102 98 64 122 Q26 98 22 64 Z"
    INNER = "M32 29 Q64 17 96 29 L94 64 Q90 90 64 107 Q38 90 34 64 Z"
    RIM_RIVETS = ((27, 26), (64, 16), (101, 26), (100, 58), (28, 58), (90, 92), (38, 92),
                  (64, 113))
    CROSS = "M58 24 L70 24 L70 54 L92 54 L92 66 L70 66 L70 104 L58 104 L58 66 L36 66 L36 54 L58 54 Z"

    def body(self, c, m, tier):
        c.path(self.OUTER, m.trim_surface(c))
        c.path(self.INNER, m.surface(c), c.thin)
        surface_marks(c, m, self.texture)
        shine(c, "M38 36 Q38 70 58 96")
        if tier >= RIVETS:
            for x, y in self.RIM_RIVETS:
                rivet(c, x, y, tint(m.trim, 0.25))
        if tier >= AURA:
            c.path(self.CROSS, m.trim_surface(c), c.thin)
        if tier >= GEMS:
            c.circle(64, 60, 15, m.trim_surface(c))
            gem(c, 64, 60, 9, m.gem)


class HelmetArt(PieceArt):
    type_name = "Helmet"
    wings = (MID, 58, 40, 0.8)
    sparks = ((20, 24), (106, 20), (108, 104))
    flames = ((18, 104, 1.0), (110, 104, 1.0), (64, 30, 0.65))
    texture = ((44, 42), (84, 42), (34, 96), (94, 96))

    SHELL = ("M22 84 C22 44 40 22 64 22 C88 22 106 44 106 84 L109 106 C109 112 105 116 97 116 "
             "L81 116 C79 108 76 100 72 96 L56 96 C52 100 49 108 47 116 L31 116 C23 116 19 112 "
             "19 106 Z")
    OPENING = ((44, 76), (84, 76), (82, 116), (46, 116))
    BAND = "M24 62 C42 54 86 54 104 62 L104 74 C86 66 42 66 24 74 Z"
    EYE = "M33 80 C41 76 51 76 58 78 L58 88 C51 86 41 86 33 90 Z"
    PLUME = "M52 28 C48 14 56 4 64 4 C72 4 80 14 76 28 C72 24 56 24 52 28 Z"
    HORN = "M34 46 C20 40 12 26 16 8 C22 20 30 28 44 34 Z"
    BAND_RIVETS = ((31, 66), (46, 63), (82, 63), (97, 66))

    def body(self, c, m, tier):
        if m.effect == DRAGON:
            for d in (self.HORN, mirror(self.HORN)):
                c.path(d, c.linear([WHITE, m.trim, shade(m.trim, 0.4)]))
        elif tier >= AURA:
            c.path(self.PLUME, c.linear([tint(m.gem, 0.5), m.gem, shade(m.gem, 0.45)]))
        c.polygon(self.OPENING, shade(m.dark, 0.6), outline=False)
        c.path(self.SHELL, m.surface(c))
        surface_marks(c, m, self.texture)
        shine(c, "M40 50 C42 38 50 30 58 27")
        c.path(self.BAND, m.trim_surface(c), c.thin)
        for d in (self.EYE, mirror(self.EYE)):
            c.path(d, shade(m.dark, 0.65), c.thin)
        c.rect(59, 64, 10, 36, m.trim_surface(c), c.thin, radius=3)
        if tier >= RIVETS:
            for x, y in self.BAND_RIVETS:
                rivet(c, x, y, tint(m.trim, 0.3), 2.8)
        if tier >= GEMS:
            gem(c, 64, 44, 8, m.gem)


class BootsArt(PieceArt):
    type_name = "Boots"
    wings = (52, 44, 28, 0.72)
    sparks = ((104, 22), (110, 30), (20, 106))
    flames = ((17, 100, 0.9), (114, 78, 0.9), (98, 42, 0.8))
    texture = ((58, 46), (64, 80), (94, 92))

    SHAFT = ("M44 30 L80 30 C80 46 80 56 82 64 C84 72 92 76 104 78 C114 80 120 86 120 96 "
             "L120 102 L40 102 C40 92 40 86 42 78 C44 68 40 50 44 30 Z")
    SOLE = "M54 98 L122 98 C122 106 118 110 110 110 L54 110 Z"
    HEEL = (37, 96, 22, 16)
    TOE_CAP = "M100 78 C112 80 120 86 120 96 L120 98 L98 98 C96 90 96 84 100 78 Z"
    STRAP = "M42 58 L81 58 L82 68 L42 68 Z"
    CUFF = (36, 20, 50, 16)
    BACK_OFFSET = (-16, -7)

    def body(self, c, m, tier):
        with c.group("translate({} {})".format(*self.BACK_OFFSET)):
            self.single(c, m, tier)
            c.path(self.SHAFT, SHADE_BASE, outline=False, opacity=0.3)
        self.single(c, m, tier)

    def single(self, c, m, tier):
        c.path(self.SHAFT, m.surface(c))
        surface_marks(c, m, self.texture)
        shine(c, "M48 40 L48 76")
        if tier >= RIVETS:
            c.path(self.TOE_CAP, m.trim_surface(c), c.thin)
            c.path(self.STRAP, m.trim_surface(c), c.thin)
            rivet(c, 74, 63, tint(m.trim, 0.4), 3)
        sole = c.vertical([shade(m.dark, 0.3), shade(m.dark, 0.7)])
        c.path(self.SOLE, sole)
        c.rect(*self.HEEL, sole, radius=3)
        c.rect(*self.CUFF, m.trim_surface(c), radius=5)
        if tier >= GEMS:
            gem(c, 61, 28, 7, m.gem)


class ArmorArt(PieceArt):
    type_name = "Armor"
    wings = (MID, 44, 24, 1.1)
    sparks = ((20, 20), (108, 20), (108, 104))
    flames = ((18, 100, 1.0), (110, 100, 1.0), (64, 30, 0.7))
    texture = ((48, 50), (80, 50), (48, 80), (80, 80), (64, 108))

    TORSO = ("M36 34 L52 26 C56 36 72 36 76 26 L92 34 C96 56 96 74 92 88 L90 110 "
             "C74 118 54 118 38 110 L36 88 C32 74 32 56 36 34 Z")
    PAULDRON = ("M12 62 C8 40 22 26 42 28 C52 30 56 38 54 48 C42 48 28 54 22 66 "
                "C18 68 14 66 12 62 Z")
    PAULDRON_RIM = "M14 56 C22 46 36 42 52 44"
    GORGET = "M46 24 C52 40 76 40 82 24 L86 30 C78 48 50 48 42 30 Z"
    BELT = "M36 88 C54 94 74 94 92 88 L92 100 C74 106 54 106 36 100 Z"
    CHEST_LINES = "M64 40 L64 88 M42 60 C50 70 58 70 64 62 C70 70 78 70 86 60"
    PLATE = ((64, 58), (76, 72), (64, 86), (52, 72))
    PAULDRON_RIVETS = ((24, 42), (38, 36))

    def body(self, c, m, tier):
        c.path(self.TORSO, m.surface(c))
        surface_marks(c, m, self.texture)
        c.stroke(self.CHEST_LINES, shade(m.dark, 0.2), 2.5, 0.6)
        shine(c, "M42 40 C38 56 38 72 42 86")
        c.path(self.BELT, m.trim_surface(c), c.thin)
        if tier >= AURA:
            c.path(self.GORGET, m.trim_surface(c), c.thin)
        for d in (self.PAULDRON, mirror(self.PAULDRON)):
            c.path(d, m.surface(c))
        for d in (self.PAULDRON_RIM, mirror(self.PAULDRON_RIM)):
            c.stroke(d, m.trim, 4)
        if tier >= RIVETS:
            self._rivets(c, m)
        if tier >= GEMS:
            c.polygon(self.PLATE, m.trim_surface(c), c.thin)
            gem(c, 64, 72, 8, m.gem)

    def _rivets(self, c, m):
        colour = tint(m.trim, 0.3)
        for x, y in self.PAULDRON_RIVETS:
            rivet(c, x, y, colour, 2.8)
            rivet(c, SIZE - x, y, colour, 2.8)
        for x in (46, 82):
            rivet(c, x, 96, colour, 2.8)


class RingArt(PieceArt):
    type_name = "Ring"
    aura = (MID, 44, 54)
    wings = (MID, 38, 20, 0.8)
    sparks = ((20, 26), (108, 20), (108, 104))
    flames = ((20, 104, 0.9), (108, 104, 0.9), (64, 26, 0.5))
    texture = ((34, 100), (94, 100), (64, 114))

    BAND = ("M18 86 C18 67 39 52 64 52 C89 52 110 67 110 86 C110 105 89 120 64 120 "
            "C39 120 18 105 18 86 Z M33 84 C33 72 47 62 64 62 C81 62 95 72 95 84 "
            "C95 96 81 106 64 106 C47 106 33 96 33 84 Z")
    SETTING = ((46, 44), (82, 44), (74, 62), (54, 62))
    STUDS = ((38, 108), (64, 116), (90, 108))

    def body(self, c, m, tier):
        c.path(self.BAND, m.surface(c), fill_rule="evenodd")
        surface_marks(c, m, self.texture)
        shine(c, "M26 78 C30 64 44 56 58 55")
        if tier == PLAIN:
            return
        c.polygon(self.SETTING, m.trim_surface(c), c.thin)
        if tier == RIVETS:
            self._studded(c, m)
        else:
            self._jewelled(c, m, tier)

    def _studded(self, c, m):
        for x, y in self.STUDS:
            rivet(c, x, y, tint(m.trim, 0.3), 3.2)
        c.circle(64, 42, 11, m.surface(c))
        shine(c, "M57 38 C58 35 60 33 63 32", 2.5)

    def _jewelled(self, c, m, tier):
        if tier >= AURA:
            for x in (42, 86):
                gem(c, x, 60, 6.5, m.gem)
        gem(c, 64, 36, 17, m.gem)


class AmuletArt(PieceArt):
    type_name = "Amulet"
    wings = (MID, 84, 30, 0.85)
    sparks = ((20, 40), (108, 34), (108, 104))
    flames = ((24, 116, 0.9), (104, 116, 0.9), (64, 58, 0.6))
    texture = ((54, 80), (74, 92), (66, 74))

    CORD = "M28 8 Q34 40 60 56"
    LINK_COUNT = 6
    MEDAL = (64, 84)

    def body(self, c, m, tier):
        self._chain(c, m, tier)
        cx, cy = self.MEDAL
        if tier >= AURA:
            c.polygon(star(cx, cy, 40, 30, 12), m.trim_surface(c))
        c.circle(cx, cy, 32, m.trim_surface(c))
        c.circle(cx, cy, 24, m.surface(c), c.thin)
        surface_marks(c, m, self.texture)
        shine(c, "M46 76 C48 68 54 62 62 60")
        if tier >= RIVETS:
            for x, y in regular(cx, cy, 28, 8, 22.5):
                rivet(c, x, y, tint(m.trim, 0.35), 2.6)
        if tier >= GEMS:
            gem(c, cx, cy, 13, m.gem)

    def _chain(self, c, m, tier):
        if tier == PLAIN:
            for d in (self.CORD, mirror(self.CORD)):
                c.inked(d, "#7a4b28", 4)
        else:
            for side in (-1, 1):
                self._links(c, m, side)
        c.circle(64, 56, 6, m.trim_surface(c), c.thin)

    def _links(self, c, m, side):
        fill = m.trim_surface(c)
        for i in range(self.LINK_COUNT):
            t = (i + 0.5) / self.LINK_COUNT
            x = MID + side * (36 - 30 * t)
            y = 8 + 46 * t * (0.6 + 0.4 * t)
            angle = side * (35 + 20 * t)
            radius = (6, 3.5) if i % 2 == 0 else (5, 2.2)
            c.ellipse(x, y, *radius, fill, c.thin, transform=f"rotate({angle:.1f} {x:.1f} {y:.1f})")


PIECE_ARTS = {1: SwordArt(), 2: ShieldArt(), 3: HelmetArt(), 4: BootsArt(), 5: ArmorArt(),
              6: RingArt(), 7: AmuletArt()}


# --------------------------------------------------------------------------- ui icons

EMBLEM = Material("#ffffff", "#e8edf5", "#9aa6b8", "#f2c230", "#38b6ff")
BADGE = ("#6f80f2", "#3b48b0", "#232a70")
GOLD = MATERIALS["gold"]
IRON = MATERIALS["iron"]
SILVER = MATERIALS["silver"]
WOOD = MATERIALS["wood"]
DIAMOND_BLUES = ("#e6fbff", "#9fe3ff", "#4fb8f5", "#2a86dd", "#1a5fb4")
ARROW_GREENS = ("#c8ff9a", "#4fcf3a", "#1f7a24")
COMMON, UNCOMMON, RARE, EPIC, LEGENDARY = range(5)
RARITY = {"Common": "#a0a8b2", "Uncommon": "#4cc25a", "Rare": "#3a8eea", "Epic": "#a550e0",
          "Legendary": "#ffa41f"}


def badge(c):
    c.circle(MID, MID, 58, GOLD.surface(c))
    c.circle(MID, MID, 49, c.linear(list(BADGE)), c.thin)
    c.path("M26 52 C30 36 44 24 60 22", "none", False, stroke=WHITE, stroke_width=3,
           opacity=0.35, stroke_linecap="round")


def type_icon(art):
    def draw(c):
        badge(c)
        with c.place(MID, MID + 2, 0.64):
            art.body(c, EMBLEM, RIVETS)
    return draw


COIN_EMBLEM = star(MID, MID, 22, 10, 4)


def coin(c):
    c.circle(MID, MID + 6, 50, shade(GOLD.dark, 0.2))
    c.circle(MID, MID, 50, GOLD.surface(c))
    c.circle(MID, MID, 38, c.linear([GOLD.dark, GOLD.body, GOLD.light]), c.thin)
    c.polygon(COIN_EMBLEM, c.linear([GOLD.light, GOLD.body]), c.thin)
    shine(c, "M26 50 C30 34 42 22 58 18", 4)
    sparkle(c, 96, 28, 9)


DIAMOND_FACETS = (
    (((22, 48), (42, 24), (52, 48)), 1),
    (((42, 24), (86, 24), (76, 48), (52, 48)), 0),
    (((86, 24), (106, 48), (76, 48)), 2),
    (((22, 48), (52, 48), (64, 112)), 2),
    (((52, 48), (76, 48), (64, 112)), 3),
    (((76, 48), (106, 48), (64, 112)), 4),
)
DIAMOND_OUTLINE = ((22, 48), (42, 24), (86, 24), (106, 48), (64, 112))


def diamond(c):
    for corners, blue in DIAMOND_FACETS:
        c.polygon(corners, DIAMOND_BLUES[blue], c.thin)
    c.polygon(DIAMOND_OUTLINE, "none")
    c.polygon(((46, 30), (58, 30), (52, 42)), WHITE, outline=False, opacity=0.7)


def diamond_resource(c):
    ground_shadow(c, ry=6, rx=30)
    with c.place(MID, 62, 0.95, keep_line=True):
        diamond(c)


def diamond_upgrade(c):
    aura(c, "#bdf0ff", MID, MID, 60)
    with c.place(MID, 66, 0.82, keep_line=True):
        diamond(c)
    sparkle(c, 100, 26, 12)
    sparkle(c, 24, 40, 8)
    sparkle(c, 104, 96, 7)


def gold_resource(c):
    with c.place(MID, 62, 0.95, keep_line=True):
        coin(c)


CHEST_LID = "M16 58 L16 44 C16 28 30 20 64 20 C98 20 112 28 112 44 L112 58 Z"
CHEST_SEAMS = "M18 78 L110 78 M18 94 L110 94"
KEYHOLE = ((61, 62), (67, 62), (68, 72), (60, 72))


def chest(c, colour, band, rank):
    """A treasure chest; from RARE up the lock holds a gem, a LEGENDARY one spills light."""
    wood = c.linear([tint(colour, 0.35), colour, shade(colour, 0.45)])
    c.rect(16, 56, 96, 54, wood, radius=6)
    c.stroke(CHEST_SEAMS, shade(colour, 0.5), 2.5, 0.6)
    c.path(CHEST_LID, wood)
    shine(c, "M26 40 C30 30 40 26 54 25")
    for x in (26, 92):
        c.rect(x, 24, 10, 86, band.surface(c), c.thin, radius=2)
    c.rect(12, 52, 104, 12, band.surface(c), c.thin, radius=4)
    if rank >= LEGENDARY:
        c.rect(20, 50, 88, 4, "#fff6b0", outline=False, opacity=0.9)
    c.rect(52, 48, 24, 30, band.trim_surface(c), radius=5)
    if rank >= RARE:
        gem(c, 64, 58, 6, RARITY_GEMS[rank])
    else:
        c.circle(64, 58, 4, OUTLINE, outline=False)
    c.polygon(KEYHOLE, OUTLINE, outline=False)


RARITY_GEMS = ("#ffffff", "#ffffff", "#6fd0ff", "#e890ff", "#ff5a3a")
BOX_BANDS = (IRON, IRON, SILVER, GOLD, GOLD)


def box_icon(rank, colour):
    def draw(c):
        if rank >= EPIC:
            aura(c, tint(colour, 0.4), MID, 62, 62)
        if rank >= LEGENDARY:
            rays(c, MID, 62, SIZE / 2, RAY_GOLD)
        ground_shadow(c, cy=116, rx=48)
        with c.place(MID, 62, 0.96, keep_line=True):
            chest(c, colour, BOX_BANDS[rank], rank)
        if rank >= EPIC:
            sparkle(c, 106, 20, 9)
        if rank >= LEGENDARY:
            sparkle(c, 18, 28, 7)
    return draw


ANVIL = ("M14 50 L92 50 C100 50 110 46 118 40 C116 56 104 64 90 64 L84 64 C82 72 84 78 92 86 "
         "L94 98 L34 98 L36 86 C44 78 46 72 44 64 L26 64 C18 64 14 58 14 50 Z")
UP_ARROW = ((64, 12), (106, 56), (82, 56), (82, 114), (46, 114), (46, 56), (22, 56))
CHEVRON = ((64, 20), (108, 62), (92, 78), (64, 50), (36, 78), (20, 62))


def anvil(c):
    c.path(ANVIL, IRON.surface(c))
    c.rect(18, 50, 74, 5, WHITE, outline=False, opacity=0.35)
    c.rect(26, 96, 76, 14, c.vertical([IRON.body, IRON.dark]), radius=3)


def hammer(c, head=IRON):
    c.rect(57, 46, 14, 74, c.linear([tint(WOOD.body, 0.3), WOOD.body, WOOD.dark], end=(1, 0)),
           radius=4)
    c.rect(26, 14, 76, 34, head.surface(c), radius=6)
    c.rect(52, 10, 24, 42, head.trim_surface(c), c.thin, radius=4)
    shine(c, "M32 22 L48 22")


def up_arrow(c):
    c.polygon(UP_ARROW, c.linear(list(ARROW_GREENS)))
    shine(c, "M58 26 L34 50", 4)


def chevrons(c):
    for dy in (0, 34):
        c.polygon([(x, y + dy) for x, y in CHEVRON], c.linear(list(ARROW_GREENS)))


def forge_level(c):
    ground_shadow(c, rx=46)
    with c.place(MID, 80, 0.8, keep_line=True):
        anvil(c)
    with c.place(46, 38, 0.55, rotate=-40):
        hammer(c)
    with c.place(100, 34, 0.44):
        up_arrow(c)


HOURGLASS_GLASS = ("M40 22 L88 22 C88 44 74 52 70 64 C74 76 88 84 88 106 L40 106 C40 84 54 76 "
                   "58 64 C54 52 40 44 40 22 Z")
SAND_TOP = "M48 38 L80 38 C78 48 70 54 66 60 L62 60 C58 54 50 48 48 38 Z"
SAND_BOTTOM = "M44 104 C46 92 56 86 64 84 C72 86 82 92 84 104 Z"
SAND = ("#ffe9a0", "#f2c25a", "#c08a2a")


def hourglass(c):
    ground_shadow(c, rx=40)
    c.path(HOURGLASS_GLASS, c.linear([WHITE, "#cdeeff", "#8cc8ee"]), opacity=0.55)
    c.path(SAND_TOP, c.linear(list(SAND)), c.thin)
    c.path(SAND_BOTTOM, c.linear(list(SAND)), c.thin)
    c.stroke("M64 60 L64 86", SAND[1], 3)
    c.path(HOURGLASS_GLASS, "none")
    shine(c, "M46 28 C48 40 54 48 58 54")
    for x in (28, 92):
        c.rect(x, 18, 8, 92, c.linear([WOOD.light, WOOD.body, WOOD.dark], end=(1, 0)), radius=3)
    for y in (8, 104):
        c.rect(22, y, 84, 14, WOOD.surface(c), radius=5)


TIMES_TWO = "M-10 -8 L-2 2 M-2 -8 L-10 2 M3 -5 C4 -10 12 -10 12 -5 C12 -1 4 2 3 6 L13 6"


def double_forge(c):
    steel = MATERIALS["steel"]
    with c.place(48, 56, 0.74, keep_line=True):
        SwordArt().body(c, steel, RIVETS)
    with c.place(74, 66, 0.74, keep_line=True):
        SwordArt().body(c, steel, RIVETS)
    c.circle(98, 98, 22, c.linear(["#ffb27a", "#f05a28", "#a8260e"]))
    with c.group("translate(99 100) scale(1.5)", scale=1.5):
        c.inked(TIMES_TWO, WHITE, 3)


def master_forge(c):
    aura(c, RAY_GOLD, MID, 60, 62)
    c.polygon(star(MID, 58, 50, 22), c.linear([WHITE, "#ffd84a", "#e0901a"]))
    with c.place(56, 64, 0.62, rotate=-35):
        hammer(c, GOLD)
    with c.place(102, 96, 0.34):
        chevrons(c)
    sparkle(c, 22, 22, 8)


MEDAL_CENTRE = (64, 80)
MEDAL_RADIUS = 44
RIBBON = ((28, 5), (56, 5), (72, 52), (48, 58))
SYMBOL_SCALE = 0.52


def medal(c, ribbon, field):
    for corners in (RIBBON, [(SIZE - x, y) for x, y in RIBBON]):
        c.polygon(corners, c.linear([tint(ribbon, 0.3), ribbon, shade(ribbon, 0.4)]))
    c.stroke("M42 5 L60 55 M86 5 L68 55", tint(ribbon, 0.6), 3, 0.7)
    cx, cy = MEDAL_CENTRE
    c.circle(cx, cy, MEDAL_RADIUS, GOLD.surface(c))
    c.circle(cx, cy, MEDAL_RADIUS - 9, c.radial([tint(field, 0.35), field, shade(field, 0.4)],
                                  centre=(0.35, 0.3), radius=0.8), c.thin)
    shine(c, "M30 70 C34 54 46 44 60 42", 3.5)


def merge_symbol(c):
    c.inked("M32 114 C32 84 64 86 64 58 M96 114 C96 84 64 86 64 58", STAR_GOLD, 12)
    c.polygon(((64, 12), (98, 56), (30, 56)), c.linear(["#fff6c0", "#ffd84a", "#d08a1a"]))


def reborn_symbol(c):
    c.inked("M26 70 C26 40 48 22 76 26 M102 58 C102 88 80 106 52 102", "#8affc8", 12)
    c.polygon(((72, 8), (96, 30), (68, 44)), "#8affc8")
    c.polygon(((56, 120), (32, 98), (60, 84)), "#8affc8")
    flame(c, 64, 84, 0.95, *FIRE)


def buy_symbol(c):
    with c.place(46, 84, 0.5):
        coin(c)
    with c.place(78, 56, 0.72):
        up_arrow(c)


def boots_symbol(c):
    with c.group("translate(-12 0)"):
        BootsArt().single(c, MATERIALS["wind"], GEMS)
        wing(c, MATERIALS["holy"], 50, 50, -1, 1.0)


def gold_symbol(c):
    for cx, cy, scale in ((34, 84, 0.5), (94, 84, 0.5), (64, 60, 0.72)):
        with c.place(cx, cy, scale):
            coin(c)


def chest_symbol(c):
    with c.place(MID, 70, 0.92, keep_line=True):
        chest(c, RARITY["Legendary"], GOLD, RARE)


def achievement(symbol, ribbon, field):
    def draw(c):
        medal(c, ribbon, field)
        with c.place(*MEDAL_CENTRE, SYMBOL_SCALE):
            symbol(c)
    return draw


RUNE_STONE = ((64, 8), (106, 30), (108, 90), (64, 122), (20, 90), (22, 30))
RUNE_INSET = 0.8
RUNE_FRAMES = ("#a8b0ba", "#58c85c", "#3f8cff", "#b15cf0", "#ff9a1f")
RUNE_FAMILIES = {  # stone light, stone body, stone dark, glyph
    "Profit": ("#c9923a", "#7a4c14", "#3e2408", "#ffd84a"),
    "Haste": ("#36c4a8", "#14705f", "#0a3a34", "#8affd8"),
    "Fortune": ("#9a62d8", "#5a2a90", "#2c1050", "#f0c8ff"),
}
RUNE_CRACKS = "M32 44 L40 52 L36 60 M94 76 L88 84 L92 92"
GLYPH_CENTRE = (64, 58)


def profit_glyph(c, colour):
    cx, cy = GLYPH_CENTRE
    c.circle(cx, cy, 22, c.linear([WHITE, colour, shade(colour, 0.35)]))
    c.circle(cx, cy, 16, "none", c.thin)
    c.rect(cx - 6, cy - 6, 12, 12, OUTLINE, c.thin, radius=1)


def haste_glyph(c, colour):
    c.inked("M26 50 L44 50 M22 62 L40 62 M28 74 L42 74", colour, 4)
    bolt(c, 70, 58, 1.6, colour)


def fortune_glyph(c, colour):
    cx, cy = GLYPH_CENTRE
    c.inked(f"M{cx} {cy} C{cx + 4} {cy + 12} {cx + 10} {cy + 18} {cx + 16} {cy + 24}", colour, 4)
    fill = c.linear([WHITE, colour, shade(colour, 0.3)])
    for dx, dy in ((-10, -10), (10, -10), (-10, 10), (10, 10)):
        c.circle(cx + dx, cy + dy, 10, fill)
    sparkle(c, cx, cy, 6, WHITE)


RUNE_GLYPHS = {"Profit": profit_glyph, "Haste": haste_glyph, "Fortune": fortune_glyph}


def rune(family, level):
    light, body, dark, glyph = RUNE_FAMILIES[family]
    frame = RUNE_FRAMES[level - 1]

    def draw(c):
        if level >= 4:
            aura(c, tint(frame, 0.3), MID, MID, 62)
        ground_shadow(c, cy=120, rx=34, ry=5)
        c.polygon(RUNE_STONE, c.linear([tint(frame, 0.55), frame, shade(frame, 0.45)]))
        inset = [(MID + (x - MID) * RUNE_INSET, MID + (y - MID) * RUNE_INSET)
                 for x, y in RUNE_STONE]
        c.polygon(inset, c.linear([light, body, dark]), c.thin)
        c.stroke(RUNE_CRACKS, shade(dark, 0.3), 2, 0.7)
        aura(c, glyph, *GLYPH_CENTRE, 20 + 4 * level)
        RUNE_GLYPHS[family](c, glyph)
        _rune_pips(c, level, frame)
        if level == len(RUNE_FRAMES):
            sparkle(c, 104, 18, 9)
            sparkle(c, 20, 26, 6)
    return draw


def _rune_pips(c, level, colour):
    spacing = 11
    for i in range(level):
        x = MID + (i - (level - 1) / 2) * spacing
        c.polygon(regular(x, 99, 5.5, 4), tint(colour, 0.5), c.thin)


def ui_icons():
    icons = {f"Icon_EquipType_{art.type_name}": type_icon(art) for art in PIECE_ARTS.values()}
    icons.update({
        "Icon_Res_Gold": gold_resource,
        "Icon_Res_Diamond": diamond_resource,
        "Icon_EquipmentLevel": forge_level,
        "Icon_NewEquipmentTIme": hourglass,
        "Icon_Diamond": diamond_upgrade,
        "Icon_Double": double_forge,
        "Icon_NBEquipment": master_forge,
        "Icon_Ach_EarnGold": achievement(gold_symbol, "#e0463a", "#8a1f2b"),
        "Icon_Ach_MergeItems": achievement(merge_symbol, "#3aa0e0", "#1d4f8a"),
        "Icon_Ach_ActivateBoots": achievement(boots_symbol, "#45c05a", "#1f6b34"),
        "Icon_Ach_BuyUpgrades": achievement(buy_symbol, "#f08a24", "#7a3a10"),
        "Icon_Ach_OpenLuckyBoxes": achievement(chest_symbol, "#a35ce0", "#4d2480"),
        "Icon_Ach_RebornTimes": achievement(reborn_symbol, "#f04a7a", "#7a1a45"),
    })
    for rank, (name, colour) in enumerate(RARITY.items()):
        icons[f"Icon_Box_{name}"] = box_icon(rank, colour)
    for family in RUNE_FAMILIES:
        for level in range(1, len(RUNE_FRAMES) + 1):
            icons[f"Icon_Rune{family}{level}"] = rune(family, level)
    return icons


# --------------------------------------------------------------------------- output


def equipment_rows():
    with EQUIPMENT_TABLE.open(encoding="utf-8", newline="") as table:
        return list(csv.DictReader(table))


def piece_files(rows):
    """(path, drawing) for every row; the tier scales with each type's own number of levels."""
    counts = {}
    for row in rows:
        counts[row["equipmenttype"]] = counts.get(row["equipmenttype"], 0) + 1
    for row in rows:
        art = PIECE_ARTS[int(row["equipmenttype"])]
        material = material_for(row["equipmentname"], row["slotcolor"])
        tier = ornament_tier(int(row["id"]), counts[row["equipmenttype"]])
        path = PIECE_DIR / art.type_name / f"{row['icon']}.svg"
        yield path, lambda c, art=art, material=material, tier=tier: art.draw(c, material, tier)


def ui_files():
    for name, draw in ui_icons().items():
        yield UI_DIR / f"{name}.svg", draw


def write_all(files):
    """Writes every file and removes the SVGs no row asks for any more."""
    written = set()
    for path, draw in files:
        canvas = Canvas()
        draw(canvas)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(canvas.text(), encoding="utf-8")
        written.add(path)
    for folder in (PIECE_DIR, UI_DIR):
        for stale in set(folder.rglob("*.svg")) - written:
            stale.unlink()
    return written


SHEET_TILE = 64
SHEET_COLUMNS = 20
SHEET_BACKGROUND = "#2d3142"


def sheet_lines(pieces, icons):
    """Each equipment type on its own line(s) in table order, then the UI icons."""
    groups = {}
    for path, _ in pieces:
        groups.setdefault(path.parent, []).append(path)
    groups["ui"] = [path for path, _ in icons]
    return [paths[i:i + SHEET_COLUMNS] for paths in groups.values()
            for i in range(0, len(paths), SHEET_COLUMNS)]


def contact_sheet(lines, target):
    """Renders the lines at the board's 64 px tile size into one PNG."""
    for tool in ("rsvg-convert", "montage"):
        if shutil.which(tool) is None:
            raise SystemExit(f"{tool} is missing: apt-get install -y librsvg2-bin imagemagick")
    with tempfile.TemporaryDirectory() as scratch:
        tiles = []
        for number, line in enumerate(lines):
            for column, svg in enumerate(line):
                tile = Path(scratch) / f"{number:02}_{column:02}.png"
                subprocess.run(["rsvg-convert", "-w", str(SHEET_TILE), "-h", str(SHEET_TILE),
                                "-o", str(tile), str(svg)], check=True)
                tiles.append(str(tile))
            tiles.extend(["null:"] * (SHEET_COLUMNS - len(line)))
        target.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["montage", *tiles, "-tile", f"{SHEET_COLUMNS}x", "-geometry",
                        f"{SHEET_TILE}x{SHEET_TILE}+6+6", "-background", SHEET_BACKGROUND,
                        str(target)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--contact-sheet", action="store_true",
                        help=f"also render {CONTACT_SHEET.relative_to(ROOT)}")
    arguments = parser.parse_args()
    pieces = list(piece_files(equipment_rows()))
    icons = list(ui_files())
    written = write_all([*pieces, *icons])
    print(f"wrote {len(written)} SVG files")
    if arguments.contact_sheet:
        contact_sheet(sheet_lines(pieces, icons), CONTACT_SHEET)
        print(f"wrote {CONTACT_SHEET.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
