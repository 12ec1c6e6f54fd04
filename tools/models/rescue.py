"""The rescue compound: huts and a long barracks, a wire fence with its
gate, a floodlight, a generator, a cage where prisoners are kept and a
water trough. Each maker returns a model's root node (make_models.py writes
them)."""

from gltf import Node
from shapes import (beam, box, box_between, cylinder, gable_roof, rgb, rod, side_wall, wall)

HUT_WOOD = rgb("#7C6244")
HUT_WOOD_DARK = rgb("#54402C")
TIN = rgb("#8E9188")
TIN_RUST = rgb("#8A5A3A")
WIRE = rgb("#6C6F6E")
POST = rgb("#4D5250")
LAMP = rgb("#F2EBC0")
GEN_GREEN = rgb("#4E5E3A")
DARK = rgb("#242424")


def hut(name="Hut", width=4.0, depth=3.5, walls=HUT_WOOD, roofing=TIN):
    """A plank hut on a low footing: a door at the front (-z), a window in
    each side, a tin gable roof; `Door` at the doorway."""
    root = Node(name)
    hx, hz, t = width / 2, depth / 2, 0.15
    w = root.child("Walls").part(walls)
    wall(w, -hx, hx, 0.2, 2.6, -hz, -hz + t, holes=[(-0.45, 0.45, 0.2, 2.2), (0.9, 1.6, 1.2, 1.9)])
    wall(w, -hx, hx, 0.2, 2.6, hz - t, hz, holes=[(-0.6, 0.6, 1.2, 1.9)])
    side_wall(w, -hz + t, hz - t, 0.2, 2.6, -hx, -hx + t, holes=[(-0.5, 0.5, 1.2, 1.9)])
    side_wall(w, -hz + t, hz - t, 0.2, 2.6, hx - t, hx, holes=[(-0.5, 0.5, 1.2, 1.9)])
    gables = root.child("Gables").part(walls)
    for z, n in ((-hz, -1), (hz, 1)):
        gables.face([(-hx, 2.6, z), (hx, 2.6, z), (0, 3.5, z)], (0, 0, n))
    gable_roof(root.child("Roof").part(roofing), (0, 2.6, 0), width, depth, 0.9, overhang=0.25)
    box(root.child("Footing").part(HUT_WOOD_DARK), (0, 0.1, 0), (width + 0.1, 0.2, depth + 0.1))
    trim = root.child("Trim").part(HUT_WOOD_DARK)
    for x in (-0.5, 0.5):
        box(trim, (x, 1.2, -hz - 0.02), (0.08, 2.0, 0.05))
    box(trim, (0, 2.24, -hz - 0.02), (1.08, 0.08, 0.05))
    root.child("Door", (0, 0.2, -hz))
    return root


def barracks():
    """A long barracks hut, 9 × 4.5 m, with rusted roofing."""
    return hut("Barracks", 9.0, 4.5, rgb("#6E5C46"), TIN_RUST)


def wire_fence(name="WireFence", barbed=True):
    """A 4 m length of chain-link fence, 2.4 m, on steel posts with three
    strands of barbed wire leaning out on top."""
    root = Node(name)
    posts = root.child("Posts").part(POST)
    for x in (-2, 2):
        box(posts, (x, 1.25, 0), (0.08, 2.5, 0.08))
        if barbed:
            beam(posts, (x, 2.45, 0), (x, 2.85, -0.3), 0.05, 0.05)
    box(posts, (0, 2.4, 0), (4.0, 0.05, 0.05))
    box(posts, (0, 0.1, 0), (4.0, 0.05, 0.05))
    mesh = root.child("Mesh").part(WIRE)
    for k in range(14):
        x = -1.95 + k * 0.3
        box(mesh, (x, 1.25, 0), (0.015, 2.3, 0.015))
    for k in range(8):
        box(mesh, (0, 0.2 + k * 0.3, 0), (4.0, 0.015, 0.015))
    if barbed:
        barbs = root.child("Barbs").part(DARK)
        for k in range(3):
            y, z = 2.55 + k * 0.12, -0.08 - k * 0.09
            box(barbs, (0, y, z), (4.0, 0.02, 0.02))
    return root


def gate():
    """The compound's gate, 5 m wide: two heavy posts with lamps and two
    framed wire leaves, hinged at the posts (`LeftLeaf`, `RightLeaf`), with
    a warning board over the middle."""
    root = Node("Gate")
    posts = root.child("Posts").part(POST)
    for x in (-2.7, 2.7):
        box(posts, (x, 1.6, 0), (0.3, 3.2, 0.3))
        box(root.child("Lamps").part(LAMP), (x, 3.3, -0.1), (0.25, 0.2, 0.25))
    box(posts, (0, 3.3, 0), (5.7, 0.2, 0.2))
    board = root.child("Board")
    box(board.part(rgb("#C9B23A")), (0, 3.7, -0.05), (2.0, 0.6, 0.05))
    box(board.part(DARK), (0, 3.7, -0.08), (1.6, 0.12, 0.02))
    for side, name in ((-1, "LeftLeaf"), (1, "RightLeaf")):
        leaf = root.child(name, (side * 2.5, 0, 0))
        frame = leaf.part(POST)
        # The leaf runs from its hinge (the node's origin) to the middle.
        x_far = -side * 2.45
        box_between(frame, (min(0, x_far), 0.1, -0.04), (max(0, x_far), 0.18, 0.04))
        box_between(frame, (min(0, x_far), 2.3, -0.04), (max(0, x_far), 2.38, 0.04))
        for x in (0.0, x_far):
            box(frame, (x, 1.24, 0), (0.08, 2.28, 0.08))
        beam(frame, (0, 0.18, 0), (x_far, 2.3, 0), 0.06, 0.06)
        mesh = leaf.part(WIRE)
        for k in range(1, 8):
            box(mesh, (x_far * k / 8, 1.24, 0), (0.015, 2.1, 0.015))
    return root


def floodlight():
    """A floodlight mast, 7 m, with two lamps aimed forward (-z) and a
    cable box at its foot."""
    root = Node("Floodlight")
    pole = root.child("Pole").part(POST)
    box(pole, (0, 0.2, 0), (0.7, 0.4, 0.7))
    rod(pole, (0, 0.4, 0), (0, 7.0, 0), 0.09, 8)
    box(pole, (0, 7.0, 0), (1.4, 0.1, 0.1))
    lamps = root.child("Lamps")
    for x in (-0.55, 0.55):
        box(lamps.part(DARK), (x, 7.15, -0.1), (0.45, 0.35, 0.3))
        box(lamps.part(LAMP), (x, 7.15, -0.27), (0.38, 0.28, 0.04))
    box(root.child("CableBox").part(GEN_GREEN), (0.25, 1.1, -0.12), (0.3, 0.4, 0.15))
    root.child("Light", (0, 7.1, -0.3))
    return root


def generator():
    """A diesel generator on skids, 2.2 m long, with its exhaust and a fuel
    can."""
    root = Node("Generator")
    box(root.child("Skids").part(DARK), (0, 0.08, 0), (1.0, 0.16, 2.2))
    body = root.child("Body").part(GEN_GREEN)
    box(body, (0, 0.71, 0), (0.9, 1.1, 2.0))
    vents = root.child("Vents").part(DARK)
    for k in range(5):
        box(vents, (0.455, 0.8, -0.6 + k * 0.3), (0.02, 0.5, 0.12))
    rod(root.child("Exhaust").part(rgb("#5A5A58")), (-0.2, 1.26, 0.7), (-0.2, 1.8, 0.7), 0.06, 8)
    box(root.child("Panel").part(rgb("#BFB8A0")), (0.2, 0.95, -1.01), (0.4, 0.3, 0.02))
    box(root.child("Can").part(rgb("#A83A2A")), (0.8, 0.25, 0.6), (0.2, 0.5, 0.35))
    return root


def cage():
    """A prisoners' cage, 2.5 × 2 m, 2.2 m high: a barred box on a wooden
    floor with a barred door at the front (-z); `Door` at the door."""
    root = Node("Cage")
    box(root.child("Floor").part(HUT_WOOD_DARK), (0, 0.08, 0), (2.6, 0.16, 2.1))
    bars = root.child("Bars").part(rgb("#3E3A36"))
    for x in (-1.25, 1.25):
        for z in (-1.0, 1.0):
            box(bars, (x, 1.18, z), (0.08, 2.05, 0.08))
    for y in (0.2, 2.2):
        for z in (-1.0, 1.0):
            box(bars, (0, y, z), (2.58, 0.06, 0.06))
        for x in (-1.25, 1.25):
            box(bars, (x, y, 0), (0.06, 0.06, 2.08))
    for k in range(1, 10):
        x = -1.25 + k * 0.25
        box(bars, (x, 1.2, 1.0), (0.025, 2.0, 0.025))
        if not -0.5 < x < 0.5:
            box(bars, (x, 1.2, -1.0), (0.025, 2.0, 0.025))
    for k in range(1, 8):
        z = -1.0 + k * 0.25
        for x in (-1.25, 1.25):
            box(bars, (x, 1.2, z), (0.025, 2.0, 0.025))
    door = root.child("Door", (-0.5, 0.2, -1.0))
    d = door.part(rgb("#3E3A36"))
    for k in range(5):
        box(d, (0.05 + k * 0.22, 1.0, 0), (0.025, 2.0, 0.025))
    box(d, (0.5, 1.95, 0), (1.0, 0.05, 0.05))
    box(root.child("Roof").part(TIN_RUST), (0, 2.28, 0), (2.8, 0.06, 2.3))
    return root


def trough():
    """A wooden water trough on trestles, 2 m."""
    root = Node("Trough")
    wood = root.child("Wood").part(HUT_WOOD)
    for x in (-0.8, 0.8):
        box(wood, (x, 0.3, 0), (0.1, 0.6, 0.6))
    box(wood, (0, 0.62, 0), (2.0, 0.06, 0.6))
    for z in (-0.28, 0.28):
        box(wood, (0, 0.82, z), (2.0, 0.4, 0.05))
    for x in (-0.98, 0.98):
        box(wood, (x, 0.82, 0), (0.05, 0.4, 0.6))
    box(root.child("Water").part(rgb("#4A6E7A")), (0, 0.92, 0), (1.9, 0.02, 0.5))
    cylinder(root.child("Bucket").part(TIN), (1.3, 0, 0.3), 0.15, 0.3, 8)
    return root


def rescue_kit(shared):
    """The rescue compound's kit; `shared` names the props common to every
    theme (watch tower, crate, barrel, sandbags, tent, rocks), each a maker
    taking its colours."""
    return [hut, barracks, wire_fence, lambda: wire_fence("WireFenceLow", barbed=False), gate,
            lambda: shared["watch_tower"](rgb("#4D3A28"), rgb("#6E5A40"), TIN_RUST), floodlight,
            generator, cage, trough, lambda: shared["crate"](rgb("#6E6A48"), rgb("#46442E")),
            lambda: shared["barrel"](rgb("#3F5A3A")), shared["sandbags"],
            lambda: shared["tent"](rgb("#5E6444")), lambda: shared["rocks"](rgb("#7A7466"))]
