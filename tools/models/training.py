"""The training ground: a rifle range's targets (a bullseye board, a
figure silhouette, a steel plate), the firing point with its bench, distance
boards, an earth backstop, a range flag, tyre stacks and a sandbag wall.
Each maker returns a model's root node (make_models.py writes them)."""

from gltf import Node
from shapes import (beam, bevelled_slab, box, chamfered_box, cylinder, gable_roof, prism, rgb,
                    rod, side_wall, wall)

BOARD = rgb("#D8CFB8")
RING_BLACK = rgb("#1E1E1E")
RING_WHITE = rgb("#F1EEE6")
RING_RED = rgb("#C23A2A")
STAND = rgb("#6A5030")
STEEL_PLATE = rgb("#6A6E70")
SOIL = rgb("#7A6548")
GRASS = rgb("#5F7A3A")
FLAG_RED = rgb("#D0302A")
TYRE = rgb("#222222")
BENCH = rgb("#8A6A44")
PAINT_WHITE = rgb("#E6E2D6")


def _disc(part, center, radius, thickness, segments=16):
    """A flat disc facing -z (its face toward a shooter standing at -z)."""
    cx, cy, cz = center
    rod(part, (cx, cy, cz + thickness / 2), (cx, cy, cz - thickness / 2), radius, segments)


def target_board():
    """A bullseye target on a wooden stand, 1.2 m board centred 1.3 m up,
    its face toward -z: black and white rings round a red centre; `Centre`
    at the bull."""
    root = Node("Target")
    stand = root.child("Stand").part(STAND)
    for x in (-0.55, 0.55):
        box(stand, (x, 0.95, 0.05), (0.08, 1.9, 0.08))
        beam(stand, (x, 0, 0.6), (x, 0.9, 0.06), 0.06, 0.06)
    box(root.child("Board").part(BOARD), (0, 1.3, 0), (1.2, 1.2, 0.04))
    face = root.child("Face")
    for k, (r, colour) in enumerate(((0.55, RING_BLACK), (0.44, RING_WHITE), (0.33, RING_BLACK),
                                     (0.22, RING_WHITE), (0.11, RING_RED))):
        _disc(face.part(colour), (0, 1.3, -0.025 - k * 0.006), r, 0.006, 18)
    root.child("Centre", (0, 1.3, -0.06))
    return root


def silhouette_target():
    """A man-shaped plate target, 1.75 m, olive with white scoring lines,
    on a frame; `Head` and `Chest` are its scoring zones."""
    root = Node("SilhouetteTarget")
    plate = root.child("Plate").part(rgb("#5E6A3E"))
    box(plate, (0, 0.95, 0), (0.5, 0.9, 0.03))           # body
    prism(plate, [(-0.25, -0.015), (0.25, -0.015), (0.22, 0.015), (-0.22, 0.015)], 1.4, 1.5)
    box(plate, (0, 1.53, 0), (0.3, 0.06, 0.03))          # shoulders to neck
    box(plate, (0, 1.62, 0), (0.12, 0.12, 0.03))
    box(plate, (0, 1.75, 0), (0.22, 0.26, 0.03))         # head
    lines = root.child("Lines").part(PAINT_WHITE)
    box(lines, (0, 1.15, -0.017), (0.22, 0.02, 0.005))
    box(lines, (0, 1.15, -0.017), (0.02, 0.22, 0.005))
    box(lines, (0, 1.75, -0.017), (0.12, 0.015, 0.005))
    frame = root.child("Frame").part(STAND)
    box(frame, (0, 0.25, 0.04), (0.9, 0.06, 0.06))
    for x in (-0.3, 0.3):
        box(frame, (x, 0.25, 0.04), (0.06, 0.5, 0.06))
    box(frame, (0, 0.03, 0.04), (1.0, 0.06, 0.5))
    root.child("Head", (0, 1.75, -0.02))
    root.child("Chest", (0, 1.15, -0.02))
    return root


def steel_target():
    """A round steel gong hanging from a frame, its face toward -z."""
    root = Node("SteelTarget")
    frame = root.child("Frame").part(STAND)
    for x in (-0.6, 0.6):
        beam(frame, (x, 0, -0.3), (x, 1.6, 0), 0.08, 0.08)
        beam(frame, (x, 0, 0.3), (x, 1.6, 0), 0.08, 0.08)
    rod(frame, (-0.7, 1.6, 0), (0.7, 1.6, 0), 0.04, 6)
    chains = root.child("Chains").part(RING_BLACK)
    for x in (-0.15, 0.15):
        box(chains, (x, 1.42, 0), (0.02, 0.36, 0.02))
    _disc(root.child("Gong").part(STEEL_PLATE), (0, 1.0, 0), 0.3, 0.025, 16)
    _disc(root.child("Paint").part(RING_WHITE), (0, 1.0, -0.015), 0.1, 0.005, 12)
    return root


def shooting_bench():
    """A shooting bench: a table with a sandbag rest and a seat."""
    root = Node("ShootingBench")
    wood = root.child("Wood").part(BENCH)
    box(wood, (0, 0.82, 0), (1.6, 0.06, 0.8))
    for x in (-0.7, 0.7):
        for z in (-0.32, 0.32):
            box(wood, (x, 0.4, z), (0.07, 0.8, 0.07))
    box(wood, (0, 0.45, 0.75), (1.2, 0.05, 0.35))
    for x in (-0.5, 0.5):
        box(wood, (x, 0.22, 0.75), (0.06, 0.44, 0.3))
    chamfered_box(root.child("Rest").part(rgb("#9C8F6A")), (0, 0.85, -0.2), (0.4, 0.14, 0.25), 0.06)
    box(root.child("Ammo").part(rgb("#4E5A32")), (0.55, 0.93, 0.1), (0.3, 0.16, 0.18))
    root.child("RifleRest", (0, 1.0, -0.2))
    return root


def distance_board(metres=100):
    """A range distance board on two posts, white with black bars that stand
    for its distance (one bar a hundred metres)."""
    root = Node(f"Distance{metres}")
    posts = root.child("Posts").part(STAND)
    for x in (-0.5, 0.5):
        box(posts, (x, 0.7, 0), (0.08, 1.4, 0.08))
    box(root.child("Board").part(PAINT_WHITE), (0, 1.25, -0.05), (1.2, 0.5, 0.03))
    bars = root.child("Bars").part(RING_BLACK)
    count = max(1, metres // 100)
    for k in range(count):
        x = (k - (count - 1) / 2) * 0.22
        box(bars, (x, 1.25, -0.07), (0.1, 0.34, 0.01))
    return root


def backstop():
    """The range's earth backstop, 10 m long and 3 m high, grassed on top."""
    root = Node("Backstop")
    bevelled_slab(root.child("Earth").part(SOIL), (0, 0, 0), (10.0, 2.6, 3.0), 1.0)
    bevelled_slab(root.child("Grass").part(GRASS), (0, 2.6, 0), (8.0, 0.15, 1.0), 0.05)
    return root


def range_flag():
    """The red range flag on a 6 m pole: up while the range is live."""
    root = Node("RangeFlag")
    rod(root.child("Pole").part(PAINT_WHITE), (0, 0, 0), (0, 6.0, 0), 0.05, 8)
    flag = root.child("Flag", (0, 5.9, 0)).part(FLAG_RED)
    p = [(0, 0, 0), (1.3, -0.1, 0), (1.3, -0.85, 0), (0, -0.8, 0)]
    flag.face(p, (0, 0, -1))
    flag.face(list(reversed(p)), (0, 0, 1))
    cylinder(root.child("Base").part(rgb("#8E8A80")), (0, 0, 0), 0.3, 0.15, 8)
    return root


def firing_point():
    """The covered firing point, 6 × 3 m: posts under a tin roof sloping
    back, a low front rail and a mat for each of three lanes."""
    root = Node("FiringPoint")
    wood = root.child("Posts").part(STAND)
    for x in (-2.9, 0, 2.9):
        box(wood, (x, 1.3, -1.4), (0.12, 2.6, 0.12))
        box(wood, (x, 1.1, 1.4), (0.12, 2.2, 0.12))
    box(wood, (0, 0.6, -1.5), (6.0, 0.08, 0.08))
    roof = root.child("Roof").part(rgb("#8E9188"))
    beam(roof, (-3.2, 2.65, -1.7), (-3.2, 2.25, 1.7), 0.04, 0.04)
    p = [(-3.2, 2.65, -1.7), (3.2, 2.65, -1.7), (3.2, 2.25, 1.7), (-3.2, 2.25, 1.7)]
    roof.face(p, (0, 1, 0.1))
    roof.face(list(reversed(p)), (0, -1, -0.1))
    mats = root.child("Mats").part(rgb("#3E4A5A"))
    for x in (-2.0, 0, 2.0):
        box(mats, (x, 0.01, -0.3), (0.9, 0.02, 1.9))
    return root


def tyre_stack():
    """Old tyres stacked four high, the driving school's barricade."""
    root = Node("Tyres")
    t = root.child("Tyres").part(TYRE)
    for k in range(4):
        cylinder(t, (0.03 * (k % 2), k * 0.24, 0.02 * k), 0.38, 0.23, 12)
    for k in range(2):
        cylinder(t, (0.85, k * 0.24, 0.1), 0.38, 0.23, 12)
    return root


def sandbag_wall():
    """A straight sandbag wall, 3 m long, four courses high, the trainees'
    first cover."""
    root = Node("SandbagWall")
    colours = [rgb("#A39670"), rgb("#968A64")]
    bags = root.child("Bags")
    for course in range(4):
        count = 5 if course % 2 == 0 else 4
        for i in range(count):
            x = (i - (count - 1) / 2) * 0.6
            chamfered_box(bags.part(colours[(i + course) % 2]), (x, course * 0.22, 0), (0.56, 0.23, 0.4),
                          0.09)
    return root


def range_hut():
    """The range officer's hut, 3 × 2.5 m, with a window toward the range
    (-z) and a loudspeaker on its roof."""
    root = Node("RangeHut")
    w = root.child("Walls").part(PAINT_WHITE)
    wall(w, -1.5, 1.5, 0, 2.5, -1.25, -1.1, holes=[(-1.0, 1.0, 1.1, 1.9)])
    wall(w, -1.5, 1.5, 0, 2.5, 1.1, 1.25, holes=[(-0.4, 0.4, 0, 2.0)])
    side_wall(w, -1.1, 1.1, 0, 2.5, -1.5, -1.35)
    side_wall(w, -1.1, 1.1, 0, 2.5, 1.35, 1.5)
    gable_roof(root.child("Roof").part(FLAG_RED), (0, 2.5, 0), 3.0, 2.5, 0.6)
    horn = root.child("Speaker").part(RING_BLACK)
    rod(horn, (0.8, 2.8, 0), (0.8, 3.6, 0), 0.03, 6)
    rod(horn, (0.8, 3.6, 0.1), (0.8, 3.6, -0.35), 0.05, 8, radius_b=0.16)
    root.child("Door", (0, 0, 1.25))
    return root


def training_kit(shared):
    """The training ground's kit; `shared` names the props common to every
    theme (crate, barrel, sandbags, the watch tower), each a maker taking its
    colours."""
    return [target_board, silhouette_target, steel_target, shooting_bench, distance_board,
            lambda: distance_board(300), backstop, range_flag, firing_point, tyre_stack, sandbag_wall,
            range_hut, lambda: shared["crate"](rgb("#5A6A3A"), rgb("#3E4A28")),
            lambda: shared["barrel"](rgb("#C8A030")), shared["sandbags"],
            lambda: shared["watch_tower"](STAND, BENCH, FLAG_RED)]
