#!/usr/bin/env python3
"""Writes the game's levels, their part templates and the input script that solves each one.

    tools/make_levels.py [repo root]

It rewrites content/data/levels/, content/templates/levels/<Level>_Floor<k>.json and
tests/data/levels/<Level>.txt; the JSON it writes is the content, so a designer can edit either
this file (and run it again) or the JSON.

A part is 10 x 16 units, lower-left corner at (0, 0); its tools stand at (5, -1.5), below the door.
Each part lists ball generators (x, y, balls[, pocket radius]), multiplier gates (kind, x, y), obstacles
(kind, x, y), caves (shapes carved when the part starts: ("rect", x, y, w, h[, degrees]) or
("circle", x, y, r)), the door's health, the tools in supply order and the shots that solve it.

A shot is one tool use, aimed the way a player aims that tool:
  ("drill", x, y)        the drill digs a straight tunnel 1.1 wide from the platform to (x, y), a hole of radius 1 there
  ("double", x, y)       the double drill digs to (x, y), then forks 2.5 units at 50 degrees to either side
  ("bomb", x, y)         the bomb is thrown over the ground and blasts a circle of radius 1.5 at (x, y)
  ("grenade", x, y)      the grenade blasts at (x, y), then hops (0.7, -1.2) and (-0.2, -2.6) on, blasting smaller
  ("directional", x, y)  the directional drill lands at (x, y), blasts, and drills 4 units the way it points, 1.1 wide
  ("pogo", degrees)      the pogo drill, tilted clockwise from straight up, digs and bounces off the walls to the top
  ("switch",)            a tap on the switch button: the next tool of the supply comes up
All but the pogo drill are aimed by dragging their marker, which starts 5 above the platform; a drag
of one screen width moves it 12 units. The pogo drill turns 80 degrees per screen width of drag.
"""

import json
import math
import pathlib
import sys

ROOT = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
TEMPLATES = ROOT / "content/templates/levels"
LEVELS = ROOT / "content/data/levels"
SCRIPTS = ROOT / "tests/data/levels"

TOOL_X, TOOL_Y = 5.0, -1.5
MARKER_REST_Y = TOOL_Y + 5.0
MARKER_UNITS_PER_SCREEN = 12.0
POGO_DEGREES_PER_SCREEN = 80.0
SCREEN_ASPECT = 9.0 / 16.0  # width / height
FORK_ANGLE, FORK_LENGTH = 50.0, 2.5
GRENADE_HOPS = [(0.7, -1.2), (-0.2, -2.6)]

GATE_TEMPLATES = {"x2": "MultiplierGateX2", "x3": "MultiplierGateX3", "sub": "MultiplierGateSubtraction"}
OBSTACLE_TEMPLATES = {"saw": "Saw", "spike": "Spike"}
# The tool each video tutorial presents; a level that first offers the tool names it.
TUTORIALS = {"DoubleDrill": "DoubleDrill", "PogoDrill": "PogoDrill", "Bomb": "Bomb", "Grenade": "Grenade",
             "DirectionalDrill": "DirectionalDrill", "DirectionalDrillBottomLeft": "DirectionalDrill",
             "DirectionalDrillBottomRight": "DirectionalDrill"}


# ---- content ----

def write_part(name, generators=(), gates=(), obstacles=(), caves=(), walls=False, extra=()):
    ids = iter(range(101, 1000))
    gen_parent, gate_parent, obs_parent = next(ids), next(ids), next(ids)

    def inst(tpl, x, y, comps=()):
        node = {"template": "templates/%s.json" % tpl, "position": [x, y, 0]}
        if comps:
            node["components"] = list(comps)
        return node

    def generator(x, y, n, radius=None):
        fields = {"_ballCount": n}
        if radius:
            fields["_radius"] = radius
        return inst("BallGenerator", x, y, [{"type": "VornCore.CircleBallGenerator", "fields": fields}])

    gens = [generator(*g) for g in generators]
    gts = [inst(GATE_TEMPLATES[k], x, y) for (k, x, y) in gates]
    obs = [inst(OBSTACLE_TEMPLATES[k], x, y) for (k, x, y) in obstacles]
    children = [{"id": gen_parent, "name": "Generators", "children": gens},
                {"id": gate_parent, "name": "MultiplierGates", "children": gts},
                {"id": obs_parent, "name": "Obstacles", "children": obs}]
    if caves:
        children.append({"name": "Caves", "children": [cave(i, c) for i, c in enumerate(caves)]})
    children += list(extra)
    if walls:
        # A pogo drill's bounce opens the ground's side: these keep the balls in.
        children.append({"name": "SideWalls", "children": [
            {"name": side, "position": [x, 8, 0], "components": [{"type": "BoxCollider2D", "fields": {"size": [1, 20]}}]}
            for side, x in (("LeftWall", -0.5), ("RightWall", 10.5))]})
    root = {"template": "templates/LevelPart.json", "name": name,
            "components": [{"type": "VornCore.LevelPart", "fields": {
                "_generatorsParent": {"ref": gen_parent}, "_multiplierGatesParent": {"ref": gate_parent},
                "_obstaclesParent": {"ref": obs_parent}}}],
            "children": children}
    (TEMPLATES / (name + ".json")).write_text(json.dumps({"name": name, "objects": [root]}, indent=2) + "\n")
    return "templates/levels/%s.json" % name


def cave(index, shape):
    """Ground already dug when the part starts: a rectangle (optionally turned) or a circle."""
    kind, x, y = shape[0], shape[1], shape[2]
    node = {"name": "Cave%d" % index, "position": [x, y, 0]}
    if kind == "rect":
        w, h = shape[3], shape[4]
        if len(shape) > 5:
            node["rotation"] = [0, 0, shape[5]]
        node["components"] = [{"type": "VornCore.AwakeRectClipper",
                               "fields": {"_width": w, "_height": h, "_clipAtAwake": True}}]
    else:
        node["components"] = [{"type": "AwakeCircleClipper",
                               "fields": {"radius": shape[3], "segmentCount": 24, "_clipAtAwake": True}}]
    return node


def write_level(name, parts, tutorial=None):
    datas = [{"doorHealth": health, "levelPartPrefab": tpl, "itemsSO": ["data/items/%s.json" % i for i in items]}
             for (tpl, health, items) in parts]
    fields = {"levelPrefab": "templates/levels/Level.json", "levelDatas": datas}
    if tutorial:
        fields["hasVideoTutorial"] = True
        fields["videoTutorialDataSO"] = "data/tutorials/%s.json" % tutorial
    (LEVELS / (name + ".json")).write_text(
        json.dumps({"type": "VornCore.LevelSO", "name": name, "fields": fields}, indent=2) + "\n")


# ---- aiming: what the player wants, turned into touches ----

def hold(frame, points):
    """Press at the first point, move through the others one a frame, release after 1.25 s."""
    lines = ["%d down %g %g" % (frame, points[0][0], points[0][1])]
    for i, (x, y) in enumerate(points[1:], start=1):
        lines.append("%d move %.4f %.4f" % (frame + i, x, y))
    lines.append("%d up %.4f %.4f" % (frame + 75, points[-1][0], points[-1][1]))
    return lines


def drag_marker(frame, tx, ty):
    """Drags a marker from its rest point (5, 3.5) of the part to (tx, ty): the drill's tunnel end,
    the double drill's fork point, where a bomb, grenade or directional drill lands."""
    dx, dy = tx - TOOL_X, ty - MARKER_REST_Y
    sx = dx / MARKER_UNITS_PER_SCREEN
    sy = dy / MARKER_UNITS_PER_SCREEN * SCREEN_ASPECT
    return hold(frame, [(0.5 + sx * i / 30.0, 0.7 - sy * i / 30.0) for i in range(31)])


def aim_pogo(frame, degrees):
    """A sideways drag tilts the pogo drill; the vertical part of a drag does nothing."""
    sx = degrees / POGO_DEGREES_PER_SCREEN
    return hold(frame, [(0.5 + sx * i / 20.0, 0.7) for i in range(21)])


# The switch button of the game's HUD, right of the tools.
SWITCH_BUTTON = (0.88, 0.828)


def tap_switch(frame):
    return ["%d down %g %g" % (frame, *SWITCH_BUTTON), "%d up %g %g" % (frame + 3, *SWITCH_BUTTON)]


AIM = {"drill": drag_marker, "double": drag_marker, "bomb": drag_marker, "grenade": drag_marker,
       "directional": drag_marker, "pogo": aim_pogo, "switch": tap_switch}


# The video tutorial a level opens at its start: its got-it button is pressable from about frame 680.
TUTORIAL_GOT_IT = ["700 down 0.5 0.88", "703 up 0.5 0.88"]
TUTORIAL_FIRST_SHOT = 760
# The rate-us prompt's close button: the prompt opens at level 8 and every ten levels after.
RATE_US_CLOSE = ["340 down 0.861 0.281", "343 up 0.861 0.281"]


def asks_rating(level):
    return level % 10 == 8


def write_script(name, level, tutorial_index, shots, expect="complete", tutorial=False):
    out = ["# progress level=%d tutorialIndex=%d" % (level, tutorial_index), "# expect " + expect]
    out += ["150 down 0.5 0.656", "153 up 0.5 0.656"]  # Play on the main menu
    if asks_rating(level) and tutorial_index >= 2:
        out += RATE_US_CLOSE
    if tutorial:
        out += TUTORIAL_GOT_IT
    for frame, shot in shots:
        out += AIM[shot[0]](frame, *shot[1:])
    (SCRIPTS / (name + ".txt")).write_text("\n".join(out) + "\n")


# ---- geometry for designing ----

def line_x(tx, ty, y):
    """Where the tunnel from the tools (5, -1.5) to (tx, ty) crosses height y."""
    return TOOL_X + (tx - TOOL_X) * (y - TOOL_Y) / (ty - TOOL_Y)


def on_tunnel(tx, ty, gates):
    """Gates (kind, height) placed on the tunnel from the tools to (tx, ty)."""
    return [(kind, round(line_x(tx, ty, y), 2), y) for kind, y in gates]


def forks(x, y):
    """The two fork ends of a double drill aimed at (x, y)."""
    a = math.atan2(x - TOOL_X, y - TOOL_Y)
    return [(x + FORK_LENGTH * math.sin(a + s * math.radians(FORK_ANGLE)),
             y + FORK_LENGTH * math.cos(a + s * math.radians(FORK_ANGLE))) for s in (-1, 1)]


def fork_ends(x, y):
    """Where the two forks of a double drill aimed at (x, y) stop: half a head short of their ends."""
    return [(fx - (fx - x) / FORK_LENGTH * 0.3, fy - (fy - y) / FORK_LENGTH * 0.3) for (fx, fy) in forks(x, y)]


def pogo_x(degrees, y):
    """Where the pogo drill's path tilted by `degrees` is at height y, bouncing between x = 0 and 10."""
    x = TOOL_X + (y - TOOL_Y) * math.tan(math.radians(degrees))
    x = x % 20.0
    return x if x <= 10.0 else 20.0 - x


# ---- the levels ----

D2 = ["Drill", "Drill"]
ALL = []  # (name, tutorial, parts, traps); a part: dict of the fields below


def P(gens=(), gates=(), obs=(), caves=(), health=20, items=D2, shots=(), walls=False, extra=(), landings=None):
    """extra: further objects of the part as they stand in its file (the tutorial levels' hints).
    landings: for a part solved by a directional drill, the places in its pocket it may land
    (name: (x, y)); each is written as a script <Level>_Land<name>.txt (<Level>_Floor<k>_Land<name>.txt
    in a level of several parts) that must win too."""
    return dict(gens=gens, gates=gates, obs=obs, caves=caves, health=health, items=items, shots=shots, walls=walls,
                extra=extra, landings=landings or {})


def L(name, *parts, tutorial=None, miss=None, traps=()):
    """miss: shots that spend every tool of the first part without opening a pocket, written as
    <name>_AllItemsUsed.txt: proof that the level is not won whatever the player does.
    traps: (suffix, outcome, part, shots): the tempting wrong way of a part, played after the
    parts before it are solved, written as <name>_<suffix>.txt expecting the outcome (a fail
    kind): proof that the part asks what it is meant to."""
    if miss:
        traps = [("AllItemsUsed", "AllItemsUsed", 0, miss)] + list(traps)
    ALL.append((name, tutorial, parts, traps))


def under(x, y):
    """A drill shot at the pocket at (x, y): the tunnel ends 1.1 under the pocket's middle, so the
    hole it blows there opens the pocket's floor wide and the balls do not bridge the tunnel."""
    return ("drill", x, round(y - 1.1, 2))


# Part recipes: the ideas the numbered levels are built from, placed and mixed by the levels.

def twin_pockets(balls=14, mark=9.5, gates=(), obs=(), health=24, items=("DoubleDrill", "Drill")):
    """Two pockets that a double drill aimed straight up at (5, mark) opens with its forks: each
    fork ends just under a pocket's floor, so the pocket drains down the fork."""
    gens = [(round(x, 2), round(y + 0.8, 2), balls) for (x, y) in fork_ends(TOOL_X, mark)]
    return P(gens=gens, gates=gates, obs=obs, health=health, items=list(items), shots=[("double", TOOL_X, mark)])


def plugged_shaft(pockets, x=5.0, top=None, blast=None, gates=(), obs=(), health=16, items=("Bomb", "Bomb")):
    """A shaft already dug from the door up to `top`, pockets sealed above it: one blast opens them.
    The shaft ends 0.7 under the blast's middle and the pockets' floors lie just above it, so a blast
    a little high still meets the shaft and one a little low still takes the pockets' floors."""
    bx, by = blast if blast else (x, max(y for (_, y, _) in pockets) - 1.05)
    top = by - 0.7 if top is None else top
    return P(gens=pockets, gates=gates, obs=obs, caves=[("rect", x, (top + 1.5) / 2, 1.4, top - 1.5)],
             health=health, items=list(items), shots=[("bomb", bx, by)])


def pogo_corner(side=1, balls=25, pocket_y=13.0, degrees=30.0, gates=(), obs=(("saw", 5.0, 6.5),), health=20,
                items=("PogoDrill", "PogoDrill"), switch=False, guard=()):
    """A pocket high on the far leg of a pogo bounce, a saw over the straight way there. The path
    runs through the pocket's lowest point, so the pocket drains into it, and the pogo's wide
    tunnel still takes that point when the aim is a degree or two off; the balls turn the corner
    in a chamber dug where the bounce meets the wall. switch: the pogo drill is the second tool
    of the supply. guard: heights of -4 gates on the straight way from the tools to the pocket,
    so a drill that braves the saw also loses eight balls."""
    angle = degrees * side
    bounce_y = TOOL_Y + (10.0 - TOOL_X) / math.tan(math.radians(degrees))
    chamber = ("rect", 9.45 if side == 1 else 0.55, round(bounce_y + 0.3, 2), 1.1, 2.4)
    radius = 1.2
    pocket = (round(pogo_x(angle, pocket_y - radius), 2), pocket_y, balls, radius)
    gates = list(gates) + on_tunnel(pocket[0], pocket_y - 1.1, [("sub", y) for y in guard])
    shots = ([("switch",)] if switch else []) + [("pogo", angle)]
    return P(gens=[pocket], gates=gates, obs=obs, caves=[chamber], health=health, items=list(items), shots=shots,
             walls=True)


def grenade_steps(x=5.0, pocket_y=13.3, balls=22, gates=(), obs=(), health=18, items=("Grenade", "Grenade")):
    """A pocket too far above a dug shaft for one blast: the grenade's hops carve the steps down."""
    land = (x, pocket_y - 1.5)
    last = (land[0] + GRENADE_HOPS[1][0], land[1] + GRENADE_HOPS[1][1])
    # The shaft reaches up to the last blast, so a throw a little high still meets it; a bomb
    # cannot span the gap from the pocket down to it.
    shaft_x, shaft_top = last[0] + 0.2, last[1]
    return P(gens=[(x, pocket_y, balls)], gates=gates, obs=obs,
             caves=[("rect", shaft_x, (shaft_top + 1.2) / 2, 1.4, shaft_top - 1.2)], health=health,
             items=list(items), shots=[("grenade",) + land])


# The directional drill's tunnel is 1.1 wide, as the drill's, and reaches about 3.7 past where it lands. A ball
# generator fills a disc of radius 0.8 around itself, so its pocket is at least that wide.
DIRECTIONAL_WIDTH, DIRECTIONAL_REACH = 1.1, 3.7
SPAWN_RADIUS = 0.8


def chute(side, tip, balls):
    """A pocket for the directional drill: the balls' round pocket with a chute below it that leans
    the way the drill digs (side 1: down-left), as wide as the drill's tunnel, its lowest point at
    `tip` on the chute's middle line. Wherever the drill lands in the chute, or on the round
    pocket's upright middle line, its tunnel runs over that lowest point, so every ball rolls into
    it; in a round pocket alone a tunnel begun high would leave the balls under it. The round
    pocket sits a hair to the chute's upper side, so it leaves no hollow below the chute's floor.
    Returns the generator, the caves and the landings that solve it (top, middle, bottom)."""
    s = math.sqrt(0.5)
    up = (side * s, s)             # along the chute, away from the tip
    across = (-side * s, s)        # across it, to its upper side

    def at(t, v=0.0):
        return (round(tip[0] + up[0] * t + across[0] * v, 3), round(tip[1] + up[1] * t + across[1] * v, 3))
    # The chute from where its floor meets the tip's, and the tip: a box with a corner at `tip`
    # whose floor rises 15 degrees from it, so the balls roll to the middle line.
    w = DIRECTIONAL_WIDTH
    start, centre = 0.866 * w, 1.9
    band = ("rect",) + at((start + centre) / 2) + (DIRECTIONAL_WIDTH, centre - start, -45 * side)
    c, sn = math.cos(math.radians(15)), math.sin(math.radians(15))
    a, b = w, 0.57 * w  # the box's floor and side, both inside the chute's width
    point = (round(tip[0] + side * (a / 2 * c - b / 2 * sn), 3), round(tip[1] + a / 2 * sn + b / 2 * c, 3))
    corner = ("rect",) + point + (a, round(b, 3), 15 * side)
    pocket = at(centre, 0.03)
    generator = pocket + (balls, SPAWN_RADIUS)
    landings = {"Top": (pocket[0], round(pocket[1] + 0.4, 3)), "Middle": at(1.1, -0.25), "Bottom": at(0.3)}
    return generator, [band, corner], landings


def along(side, tip, t):
    """The point t units from the chute's tip the way the directional drill digs (side 1: down-left)."""
    s = math.sqrt(0.5)
    return (round(tip[0] - side * s * t, 3), round(tip[1] - s * t, 3))


def diagonal_escape(side=1, balls=18, gates=(), obs=None, health=13, items=None):
    """A chute behind a saw, a wide shaft dug beside it: the directional drill lands in the chute
    and drills its way down-and-across into the shaft. side 1: chute on the right, drilling
    down-left. The tunnel enters the shaft 0.7 from the chute's tip and the shaft is wide enough
    that the tunnel ends in it, or just past it, wherever in the chute the drill landed. gates: (kind, height) in
    the shaft."""
    def mx(x):
        return x if side == 1 else 10.0 - x
    tip = (mx(5.07), 9.5)
    generator, caves, landings = chute(side, tip, balls)
    entry = along(side, tip, 0.7)
    width = 1.7  # its far side stands over the door's chamber, so no ledge is left at its foot
    shaft_x = entry[0] - side * width / 2
    shaft_top = entry[1] + 0.55
    tool = "DirectionalDrillBottomLeft" if side == 1 else "DirectionalDrillBottomRight"
    return P(gens=[generator], gates=[(kind, round(shaft_x, 2), y) for kind, y in gates],
             obs=[("saw", mx(8.3), 7.4)] if obs is None else obs,
             caves=caves + [("rect", round(shaft_x, 3), round((shaft_top + 1.2) / 2, 3), width, round(shaft_top - 1.2, 3))],
             health=health, items=items or [tool, tool], shots=[("directional",) + landings["Middle"]],
             landings=landings)


def gate_order(balls=12, good=-1, health=20):
    """Two pockets, one drill: each pocket's way down passes an X3 gate and two -4 gates, one way
    multiplying first (3n - 8), the other subtracting first (3(n - 8)). good: the side (-1 left,
    1 right) whose way multiplies first."""
    gens, gates, shots = [], [], []
    for side in (-1, 1):
        px, py = TOOL_X + 2.6 * side, 13.0
        aim = under(px, py)[1:]
        kinds = ("x3", "sub", "sub") if side == good else ("sub", "sub", "x3")
        gens.append((px, py, balls))
        gates += on_tunnel(*aim, zip(kinds, (9.5, 6.5, 3.5)))
        if side == good:
            shots.append(("drill",) + aim)
    return P(gens=gens, gates=gates, health=health, items=["Drill"], shots=shots)


def two_tools(side=1, balls=18, gates=(), health=13):
    """A chute up in a corner, a saw across the straight way to it: the drill digs a shaft beside
    the saw, the directional drill lands in the chute and drills down and across into the shaft's
    end. Neither tool alone brings a ball down. The shaft's end hole lies 2.2 from the chute's tip
    along the directional drill's way, so its tunnel meets the hole wherever in the chute it landed.
    gates: (kind, height) on the shaft."""
    def mx(x):
        return x if side == 1 else 10.0 - x
    tool = "DirectionalDrillBottomLeft" if side == 1 else "DirectionalDrillBottomRight"
    shaft = (mx(4.8), 9.2)
    s = math.sqrt(0.5)
    tip = (round(shaft[0] + side * s * 2.2, 3), round(shaft[1] + s * 2.2, 3))
    generator, caves, landings = chute(side, tip, balls)
    return P(gens=[generator], gates=on_tunnel(*shaft, gates), obs=[("saw", mx(8.5), 7.8)], caves=caves,
             health=health, items=["Drill", tool], shots=[("drill",) + shaft, ("directional",) + landings["Middle"]],
             landings=landings)


# ---- the levels, in the order they are played ----

def hints(name):
    return [{"template": "templates/ui/%sHints.json" % name, "position": [5, 6, 0]}]


L("Tutorial1", P([(5, 12, 20)], health=10, shots=[("drill", 5, 12)], extra=hints("Tutorial1")))
L("Tutorial2", P([(2.5, 12, 20)], health=12, shots=[("drill", 2.5, 12)], extra=hints("Tutorial2")))
L("Level01", P([(5, 12.5, 20)], [("x2", 5, 7)], health=25, shots=[under(5, 12.5)]))
L("Level02", P([(7.5, 12.5, 20)], [("x2", line_x(7.5, 12.5, 7), 7)], health=30, shots=[under(7.5, 12.5)]))
# Two pockets, two tunnels.
L("Level03", P([(2.5, 12.5, 15), (7.5, 12.5, 15)], health=24, items=["Drill"] * 3,
               shots=[under(2.5, 12.5), under(7.5, 12.5)]))
# The saw guards the near pocket: take the far one.
L("Level04", P([(1.5, 13, 20), (8.5, 13, 25)], obs=[("saw", 2.6, 8)], health=20, shots=[under(8.5, 13)]))
# Double drill: one shot, two pockets.
L("Level05", twin_pockets(balls=16), tutorial="DoubleDrill", miss=[("double", 5, 5), ("drill", 2, 6)])
# The double drill's stem through the X3 gate; a plain drill to a pocket misses it and meets a spike.
L("Level06", twin_pockets(balls=12, mark=9.7, gates=[("x3", 5, 5.5)], obs=[("spike", 3.8, 7.5), ("spike", 6.2, 7.5)],
                          health=50))
# Bomb: the shaft is dug, one blast under both pockets opens them.
L("Level07", plugged_shaft([(3.85, 10.2, 16), (6.15, 10.2, 16)], health=24), tutorial="Bomb",
  miss=[("bomb", 2, 4), ("bomb", 8, 4)])
# Two parts: gates on the drill's way, then a bomb over a shaft with an X2 gate in it.
L("Level08", P([(2.5, 13, 20), (7.5, 13, 20)], [("sub", line_x(2.5, 13, 5), 5), ("x2", line_x(7.5, 13, 8), 8)],
               health=32, shots=[under(7.5, 13)]),
             plugged_shaft([(5, 10.8, 14)], gates=[("x2", 5, 4)], health=20, items=("Bomb", "Drill")))
# Pogo drill: bounce off the wall around the saw.
L("Level09", pogo_corner(), tutorial="PogoDrill", miss=[("pogo", -30), ("pogo", -30)])
# Double drill through an X2, then a pogo bounce the other way.
L("Level10", twin_pockets(balls=12, gates=[("x2", 5, 4)], health=36),
             pogo_corner(side=-1, balls=26, health=18, items=("PogoDrill", "Drill")))
# Grenade: the hops carve the steps down to the shaft.
L("Level11", grenade_steps(health=17), tutorial="Grenade", miss=[("grenade", 2, 5), ("grenade", 8, 5)])
# A grenade thrown true (a spike waits beside its steps), then a bomb over two pockets and a subtraction gate.
L("Level12", grenade_steps(x=6.0, balls=22, obs=[("spike", 3.9, 10.5)], health=17, items=("Grenade", "Bomb")),
             plugged_shaft([(3.85, 10.2, 16), (6.15, 10.2, 16)], gates=[("sub", 5, 4)], health=22,
                           items=("Bomb", "Grenade")))
# Directional drill: land in the pocket behind the saw and drill down and across to the shaft.
L("Level13", diagonal_escape(), tutorial="DirectionalDrillBottomLeft",
  miss=[("directional", 2, 6), ("directional", 8.5, 5)])
# The drill comes first but its straight way to the pocket runs through the saw and two -4 gates:
# switch to the pogo drill. Then the directional drill the other way, with an X2 in the shaft.
L14_POGO = pogo_corner(side=-1, balls=26, health=20, items=("Drill", "PogoDrill"), switch=True, guard=(3.0, 8.5))
L("Level14", L14_POGO,
             diagonal_escape(side=-1, gates=[("x2", 5)], health=24,
                             items=["DirectionalDrillBottomRight", "Drill"]),
  traps=[("NoSwitch", "NotEnoughBall", 0, [under(*L14_POGO["gens"][0][:2])])])
# Order pays: one drill, two pockets, each way down an X3 and two -4 gates; only the way that
# multiplies before it subtracts opens the door. Then a pogo bounce through an X3 gate.
L("Level15", gate_order(balls=12, good=1, health=20),
             pogo_corner(balls=16, gates=[("x3", pogo_x(30, 3), 3)], health=36, items=("PogoDrill", "Drill")),
  traps=[("WrongOrder", "AllItemsUsed", 0, [under(TOOL_X - 2.6, 13.0)])])
# Grenade steps past a subtraction gate, then two tools together: the drill digs a shaft beside the
# saw, the directional drill joins the pocket to it.
L16_TWO_TOOLS = two_tools()
L("Level16", grenade_steps(x=5.5, balls=26, gates=[("sub", 5.5, 4)], health=17, items=("Grenade", "Bomb")),
             L16_TWO_TOOLS,
  traps=[("DrillAlone", "NotEnoughBall", 1, [("drill",) + L16_TWO_TOOLS["landings"]["Bottom"]])])
# Three parts: two X2 gates on one tunnel, a bomb's wide blast, then a bomb on offer first over a
# pogo bounce through an X3: nothing for a bomb to open, so switch.
L("Level17", P([(5, 13, 12)], [("x2", 5, 9), ("x2", 5, 4.5)], health=40, shots=[under(5, 13)]),
             plugged_shaft([(3.85, 10.2, 14), (6.15, 10.2, 14)], gates=[("x2", 5, 4)], health=44,
                           items=("Bomb", "Drill")),
             pogo_corner(side=-1, balls=16, gates=[("x3", pogo_x(-30, 3), 3)], health=36,
                         items=("Bomb", "PogoDrill"), switch=True))
# Three parts: twin pockets through X3, grenade steps, then the drill and the directional drill
# together around a saw, through an X2.
L("Level18", twin_pockets(balls=12, gates=[("x3", 5, 5.5)], obs=[("saw", 8.6, 4)], health=50,
                          items=("DoubleDrill", "Grenade")),
             grenade_steps(x=6.0, balls=20, gates=[("x2", 6.0, 4)], obs=[("spike", 3.9, 10.5)], health=32,
                           items=("Grenade", "Drill")),
             two_tools(side=-1, balls=14, gates=[("x2", 4.5)], health=18))
# Two parts: a pogo bounce around a saw and a spike, the pogo drill second in a supply of three,
# then the order of the gates again, the good way on the left this time.
L("Level19", pogo_corner(balls=18, gates=[("x2", pogo_x(30, 3), 3)], obs=[("saw", 5.0, 6.5), ("spike", 1.5, 12)],
                         health=26, items=("Bomb", "PogoDrill", "DoubleDrill"), switch=True),
             gate_order(balls=13, good=-1, health=22))
# The finale: a bomb, a grenade, then the drill and the directional drill together through an X2.
L("Level20", plugged_shaft([(3.85, 10.2, 12), (6.15, 10.2, 12)], gates=[("x3", 5, 4)], obs=[("spike", 5, 12.2)],
                           health=56, items=("Bomb", "Grenade")),
             grenade_steps(x=5.5, balls=24, gates=[("sub", 5.5, 5), ("x2", 5.5, 3)], health=32,
                           items=("Grenade", "Bomb")),
             two_tools(balls=16, gates=[("x2", 4)], health=20))


# ---- write everything ----

FIRST_SHOT, SHOT_GAP, PART_GAP = 400, 120, 1200


def timed(first, shots_by_part):
    """The frames of each part's shots: one shot a SHOT_GAP, a PART_GAP between parts."""
    frame, shots = first, []
    for part in shots_by_part:
        for shot in part:
            shots.append((frame, shot))
            frame += SHOT_GAP
        frame += PART_GAP
    return shots


def main():
    for folder in (TEMPLATES, LEVELS, SCRIPTS):
        folder.mkdir(parents=True, exist_ok=True)
    for index, (name, tutorial, parts, traps) in enumerate(ALL):
        for old in TEMPLATES.glob(name + "_Floor*.json"):
            old.unlink()
        written = [(write_part("%s_Floor%d" % (name, k), p["gens"], p["gates"], p["obs"], p["caves"],
                               p["walls"], p["extra"]),
                    p["health"], p["items"]) for k, p in enumerate(parts)]
        write_level(name, written, TUTORIALS.get(tutorial) if tutorial else None)
        first = TUTORIAL_FIRST_SHOT if tutorial else FIRST_SHOT
        is_tutorial = name.startswith("Tutorial")
        progress = (1 if is_tutorial else int(name[5:]), index if is_tutorial else 2)
        write_script(name, *progress, timed(first, [p["shots"] for p in parts]), tutorial=bool(tutorial))
        # Every place a directional drill may land in its pocket wins, the other parts solved.
        for k, part in enumerate(parts):
            for where, point in part["landings"].items():
                shots = [[("directional",) + point if shot[0] == "directional" else shot for shot in p["shots"]]
                         if j == k else p["shots"] for j, p in enumerate(parts)]
                write_script("%s_Land%s" % (name, where) if len(parts) == 1 else "%s_Floor%d_Land%s" % (name, k, where),
                             *progress, timed(first, shots), tutorial=bool(tutorial))
        for suffix, outcome, part, wrong in traps:
            write_script("%s_%s" % (name, suffix), *progress,
                         timed(first, [p["shots"] for p in parts[:part]] + [wrong]), "fail " + outcome,
                         tutorial=bool(tutorial))


if __name__ == "__main__":
    main()
