#!/usr/bin/env python3
"""Writes the level-part templates and the pieces they hold into content/templates/.

    tools/make_level_parts.py

Ball generator, multiplier gates (X2, X3, subtraction), saw, spike, the empty level part that
levels fill, and the test level part (a generator over a shaft, an X2 gate in the shaft, a saw, a
spike and a door health of 20). Each file is one object tree with local ids; edit the numbers here
and run the tool again rather than editing the JSON.

A level part is 10 x 16 units (20 x 32 cells of 0.5). Its object's position is the terrain's
lower-left corner; the door sits just below the bottom edge, in the opening the part's main
ellipse carves, so it hangs in the top opening of the part below. Layers: balls 14, obstacles 9,
edges 8.
"""

import json
import pathlib

from template_tree import Tree, ref

ROOT = pathlib.Path(__file__).resolve().parent.parent
TEMPLATES = ROOT / "content" / "templates"

PART_WIDTH = 10.0
PART_HEIGHT = 16.0
BLOCK = 0.5
OBSTACLE_LAYER = 9
EDGE_LAYER = 8  # the level edges the drills and the pogo drill's path test against
WHITE = "pictures/white.png"  # 4 x 4 pixels: 4 pixels per unit gives a 1 x 1 square
BALL_PICTURE = "pictures/ball.png"  # 32 x 32 pixels
GATE_BAR = "pictures/gate_bar.png"  # 64 x 13: 1 x 0.2 units at 64 pixels per unit
GATE_POST = "pictures/gate_post.png"  # 64 x 64, stretched to the post's scale


def square(tree, color, pixels_per_unit=4, picture=WHITE):
    return tree.component("SpriteRenderer", sprite={"texture": picture, "pixelsPerUnit": pixels_per_unit}, color=color)


def picture(name, pixels_per_unit, color=(1, 1, 1, 1)):
    """A sprite drawn by tools/make_ui_art.py. Nothing refers to it, so it takes no id and the
    ids of the pieces around it stay as they were."""
    return {"type": "SpriteRenderer", "fields": {"sprite": {"texture": "pictures/%s.png" % name,
                                                            "pixelsPerUnit": pixels_per_unit}, "color": list(color)}}


def face(name, sprite, z=-0.05):
    """A picture just in front of the ground (the camera looks along +z), so it shows before a
    tunnel reaches it; an object without colliders, on the default layer, with no id."""
    return {"name": name, "position": [0, 0, z], "components": [sprite], "children": []}


PRIMITIVES = {"Box": 1, "Cylinder": 2, "Sphere": 3, "Quad": 4}


def primitive(tree, shape, material):
    """A built-in mesh drawn with one of content/data/materials/."""
    return [tree.component("MeshFilter", primitive=PRIMITIVES[shape]),
            tree.component("MeshRenderer", materials=["data/materials/%s.json" % material])]


def label(tree, name, text, font_size=48):
    """A screen-space label the code places over a world point: a canvas with one text."""
    group = tree.component("CanvasGroup")
    text_component = tree.component("Text", text=text, fontSize=font_size, bold=True, alignment=4,
                                    color=[1, 1, 1, 1], horizontalOverflow=1, verticalOverflow=1)
    text_object = tree.ui(name, [text_component])
    # Sized for a 1080 x 1920 screen like the HUD, so a label keeps its share of any screen. Nothing
    # refers to the scaler: it goes without an id and the other ids stay as they were.
    scaler = {"type": "CanvasScaler", "fields": {"referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}}
    canvas = tree.ui(name + "Canvas", [tree.component("Canvas", sortingOrder=5), group, scaler], [text_object])
    return canvas, group, text_component


def write(name, root):
    path = TEMPLATES / name
    path.write_text(json.dumps({"name": root["name"], "objects": [root]}, indent=2) + "\n")
    print("wrote", path.relative_to(ROOT))


def ball_generator():
    t = Tree()
    pocket = t.component("AwakeCircleClipper", radius=1.0, segmentCount=24)
    canvas, group, text = label(t, "Count", "0", 56)
    generator = t.component("VornCore.CircleBallGenerator", _ballCount=20, _ballPrefab="templates/Ball.json",
                            _clipper=ref(pocket), _ballCountText=ref(text), _textCanvasGroup=ref(group),
                            _radius=1.0)
    return t.obj("BallGenerator", [pocket, generator], [canvas])


def multiplier_gate(op, value, color):
    """op 0 multiplies (label X{value}), 1 subtracts (label -{value})."""
    t = Tree()
    bar_collider = t.component("BoxCollider2D", isTrigger=True, size=[1, 0.15])
    # The bar and its posts show through the ground, faint, so a player can aim a tunnel through
    # the gate; in the tunnel they stand in full colour.
    bar = t.obj("Bar", [bar_collider, square(t, color, 64, GATE_BAR)], scale=[1.5, 1, 1])
    bar["children"].append(face("Face", picture("gate_bar", 64, color[:3] + [0.55])))
    left_collider = t.component("BoxCollider2D", size=[1, 1])
    left = t.obj("Left", [left_collider, square(t, color, 64, GATE_POST)], scale=[0.2, 0.3, 1])
    right_collider = t.component("BoxCollider2D", size=[1, 1])
    right = t.obj("Right", [right_collider, square(t, color, 64, GATE_POST)], scale=[0.2, 0.3, 1])
    for post in (left, right):
        post["children"].append(face("Face", picture("gate_post", 64, color[:3] + [0.7])))
    lane_clipper = t.component("VornCore.AwakeRectClipper", _width=2.7, _height=0.6)
    lane = t.obj("Lane", [lane_clipper])
    ui_position = t.obj("UIPosition", position=[0, 0.45, 0])
    canvas, _, text = label(t, "Label", "X2", 44)
    gate = t.component("VornCore.MultiplierGate", _configSO="data/ConfigSO.json", _value=value, _width=1.5,
                       _gateType=0 if op == 0 else 1, _opType=op, _isMovable=False, _speed=1.0, _distance=1.0,
                       _startDelay=0.0, _text=ref(text), _uiPosition=ref(ui_position), _rectClipper=ref(lane_clipper),
                       _gate=ref(bar_collider), _left=ref(left_collider), _right=ref(right_collider))
    return t.obj("MultiplierGate", [gate], [bar, left, right, lane, ui_position, canvas])


def saw():
    t = Tree()
    blade_collider = t.component("CircleCollider2D", radius=0.5)
    spin = t.component("VornCore.RotateItem", _axis=1, _angularSpeed=90.0)
    blade = t.obj("Blade", [blade_collider, t.component("Vorn.CollisionListener2D"), spin,
                            square(t, [1, 1, 1, 1], 64, "pictures/saw_blade.png")], layer=OBSTACLE_LAYER)
    channel = t.component("VornCore.AwakeRectClipper", _width=4.2, _height=1.9)
    left = t.component("AwakeCircleClipper", radius=0.95, segmentCount=20)
    right = t.component("AwakeCircleClipper", radius=0.95, segmentCount=20)
    box = t.component("VornCore.TargetRect", _size=[4.2, 1.9, 0.2], _showWireframe=True)
    sawing = t.component("SawObstacle", _moveSaw=True, _speed=0.5, _initialDirection=1, _size=[4, 1.5],
                         _startNormalizedPos=0.0, _sawCollider=ref(blade_collider), _rectClipper=ref(channel),
                         _leftCircleClipper=ref(left), _rightCircleClipper=ref(right),
                         _targetRectDebugger=ref(box), _rotateItem=ref(spin), _rotateSpeed=270.0)
    return t.obj("Saw", [sawing], [blade, t.obj("Channel", [channel]), t.obj("LeftEnd", [left]),
                                   t.obj("RightEnd", [right]), t.obj("Box", [box])], layer=OBSTACLE_LAYER)


def spike():
    t = Tree()
    body_collider = t.component("PolygonCollider2D", paths=[[[-0.3, -0.3], [0.3, -0.3], [0, 0.4]]])
    body = t.obj("Body", [body_collider, t.component("Vorn.CollisionListener2D"),
                          square(t, [1, 1, 1, 1], 64, "pictures/spike.png")], layer=OBSTACLE_LAYER, scale=[1, 1, 1])
    pocket = t.component("VornCore.AwakeRectClipper", _width=0.8, _height=0.9)
    box = t.component("VornCore.TargetRect", _size=[0.8, 0.9, 0], _showWireframe=True)
    spiking = t.component("VornCore.SpikeObstacle", _collider=ref(body_collider), _rectClipper=ref(pocket),
                          _targetRectDebugger=ref(box), _additionalClipSize=0.2)
    return t.obj("Spike", [spiking], [body, t.obj("Pocket", [pocket]), t.obj("Box", [box])], layer=OBSTACLE_LAYER)


def door(t):
    """The door plank below the part, hinged at its left end and chained at its right end."""
    body = t.component("Rigidbody2D", mass=4.0, angularDrag=0.5)
    plank = t.component("BoxCollider2D", size=[4.2, 0.2])
    hinge = t.component("HingeJoint2D", anchor=[-2.0, 0])
    chain = t.component("HingeJoint2D", anchor=[2.0, 0])
    padlock = t.obj("Padlock", [square(t, [1, 1, 1, 1], 64, "pictures/padlock.png")], position=[2.0, -0.25, 0],
                    scale=[0.4, 0.4, 1])
    cracked = t.obj("PadlockCracked", [square(t, [1, 1, 1, 1], 64, "pictures/padlock_cracked.png")], position=[2.0, -0.25, 0],
                    scale=[0.4, 0.4, 1], active=False)
    fragment_bodies = [t.component("Rigidbody", mass=0.1) for _ in range(4)]
    fragments = [t.obj("Fragment%d" % i, [fragment_bodies[i], t.component("BoxCollider", size=[1, 1, 1]),
                                          *primitive(t, "Box", "Padlock")],
                       position=[2.0 + 0.1 * (i % 2), -0.25 + 0.1 * (i // 2), 0], scale=[0.15, 0.15, 0.15], active=False)
                 for i in range(4)]
    explosion = t.obj("ExplosionPoint", position=[2.0, -0.4, 0])
    canvas, _, text = label(t, "Health", "50", 64)
    # The door's health stands on a round plate in the middle of the plank.
    badge = face("HealthPlate", picture("door_badge", 60), -0.02)
    door_component = t.component("VornCore.Door", _countText3D=ref(text), _brokeChainJoint=ref(chain),
                                 _lockEntity=ref(padlock), _lockEntityCracked=ref(cracked),
                                 _padlockFragments=[ref(b) for b in fragment_bodies], _explosionLocation=ref(explosion),
                                 _explosionForce=10.0, _upwardsModifier=1.0, _explosionRadius=3.0, _destroyDelay=2.0)
    return t.obj("Door", [body, plank, hinge, chain, t.component("Vorn.CollisionListener2D"), door_component,
                          square(t, [1, 1, 1, 1], 60, "pictures/door_plank.png")],
                 [padlock, cracked, explosion, canvas] + fragments + [badge], position=[0, -0.15, 0])


def level_part(name, generators=(), gates=(), obstacles=(), clips=()):
    """The part's pieces go under their parents as template instances; clips are extra shapes
    under the root (shafts a test level needs, carved at activation)."""
    t = Tree()
    main = t.component("VornCore.AwakeEllipseClipper", majorRadius=2.2, minorRadius=1.5, segments=36)
    top = t.component("VornCore.AwakeEllipseClipper", majorRadius=2.2, minorRadius=1.5, segments=36)
    area = t.component("VornCore.LevelAreaClipper", _topEllipseClipper=ref(top), _ellipseClipper=ref(main))
    area_object = t.obj("LevelArea", [area], [t.obj("Main", [main], position=[PART_WIDTH / 2, 0.8, 0]),
                                              t.obj("Top", [top], position=[PART_WIDTH / 2, PART_HEIGHT, 0])])
    door_object = door(t)
    door_component = door_object["components"][5]
    # The part's tools stand on an item platform below the door, an instance of its own template.
    platform_component = t.take()
    platform = {"id": t.take(), "template": "templates/ItemPlatform.json", "name": "ItemPlatform",
                "position": [0, -1.5, 0], "components": [{"type": "VornCore.ItemPlatform", "id": platform_component}]}
    gate = t.component("VornCore.Gate", _door=ref(door_component), _itemPlatform={"ref": platform_component})
    gate_object = t.obj("Gate", [gate], [door_object, platform], position=[PART_WIDTH / 2, 0, 0])
    box = t.component("BoxCollider", size=[PART_WIDTH, PART_HEIGHT + 2, 1])
    balls = t.component("VornCore.LevelPartBallsController", _configSO="data/ConfigSO.json", _boxCollider=ref(box))
    ball_box = t.obj("BallBox", [box, balls], position=[0, -1, 0])
    environment = t.component("VornCore.EnvironmentAndColliders")
    floor = t.obj("Floor", [t.component("BoxCollider", size=[PART_WIDTH, 0.5, 2])], position=[PART_WIDTH / 2, -2, 0])
    # The edges, inner faces on the terrain's sides and top. The side walls reach below the part
    # to the tools' platform, so a pogo drill's path bounces from its first leg on. They are
    # environment colliders, off until the part plays: the next part's top edge lies across this
    # part's tools.
    borders = [t.obj(name, [t.component("VornCore.Border", _type=kind), t.component("BoxCollider", size=size)],
                     position=position, layer=EDGE_LAYER)
               for name, kind, position, size in (
                   ("TopBorder", 0, [PART_WIDTH / 2, PART_HEIGHT + 0.5, 0], [PART_WIDTH + 2, 1, 2]),
                   ("LeftBorder", 1, [-0.5, PART_HEIGHT / 2, 0], [1, PART_HEIGHT + 6, 2]),
                   ("RightBorder", 2, [PART_WIDTH + 0.5, PART_HEIGHT / 2, 0], [1, PART_HEIGHT + 6, 2]))]
    environment_object = t.obj("Environment", [environment], [floor] + borders)
    gates_parent = t.obj("MultiplierGates", children=[t.instance(*g) for g in gates])
    generators_parent = t.obj("Generators", children=[t.instance(*g) for g in generators])
    obstacles_parent = t.obj("Obstacles", children=[t.instance(*o) for o in obstacles])
    extra = [t.obj(n, [t.component("VornCore.AwakeRectClipper", _width=w, _height=h, _clipAtAwake=True)],
                   position=[x, y, 0]) for n, x, y, w, h in clips]
    part = t.component("VornCore.LevelPart", _levelAreaClipper=ref(area), _gateController=ref(gate),
                       _environmentAndColliders=ref(environment), _levelPartBallsController=ref(balls),
                       _multiplierGatesParent=ref(gates_parent), _generatorsParent=ref(generators_parent),
                       _obstaclesParent=ref(obstacles_parent))
    terrain = t.component("DestructibleTerrain", material="data/materials/Terrain.json", blockSize=BLOCK,
                          resolutionX=int(PART_WIDTH / BLOCK), resolutionY=int(PART_HEIGHT / BLOCK), depth=1.0)
    return t.obj(name, [t.component("VornCore.DynamicCameraData"), terrain, part],
                 [area_object, gate_object, gates_parent, generators_parent, obstacles_parent, ball_box,
                  environment_object] + extra)


def main():
    TEMPLATES.mkdir(parents=True, exist_ok=True)
    write("BallGenerator.json", ball_generator())
    write("MultiplierGateX2.json", multiplier_gate(0, 2, [0.2, 0.8, 0.3, 1]))
    write("MultiplierGateX3.json", multiplier_gate(0, 3, [0.2, 0.6, 0.9, 1]))
    write("MultiplierGateSubtraction.json", multiplier_gate(1, 4, [0.9, 0.25, 0.2, 1]))
    write("Saw.json", saw())
    write("Spike.json", spike())
    write("LevelPart.json", level_part("LevelPart"))
    write("TestLevelPart.json", level_part(
        "TestLevelPart",
        generators=[("BallGenerator.json", "BallGenerator", [5, 13.5, 0],
                     {"VornCore.CircleBallGenerator": {"_ballCount": 30, "_radius": 1.4}})],
        gates=[("MultiplierGateX2.json", "GateX2", [5, 8, 0], {})],
        obstacles=[("Saw.json", "Saw", [2.5, 5, 0], {}), ("Spike.json", "Spike", [8.5, 4, 0], {})],
        clips=[("Shaft", 5, 7, 2.4, 12)]))


if __name__ == "__main__":
    main()
