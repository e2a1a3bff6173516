#!/usr/bin/env python3
"""Draws the game's interface pictures (panels, buttons, icons) into content/pictures/ as PNG files,
and a sprite asset for each into content/data/sprites/; and the level pieces' pictures (door,
padlock, tools on their platform, gates, saw, spike), which the templates name directly.

Every picture is a stack of flat shapes described by signed distance functions, filled with a
one-pixel soft edge, so the art stays crisp at any size the canvas scaler picks (1080 x 1920
reference, drawn down to 540 x 960). Only the standard library is used; a run always writes the
same bytes.
Usage: tools/make_ui_art.py [content folder]   (default: content next to this script's folder)
"""
import json
import math
import struct
import sys
import zlib
from pathlib import Path

# ---------------------------------------------------------------------------------------------
# Shapes: functions (x, y) -> signed distance in pixels, negative inside.


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def box(cx, cy, hw, hh, radius=0.0):
    def d(x, y):
        qx = abs(x - cx) - hw + radius
        qy = abs(y - cy) - hh + radius
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return d


def segment(ax, ay, bx, by, width):
    """A stroke from a to b with round caps."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1.0

    def d(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - width / 2
    return d


def polygon(points):
    """A convex or concave polygon (even-odd inside test, exact edge distance)."""
    def d(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / ((ex * ex + ey * ey) or 1.0)))
            best = min(best, math.hypot(x - ax - t * ex, y - ay - t * ey))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (by - ay):
                inside = not inside
        return -best if inside else best
    return d


def arc(cx, cy, r, width, start_deg, end_deg):
    """A stroked arc from start to end (degrees, counter-clockwise, y down so 0 points right)."""
    a0, a1 = math.radians(start_deg), math.radians(end_deg)
    caps = [(cx + r * math.cos(a), cy - r * math.sin(a)) for a in (a0, a1)]

    def d(x, y):
        angle = math.atan2(cy - y, x - cx) % (2 * math.pi)
        span = (a1 - a0) % (2 * math.pi)
        if (angle - a0) % (2 * math.pi) <= span:
            return abs(math.hypot(x - cx, y - cy) - r) - width / 2
        return min(math.hypot(x - px, y - py) for px, py in caps) - width / 2
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def grow(shape, amount):
    """The shape widened by amount pixels (an outline when painted beneath it)."""
    return lambda x, y: shape(x, y) - amount


def rotated(shape, cx, cy, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return lambda x, y: shape(cx + (x - cx) * c + (y - cy) * s, cy - (x - cx) * s + (y - cy) * c)


def offset(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


# ---------------------------------------------------------------------------------------------
# Pictures: a size and a list of (shape, colour) layers, painted bottom first.


def hex_colour(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def reshaped(layers, change):
    """The layers with every shape passed through change, a function from shape to shape."""
    return [(change(shape), colour) for shape, colour in layers]


def render(width, height, layers):
    pixels = bytearray(width * height * 4)
    for shape, colour in layers:
        cr, cg, cb, ca = colour
        for py in range(height):
            row = py * width * 4
            y = py + 0.5
            for px in range(width):
                coverage = 0.5 - shape(px + 0.5, y)
                if coverage <= 0.0:
                    continue
                a = min(coverage, 1.0) * ca / 255.0
                i = row + px * 4
                da = pixels[i + 3] / 255.0
                out = a + da * (1.0 - a)
                if out <= 0.0:
                    continue
                for k, c in enumerate((cr, cg, cb)):
                    pixels[i + k] = round((c * a + pixels[i + k] * da * (1.0 - a)) / out)
                pixels[i + 3] = round(out * 255)
    return pixels


def write_png(path, width, height, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    stride = width * 4
    raw = b"".join(b"\x00" + bytes(pixels[y * stride:(y + 1) * stride]) for y in range(height))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    path.write_bytes(png)


# Palette.
INK = hex_colour("2b2140")        # outlines, dark glyphs
WHITE = hex_colour("ffffff")
CREAM = hex_colour("fff4dc")
PANEL_EDGE = hex_colour("7a4a2a")
GOLD = hex_colour("ffc93c")
GOLD_DARK = hex_colour("e08e0b")
GREEN = hex_colour("4cbb5a")
GREEN_DARK = hex_colour("2e7d3a")
RED = hex_colour("e8504a")
RED_DARK = hex_colour("a8302c")
BLUE = hex_colour("3d8fe0")
BLUE_DARK = hex_colour("25609e")
GREY = hex_colour("8a8f9c")
STEEL = hex_colour("c9d1dc")
STEEL_DARK = hex_colour("6d7888")
SHADOW = hex_colour("000000", 70)
# The balls: sky blue marbles, so they never read as the gold coins of the money counter.
BALL = hex_colour("5cc8f5")
BALL_DARK = hex_colour("2277b8")


def outlined(shape, fill, edge=INK, width=5.0):
    return [(grow(shape, width), edge), (shape, fill)]


def round_button(fill, dark, size=128):
    c = size / 2
    return [(circle(c, c + 4, c - 4), dark), (circle(c, c, c - 6), fill), (ring(c, c, c - 8, 3), hex_colour("ffffff", 90))]


# ---------------------------------------------------------------------------------------------
# Icons, 128 x 128, centred on (64, 64).


def shrunk(layers, scale):
    """Layers shrunk about the icon's centre."""
    return reshaped(layers, lambda shape: lambda x, y: shape(C + (x - C) / scale, C + (y - C) / scale) * scale)

S = 128
C = S / 2


def coin():
    return (outlined(circle(C, C, 50), GOLD) +
            [(ring(C, C, 38, 5), GOLD_DARK),
             (box(C, C, 9, 22, 4), GOLD_DARK)])


def speaker(crossed, waves):
    body = polygon([(22, 48), (42, 48), (66, 26), (66, 102), (42, 80), (22, 80)])
    layers = outlined(body, WHITE, INK, 5)
    if waves:
        layers += [(arc(66, 64, 20, 8, -50, 50), WHITE), (arc(66, 64, 36, 8, -50, 50), WHITE)]
    if crossed:
        layers += [(segment(78, 44, 110, 84, 10), RED), (segment(110, 44, 78, 84, 10), RED)]
    return layers


def phone(buzzing, crossed):
    body = box(C, C, 22, 38, 7)
    layers = outlined(body, WHITE, INK, 5) + [(box(C, C - 4, 15, 26, 3), BLUE), (circle(C, C + 30, 3.5), INK)]
    if buzzing:
        for side in (-1, 1):
            x = C + side * 34
            layers += [(segment(x, 40, x, 54, 6), WHITE), (segment(x, 74, x, 88, 6), WHITE),
                       (segment(x + side * 10, 50, x + side * 10, 78, 6), WHITE)]
    if crossed:
        layers += [(segment(26, 26, 102, 102, 10), RED)]
    return layers


def pause():
    return [(box(46, C, 11, 34, 4), WHITE), (box(82, C, 11, 34, 4), WHITE)]


def shake():
    balls = [circle(44, 72, 17), circle(84, 72, 17), circle(64, 42, 17)]
    layers = []
    for b in balls:
        layers += outlined(b, BALL, INK, 4)
    layers += [(arc(C, 64, 54, 7, 200, 250), WHITE), (arc(C, 64, 54, 7, -70, -20), WHITE),
               (arc(C, 64, 54, 7, 110, 160), WHITE), (arc(C, 64, 54, 7, 20, 70), WHITE)]
    return layers


def arrow_head(tip_x, tip_y, angle_deg, size):
    a = math.radians(angle_deg)
    back_x, back_y = tip_x - size * math.cos(a), tip_y + size * math.sin(a)
    px, py = size * 0.7 * math.sin(a), size * 0.7 * math.cos(a)
    return polygon([(tip_x, tip_y), (back_x + px, back_y + py), (back_x - px, back_y - py)])


def switch():
    """Two tools trading places: a drill and a bomb with an arrow over them to the right and one
    under them to the left. Straight arrows, so it does not read as the round arrows of restart."""
    drill_glyph = reshaped(shrunk(drill(), 0.48), lambda shape: offset(shape, -25, 1))
    bomb_glyph = reshaped(shrunk(bomb(), 0.48), lambda shape: offset(shape, 25, 1))
    over = union(segment(30, 20, 88, 20, 9), arrow_head(108, 20, 0, 22))
    under = union(segment(40, 108, 98, 108, 9), arrow_head(20, 108, 180, 22))
    arrows = union(over, under)
    return drill_glyph + bomb_glyph + [(grow(arrows, 4), INK), (arrows, WHITE)]


def star(lit):
    """A five-pointed star for the rating prompt: gold when lit, a pale grey shape when not."""
    points = []
    for k in range(10):
        r = 54 if k % 2 == 0 else 23
        a = math.radians(90 + 36 * k)
        points.append((C + r * math.cos(a), C + 6 - r * math.sin(a)))
    shape = polygon(points)
    if not lit:
        return [(grow(shape, 5), hex_colour("9a8f7e")), (shape, hex_colour("e6dcc8"))]
    shine = polygon([(C, 24), (C - 10, 56), (C + 2, 56)])
    return outlined(shape, GOLD, INK, 5) + [(shine, hex_colour("fff2b0"))]


def retry():
    loop = arc(C, C + 4, 34, 12, 100, 420 - 20)
    head = arrow_head(C + 20, C - 40, 10, 28)
    return [(grow(union(loop, head), 4), INK), (union(loop, head), WHITE)]


def arrow(angle_deg):
    shaft = segment(C - 30, C, C + 14, C, 18)
    head = polygon([(C + 44, C), (C + 6, C - 32), (C + 6, C + 32)])
    shape = rotated(union(shaft, head), C, C, angle_deg)
    return [(grow(shape, 5), INK), (shape, WHITE)]


def close():
    cross = union(segment(40, 40, 88, 88, 16), segment(88, 40, 40, 88, 16))
    return [(grow(cross, 5), INK), (cross, WHITE)]


def cup():
    bowl = polygon([(30, 22), (98, 22), (92, 58), (76, 76), (52, 76), (36, 58)])
    handles = union(ring(30, 40, 14, 7), ring(98, 40, 14, 7))
    stem = union(box(C, 88, 8, 12), box(C, 104, 26, 8, 3))
    shape = union(bowl, stem)
    return [(grow(union(shape, handles), 4), INK), (handles, GOLD_DARK), (shape, GOLD),
            (polygon([(44, 30), (54, 30), (50, 60), (44, 54)]), hex_colour("fff2b0"))]


def heart():
    shape = union(circle(46, 50, 22), circle(82, 50, 22), polygon([(25, 58), (103, 58), (C, 104)]))
    return outlined(shape, RED, INK, 5) + [(circle(40, 44, 7), hex_colour("ffffff", 150))]


def drill_bit(cx, tip_y, width, length):
    """A drill pointing down: a grey body and a fluted cone."""
    body = box(cx, tip_y - length + 16, width / 2 + 6, 16, 5)
    cone = polygon([(cx - width / 2, tip_y - length + 30), (cx + width / 2, tip_y - length + 30), (cx, tip_y)])
    flutes = union(*[segment(cx - width / 2 + 6 + k * 4, tip_y - length + 40 + k * 16,
                             cx + width / 2 - 8 - k * 4, tip_y - length + 48 + k * 16, 4) for k in range(3)])
    return [(grow(union(body, cone), 4), INK), (body, BLUE), (cone, STEEL), (subtract(flutes, grow(cone, 20)), STEEL),
            (lambda x, y: max(flutes(x, y), cone(x, y)), STEEL_DARK)]


def drill():
    return drill_bit(C, 116, 40, 104)


def double_drill():
    return drill_bit(40, 110, 30, 92) + drill_bit(88, 110, 30, 92)


def pogo_drill():
    spring = union(*[segment(46, 28 + k * 10, 82, 33 + k * 10, 5) for k in range(4)])
    handle = box(C, 18, 30, 7, 4)
    return ([(grow(union(spring, handle), 3), INK), (handle, RED), (spring, STEEL_DARK)] +
            drill_bit(C, 120, 34, 64))


def bomb():
    body = circle(58, 74, 38)
    cap = box(82, 38, 10, 8, 2)
    fuse = arc(100, 34, 14, 5, 90, 200)
    return ([(grow(union(body, rotated(cap, 82, 38, -40)), 4), INK), (body, hex_colour("33334a")),
             (rotated(cap, 82, 38, -40), GREY), (fuse, hex_colour("b08050")),
             (circle(106, 20, 9), GOLD), (circle(106, 20, 4), WHITE), (circle(44, 60, 9), hex_colour("ffffff", 110))])


def grenade():
    body = box(C, 76, 32, 38, 26)
    grooves = union(segment(C - 30, 64, C + 30, 64, 4), segment(C - 30, 86, C + 30, 86, 4), segment(C, 40, C, 112, 4))
    top = box(C, 32, 14, 10, 3)
    lever = segment(C + 10, 26, C + 34, 52, 7)
    pin = ring(C - 22, 30, 10, 4)
    return ([(grow(union(body, top, lever), 4), INK), (body, GREEN), (grooves, GREEN_DARK), (top, GREY),
             (lever, STEEL), (pin, STEEL_DARK)])


def directional_drill():
    # The dotted path it is aimed along, outlined so it shows on the light popup panel too.
    path = union(*[circle(24 + k * 14, 100 - k * 12, 4) for k in range(4)])
    bit = reshaped(drill_bit(C + 10, 112, 34, 88), lambda shape: rotated(shape, C, C, -40))
    return [(grow(path, 2.5), INK), (path, WHITE)] + bit


ICONS = {
    "icon_coin": coin,
    "icon_sound_on": lambda: speaker(False, True),
    "icon_sound_off": lambda: speaker(True, False),
    "icon_haptic_on": lambda: phone(True, False),
    "icon_haptic_off": lambda: phone(False, True),
    "icon_pause": pause,
    "icon_shake": shake,
    "icon_switch": switch,
    "icon_retry": retry,
    "icon_arrow_right": lambda: arrow(0),
    "icon_arrow_up": lambda: arrow(90),
    "icon_arrow_left": lambda: arrow(180),
    "icon_arrow_down": lambda: arrow(270),
    "icon_close": close,
    "icon_cup": cup,
    "icon_heart": heart,
    "icon_drill": drill,
    "icon_double_drill": double_drill,
    "icon_pogo_drill": pogo_drill,
    "icon_bomb": bomb,
    "icon_grenade": grenade,
    "icon_directional_drill": directional_drill,
    "icon_star": lambda: star(True),
    "icon_star_off": lambda: star(False),
}


# ---------------------------------------------------------------------------------------------
# Panels and buttons, drawn at half their reference size so the corners keep their shape.

def panel(width, height, fill, edge, radius=36):
    cx, cy = width / 2, height / 2
    return [(box(cx, cy + 6, cx - 2, cy - 8, radius), SHADOW),
            (box(cx, cy, cx - 4, cy - 10, radius), edge),
            (box(cx, cy, cx - 14, cy - 20, radius - 10), fill)]


def button(width, height, fill, dark):
    cx, cy = width / 2, height / 2
    r = height / 2 - 6
    return [(box(cx, cy + 5, cx - 4, cy - 8, r), dark),
            (box(cx, cy - 2, cx - 4, cy - 9, r), fill),
            (box(cx, cy - 14, cx - 24, cy / 3 - 6, r / 3), hex_colour("ffffff", 60))]


def hint_bubble(width, height):
    cx = width / 2
    body = box(cx, (height - 28) / 2, cx - 6, (height - 28) / 2 - 6, 26)
    tail = polygon([(cx - 20, height - 36), (cx + 20, height - 36), (cx, height - 4)])
    return [(grow(union(body, tail), 5), INK), (union(body, tail), CREAM)]


def on_face(face, glyph, scale=0.72):
    """A glyph drawn over a button face, shrunk about the centre."""
    return face + shrunk(glyph, scale)


def glow(size=256):
    """The light behind a new tool: gold rays and a halo, each stacked in rings so that they fade
    outwards to nothing."""
    c = size / 2
    rays = union(*[rotated(polygon([(c, c), (c - 22, 0), (c + 22, 0)]), c, c, 30 * k) for k in range(12)])
    layers = []
    for k in range(6):
        reach = c * (1.0 - 0.14 * k) - 2
        layers.append(((lambda r: lambda x, y: max(rays(x, y), math.hypot(x - c, y - c) - r))(reach),
                       hex_colour("ffd35a", 30)))
    for k in range(6):
        layers.append((circle(c, c, c * (0.7 - 0.1 * k)), hex_colour("ffe9a8", 30)))
    return layers


PANELS = {
    "button_shake": lambda: on_face(round_button(BLUE, BLUE_DARK), shake()),
    "button_shake_cooling": lambda: on_face(round_button(GREY, STEEL_DARK), shake()),
    "button_switch": lambda: on_face(round_button(BLUE, BLUE_DARK), switch(), 0.8),
    # The zone a held tool is dropped on to cancel it.
    "button_cancel": lambda: on_face(round_button(RED, RED_DARK), close()),
    "panel_popup": lambda: panel(450, 560, CREAM, PANEL_EDGE),
    # The same panel for the tall new-tool popup, so its corners keep their shape there too.
    "panel_popup_tall": lambda: panel(490, 820, CREAM, PANEL_EDGE),
    "panel_bar": lambda: panel(260, 60, hex_colour("2b2140", 200), hex_colour("140f22", 220), 28),
    "button_green": lambda: button(200, 80, GREEN, GREEN_DARK),
    "button_red": lambda: button(200, 80, RED, RED_DARK),
    "button_blue": lambda: button(200, 80, BLUE, BLUE_DARK),
    "button_round_blue": lambda: round_button(BLUE, BLUE_DARK),
    "button_round_grey": lambda: round_button(GREY, STEEL_DARK),
    "hint_bubble": lambda: hint_bubble(180, 110),
    # The stage bar under the HUD: one ring per part of the level, filled with a tick once the
    # part's door is broken. Light rims keep it apart from the ground it sits over.
    "stage_circle": lambda: [(circle(32, 32, 29), INK), (circle(32, 32, 22), hex_colour("4a3f66")),
                             (ring(32, 32, 24, 4), CREAM)],
    "stage_circle_fill": lambda: [(circle(32, 32, 20), GOLD),
                                  (union(segment(22, 33, 29, 40, 6), segment(29, 40, 42, 25, 6)), WHITE)],
    "stage_bridge": lambda: [(box(24, 8, 24, 6, 4), INK), (box(24, 8, 24, 3, 2), CREAM)],
    "stage_bridge_fill": lambda: [(box(24, 8, 24, 3, 2), GOLD)],
    "cooldown_disc": lambda: [(circle(64, 64, 58), hex_colour("000000", 140))],
    "glow": glow,
}

SIZES = {"stage_circle": (64, 64), "stage_circle_fill": (64, 64), "stage_bridge": (48, 16),
         "stage_bridge_fill": (48, 16), "panel_popup": (450, 560), "panel_popup_tall": (490, 820), "panel_bar": (260, 60),
         "button_green": (200, 80), "button_red": (200, 80), "button_blue": (200, 80), "hint_bubble": (180, 110), "glow": (256, 256)}


# ---------------------------------------------------------------------------------------------
# Level pieces: the door, the padlock, the tools on their platform, the gates, saws and spikes.
# They are drawn light where a piece is tinted by its template (the gates take their colour there)
# and in their own colours elsewhere. Each lists its pixels per unit, which the templates use.

WOOD = hex_colour("73401f")       # the door's plank: the colour the level screenshot test looks for
WOOD_DARK = hex_colour("4f2a12")
WOOD_LIGHT = hex_colour("8f5a30")
IRON = hex_colour("4a4f5a")


def stretched(layers, sx, sy):
    """Layers drawn for a quad that the template scales by (sx, sy): a picture made square here
    shows its shapes in their drawn proportions once scaled."""
    return reshaped(layers, lambda shape: lambda x, y: shape(x * sx, y * sy))


def flipped(layers, height):
    """Upside down: the icons' drills point down, a tool on its platform digs upwards."""
    return reshaped(layers, lambda shape: lambda x, y: shape(x, height - y))


def tool_drill():
    # Drawn 64 x 128 and squeezed into the square picture the 0.5 x 1 body stretches back.
    return stretched(flipped(drill_bit(32, 124, 40, 120), 128), 0.5, 1.0)


def tool_double_drill():
    return stretched(flipped(drill_bit(18, 124, 22, 110) + drill_bit(46, 124, 22, 110), 128), 0.5, 1.0)


def tool_pogo_drill():
    spring = union(*[segment(18, 30 + k * 12, 46, 36 + k * 12, 5) for k in range(3)])
    handle = box(32, 14, 24, 8, 4)
    layers = [(grow(union(spring, handle), 3), INK), (handle, RED), (spring, STEEL_DARK)] + drill_bit(32, 124, 36, 58)
    return stretched(flipped(layers, 128), 0.5, 1.0)


def tool_directional_drill():
    """The directional drill as it stands and flies: a drill pointing up with a gold arrow badge
    at its base. The template turns the picture the way the drill digs, so bit and arrow show it."""
    badge = circle(C, 98, 26)
    arrow = union(polygon([(C, 76), (C - 17, 96), (C + 17, 96)]), box(C, 104, 6, 12, 2))
    return flipped(drill_bit(C, 124, 40, 96), 128) + [(grow(badge, 4), INK), (badge, GOLD),
                                                       (ring(C, 98, 22, 3), GOLD_DARK), (arrow, INK)]


def door_plank():
    """The trapdoor under a part: 4.2 x 0.4 units of planks held by two iron straps."""
    w, h = 252, 24
    planks = box(w / 2, h / 2, w / 2 - 1, h / 2 - 1, 3)
    seams = union(*[box(x, h / 2, 1, h / 2 - 3) for x in (63, 126, 189)])
    grain = union(*[segment(8 + 63 * k, 9 + 5 * (k % 2), 50 + 63 * k, 9 + 5 * (k % 2), 2) for k in range(4)])
    straps = union(box(30, h / 2, 7, h / 2 - 1, 1), box(w - 30, h / 2, 7, h / 2 - 1, 1))
    nails = union(*[circle(x, y, 2) for x in (30, w - 30) for y in (6, h - 6)])
    return [(planks, WOOD_DARK), (box(w / 2, h / 2, w / 2 - 3, h / 2 - 3, 2), WOOD), (seams, WOOD_DARK),
            (grain, WOOD_LIGHT), (straps, IRON), (nails, STEEL)]


def door_badge():
    """The plate the door's health stands on."""
    return [(circle(32, 32, 30), INK), (circle(32, 32, 26), RED_DARK), (ring(32, 32, 23, 3), hex_colour("ffffff", 120))]


def padlock(cracked):
    shackle = subtract(ring(32, 26, 14, 7), box(32, 40, 20, 12))
    body = box(32, 42, 22, 17, 5)
    hole = union(circle(32, 39, 5), box(32, 47, 2.5, 6))
    layers = [(grow(union(shackle, body), 3), INK), (shackle, STEEL), (body, GOLD if not cracked else GOLD_DARK),
              (box(32, 32, 18, 3, 2), hex_colour("ffffff", 90)), (hole, INK)]
    if cracked:
        crack = union(segment(22, 26, 30, 40, 3), segment(30, 40, 26, 52, 3), segment(30, 40, 42, 46, 3))
        layers.append((crack, INK))
    return layers


def item_chest():
    """The chest that holds a platform's spare tools; its "+N" label sits over it."""
    body = box(64, 80, 54, 38, 8)
    lid = box(64, 40, 54, 18, 14)
    return [(grow(union(body, lid), 4), INK), (body, WOOD), (lid, WOOD_LIGHT),
            (union(box(20, 62, 6, 58), box(108, 62, 6, 58)), GOLD_DARK), (box(64, 58, 54, 4), WOOD_DARK),
            (box(64, 62, 11, 13, 3), GOLD), (circle(64, 62, 4), INK)]


def platform_stand():
    """The shelf the tools stand on: 6 x 0.4 units."""
    w, h = 240, 16
    return [(box(w / 2, h / 2, w / 2, h / 2, 4), INK), (box(w / 2, h / 2 - 1, w / 2 - 3, h / 2 - 4, 2), STEEL_DARK),
            (box(w / 2, 4, w / 2 - 6, 1.5), hex_colour("ffffff", 70)),
            (union(*[circle(12 + 36 * k, h / 2 + 1, 2) for k in range(7)]), INK)]


def gate_bar():
    """A gate's bar, light so the template's tint gives each kind its colour; stripes show the
    way through."""
    w, h = 64, 13  # 1 x 0.2 units, a little more than the collider; the bar's scale sets its width
    bar = box(w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5, 4)
    stripes = union(*[rotated(box(4 + 10 * k, h / 2, 2.5, 12), 4 + 10 * k, h / 2, 30) for k in range(7)])
    return [(bar, hex_colour("ffffff")), (lambda x, y: max(stripes(x, y), bar(x, y) + 2), hex_colour("c8c8c8"))]


def gate_post():
    return [(box(32, 32, 31, 31, 8), hex_colour("b0b0b0")), (box(32, 32, 23, 25, 6), WHITE)]


def saw_blade():
    teeth = polygon([(32 + r * math.cos(math.radians(a)), 32 - r * math.sin(math.radians(a)))
                     for k in range(12) for a, r in ((k * 30, 31), (k * 30 + 18, 24))])
    tips = subtract(teeth, circle(32, 32, 26))
    return [(grow(teeth, 1.5), INK), (teeth, STEEL), (tips, RED), (ring(32, 32, 17, 3), STEEL_DARK),
            (circle(32, 32, 10), INK), (circle(32, 32, 8), RED), (circle(32, 32, 3), INK)]


def spike():
    """Drawn over the spike's triangle collider: -0.3..0.3 wide, -0.3..0.4 high in a 1 unit square.
    A row of three teeth with blood-red points on a hazard-striped plate: a trap, not a pickup."""
    teeth = [(16, 22, 10), (48, 22, 10), (32, 6.4, 19.2)]  # centre, tip row, half width at the base; back first
    base = box(32, 54, 26, 5, 2)
    stripes = union(*[rotated(box(10 + 9 * k, 54, 2.5, 7), 10 + 9 * k, 54, 35) for k in range(6)])
    blades = [polygon([(cx - hw, 51.2), (cx + hw, 51.2), (cx, tip)]) for cx, tip, hw in teeth]
    layers = [(grow(union(*blades), 4), hex_colour("e8504a", 120))]
    for blade, (cx, tip, hw) in zip(blades, teeth):
        shaded = (lambda b, c: lambda x, y: max(b(x, y), c - x))(blade, cx)
        point = (lambda b, t: lambda x, y: max(b(x, y), y - t))(blade, tip + (51.2 - tip) * 0.4)
        layers += [(grow(blade, 1.5), INK), (blade, STEEL), (shaded, STEEL_DARK), (point, RED)]
    return layers + [(grow(base, 1.5), INK), (lambda x, y: max(stripes(x, y), base(x, y) + 1), GOLD)]


def marble():
    """A marble: its own blue, shaded low right, with a glint, inside a dark rim that keeps it
    apart from the ground and from the other balls."""
    return [(circle(32, 32, 31), INK), (circle(32, 32, 27), BALL_DARK), (circle(28, 28, 22), BALL),
            (circle(22, 21, 7), hex_colour("ffffff", 220)), (circle(40, 44, 4), hex_colour("ffffff", 70))]


def app_icon():
    """The window's icon: a drill digging up through the ground, a ball falling down its tunnel."""
    ground = box(64, 64, 60, 60, 24)
    tunnel = union(segment(64, 40, 64, 104, 30), circle(64, 104, 15))
    layers = [(ground, WOOD_DARK), (box(64, 64, 55, 55, 20), WOOD), (tunnel, INK)]
    layers += [(circle(64, 98, 13), BALL_DARK), (circle(62, 96, 10), BALL), (circle(59, 92, 3.5), WHITE)]
    return layers + flipped(drill_bit(64, 114, 34, 62), 128)


WORLD = {
    "tool_drill": (tool_drill, (128, 128)),
    "tool_double_drill": (tool_double_drill, (128, 128)),
    "tool_pogo_drill": (tool_pogo_drill, (128, 128)),
    "tool_directional_drill": (tool_directional_drill, (128, 128)),
    "door_plank": (door_plank, (252, 24)),
    "door_badge": (door_badge, (64, 64)),
    "padlock": (lambda: padlock(False), (64, 64)),
    "padlock_cracked": (lambda: padlock(True), (64, 64)),
    "item_chest": (item_chest, (128, 128)),
    "platform_stand": (platform_stand, (240, 16)),
    "gate_bar": (gate_bar, (64, 13)),
    "gate_post": (gate_post, (64, 64)),
    "saw_blade": (saw_blade, (64, 64)),
    "spike": (spike, (64, 64)),
    "marble": (marble, (64, 64)),
    "app_icon": (app_icon, (128, 128)),
}


def sprite_name(picture):
    return "".join(part.capitalize() for part in picture.split("_"))


def main():
    content = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content"
    pictures = content / "pictures"
    sprites = content / "data" / "sprites"
    pictures.mkdir(parents=True, exist_ok=True)
    sprites.mkdir(parents=True, exist_ok=True)
    for name, make in {**ICONS, **PANELS}.items():
        width, height = SIZES.get(name, (S, S))
        write_png(pictures / f"{name}.png", width, height, render(width, height, make()))
        asset = {"type": "Sprite", "name": sprite_name(name), "fields": {"texture": f"pictures/{name}.png"}}
        (sprites / f"{sprite_name(name)}.json").write_text(json.dumps(asset, indent=2) + "\n")
        print(f"pictures/{name}.png  {width} x {height}")
    for name, (make, (width, height)) in WORLD.items():
        write_png(pictures / f"{name}.png", width, height, render(width, height, make()))
        print(f"pictures/{name}.png  {width} x {height}")


if __name__ == "__main__":
    main()
