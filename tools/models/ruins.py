"""The ruined city: a shelled building, broken walls and a broken corner,
rubble and brick heaps, burnt-out cars and a van, a broken column, fallen
girders, tank traps and a bent lamp post. Each maker returns a model's root
node (make_models.py writes them)."""

from gltf import Node
from shapes import (beam, box, box_between, chamfered_box, circle, cylinder, prism, rgb, rock, rod,
                    side_wall, wall)

RUIN_PLASTER = rgb("#9A9488")
RUIN_PLASTER_DARK = rgb("#6F6A60")
RUIN_BRICK = rgb("#7E4636")
SOOT = rgb("#2B2826")
CHAR = rgb("#3A3430")
BURNT_RUST = rgb("#6A3A24")
ASH = rgb("#58544E")
DEBRIS = rgb("#8A847A")
STEEL_RUST = rgb("#5E4A3A")
REBAR = rgb("#4A3A30")


def _jagged_top(part, x0, x1, z0, z1, base, heights):
    """Columns of wall from x0 to x1 whose tops step down and up: a wall
    whose upper edge has been knocked away (`heights` above `base`, one a
    column)."""
    n = len(heights)
    step = (x1 - x0) / n
    for i, h in enumerate(heights):
        if h > 0:
            box_between(part, (x0 + i * step, base, z0), (x0 + (i + 1) * step, base + h, z1))


def ruined_building():
    """The shell of a two-storey block, 9 × 7 m: the front (-z) and one side
    stand to the second floor with their window holes, the far corner has
    fallen, a floor slab hangs into the ground floor, rebar sticks out."""
    root = Node("RuinedBuilding")
    w = root.child("Walls").part(RUIN_PLASTER)
    t = 0.3
    front = [(-0.7, 0.7, 0, 2.3), (-3.3, -2.1, 1.0, 2.2), (2.1, 3.3, 1.0, 2.2),
             (-3.3, -2.1, 4.0, 5.2), (2.1, 3.3, 4.0, 5.2)]
    wall(w, -4.5, 4.5, 0, 3.2, -3.5, -3.5 + t, holes=[h for h in front if h[3] <= 3.2])
    wall(w, -4.5, 0.5, 3.2, 6.0, -3.5, -3.5 + t, holes=[(-3.3, -2.1, 4.0, 5.2)])
    _jagged_top(w, 0.5, 4.5, -3.5, -3.5 + t, 3.2, [2.2, 1.6, 0.9, 0.3])
    _jagged_top(w, -4.5, 0.5, -3.5, -3.5 + t, 6.0, [0.4, 0.8, 0.3, 0.0, 0.5])
    side_wall(w, -3.5 + t, 3.5, 0, 3.2, -4.5, -4.5 + t,
              holes=[(-1.6, -0.4, 1.0, 2.2), (1.0, 2.2, 1.0, 2.2)])
    side_wall(w, -3.5 + t, 1.0, 3.2, 6.0, -4.5, -4.5 + t, holes=[(-1.6, -0.4, 4.0, 5.2)])
    # The far walls stand only part of the way: the back to a broken sill,
    # the right side in two stumps.
    _jagged_top(w, -4.5, 2.0, 3.5 - t, 3.5, 0.0, [2.8, 2.4, 1.9, 1.1, 1.4, 0.6])
    side_wall(w, -3.5 + t, -1.0, 0, 2.6, 4.5 - t, 4.5, holes=[(-2.4, -1.6, 1.0, 2.0)])
    side_wall(w, 0.5, 1.4, 0, 1.2, 4.5 - t, 4.5)
    inner = root.child("Inside").part(RUIN_PLASTER_DARK)
    box_between(inner, (-4.2, 3.0, -3.2), (0.5, 3.2, 0.8))         # the floor that stands
    # The fallen part of the slab, leaning from the floor down to the ground.
    beam(inner, (1.2, 3.1, -1.0), (3.4, 0.15, 1.6), 3.0, 0.2, up=(0.0, 0.7, -0.7))
    soot = root.child("Soot").part(SOOT)
    for x in (-2.7, 2.7):
        box(soot, (x, 2.5, -3.53), (1.4, 0.5, 0.04))               # burn marks over windows
    box(soot, (-2.7, 5.5, -3.53), (1.4, 0.5, 0.04))
    bars = root.child("Rebar").part(REBAR)
    for k in range(5):
        x = 0.8 + k * 0.7
        top = 3.2 + [2.2, 1.6, 1.6, 0.9, 0.3][k]
        rod(bars, (x, top - 0.1, -3.35), (x + 0.15, top + 0.6, -3.4), 0.02, 4)
    rubble = root.child("Rubble").part(DEBRIS)
    for i, (x, z, r) in enumerate(((3.2, 2.6, 0.9), (1.8, 3.0, 0.6), (4.0, 1.0, 0.55),
                                   (-1.5, 3.9, 0.5), (0.2, 4.2, 0.7))):
        rock(rubble, (x, 0.2, z), r, 60 + i, squash=0.45)
    root.child("Door", (0, 0, -3.5))
    return root


def broken_wall(bricks=RUIN_BRICK, name="BrokenWall"):
    """A 4 m brick wall with a shell hole through it and a broken top, its
    fallen bricks at its foot."""
    root = Node(name)
    w = root.child("Bricks").part(bricks)
    wall(w, -2.0, 2.0, 0, 1.4, -0.15, 0.15, holes=[(-0.2, 0.8, 0.7, 1.4)])
    _jagged_top(w, -2.0, 2.0, -0.15, 0.15, 1.4, [1.0, 1.2, 0.8, 0.0, 0.0, 0.5, 0.9, 0.6])
    box(root.child("Footing").part(RUIN_PLASTER_DARK), (0, 0.1, 0), (4.1, 0.2, 0.4))
    fallen = root.child("Fallen").part(bricks)
    for i, (x, z) in enumerate(((0.3, -0.55), (0.7, -0.8), (0.0, -0.9), (-0.5, -0.6), (1.2, -0.5))):
        chamfered_box(fallen, (x, 0, z), (0.28 - 0.02 * i, 0.12, 0.16), 0.03)
    rock(root.child("Chunks").part(DEBRIS), (0.4, 0.1, -0.7), 0.35, 70, squash=0.5)
    return root


def broken_corner():
    """A corner of a house that still stands, 3 m each way, its two walls
    broken off at a slant, a window in each."""
    root = Node("BrokenCorner")
    w = root.child("Walls").part(RUIN_PLASTER)
    _jagged_top(w, -1.5, 1.5, -0.15, 0.15, 0.0, [3.6, 3.2, 2.6, 1.9, 1.2, 0.5])
    side = [3.6, 3.0, 2.2, 1.6, 0.8]
    for i, h in enumerate(side):
        box_between(w, (-1.5, 0, 0.15 + i * 0.6), (-1.2, h, 0.15 + (i + 1) * 0.6))
    box(root.child("Window").part(SOOT), (0.0, 1.6, -0.17), (0.9, 1.0, 0.02))
    box(root.child("Trim").part(RUIN_PLASTER_DARK), (0, 0.15, 0), (3.1, 0.3, 0.4))
    return root


def rubble_heap(stone=DEBRIS, name="Rubble", seed=80):
    """A heap of broken concrete 3 m across, slabs and chunks."""
    root = Node(name)
    s = root.child("Concrete").part(stone)
    rock(s, (0, 0.3, 0), 1.4, seed, squash=0.45, rings=5, segments=9)
    rock(s, (1.2, 0.2, 0.6), 0.7, seed + 1, squash=0.5)
    rock(s, (-1.1, 0.15, -0.5), 0.6, seed + 2, squash=0.5)
    slabs = root.child("Slabs").part(RUIN_PLASTER_DARK)
    beam(slabs, (-0.8, 0.1, 0.9), (0.6, 0.7, 0.3), 1.0, 0.15)
    beam(slabs, (0.4, 0.05, -1.0), (1.5, 0.4, -0.2), 0.8, 0.12)
    bars = root.child("Rebar").part(REBAR)
    rod(bars, (0.2, 0.5, 0.0), (0.5, 1.2, -0.3), 0.02, 4)
    rod(bars, (-0.3, 0.4, 0.3), (-0.9, 1.0, 0.5), 0.02, 4)
    return root


def brick_heap():
    """A heap of fallen bricks and plaster, 2 m across."""
    root = Node("BrickHeap")
    rock(root.child("Heap").part(RUIN_BRICK), (0, 0.2, 0), 0.9, 90, squash=0.4)
    bricks = root.child("Bricks").part(rgb("#8C5040"))
    for i, (x, z) in enumerate(((0.9, 0.2), (1.1, -0.3), (-0.9, 0.4), (0.2, 0.95), (-0.4, -0.9))):
        chamfered_box(bricks, (x, 0, z), (0.26, 0.1, 0.14 + 0.01 * i), 0.03)
    rock(root.child("Plaster").part(RUIN_PLASTER), (-0.5, 0.1, 0.2), 0.4, 91, squash=0.5)
    return root


def burnt_car(name="BurntCar", paint=BURNT_RUST):
    """A burnt-out saloon, 4.3 m: a scorched shell with empty windows,
    the roof sagging, sitting on its rims."""
    root = Node(name)
    body = root.child("Body").part(paint)
    chamfered_box(body, (0, 0.22, 0), (1.8, 0.56, 4.3), 0.12)
    cabin = root.child("Cabin").part(CHAR)
    # Four pillars and a sagging roof where the cabin burnt out.
    for x in (-0.78, 0.78):
        for z in (-0.95, 1.15):
            beam(cabin, (x, 0.78, z), (x * 0.92, 1.22, z * 0.9), 0.08, 0.08)
    box(cabin, (0, 1.18, 0.1), (1.45, 0.06, 1.9))
    inside = root.child("Inside").part(SOOT)
    box(inside, (0, 0.8, 0.1), (1.6, 0.06, 2.0))
    box(inside, (0, 0.6, -1.6), (1.6, 0.2, 0.6))                  # the bonnet's hole
    rims = root.child("Rims").part(ASH)
    for x in (-0.82, 0.82):
        for z in (-1.35, 1.35):
            rod(rims, (x - 0.06, 0.24, z), (x + 0.06, 0.24, z), 0.24, 8)
    return root


def burnt_van():
    """A burnt-out van, 5 m, tipped on one side wheels' rims with its load
    doors open."""
    root = Node("BurntVan")
    body = root.child("Body").part(rgb("#4E4438"))
    chamfered_box(body, (0, 0.25, 0.4), (2.0, 1.9, 3.6), 0.1)
    chamfered_box(body, (0, 0.25, -1.9), (2.0, 1.2, 1.1), 0.15)
    scorch = root.child("Scorch").part(SOOT)
    box(scorch, (0, 1.8, 0.4), (1.9, 0.7, 3.62))
    box(scorch, (0, 1.3, -2.46), (1.7, 0.5, 0.02))
    doors = root.child("Doors").part(BURNT_RUST)
    for x, turn in ((-1.0, -1), (1.0, 1)):
        beam(doors, (x, 1.2, 2.2), (x + turn * 0.6, 1.2, 2.9), 1.6, 0.05, up=(0, 0, 1))
    rims = root.child("Rims").part(ASH)
    for x in (-0.9, 0.9):
        for z in (-1.5, 1.5):
            rod(rims, (x - 0.06, 0.26, z), (x + 0.06, 0.26, z), 0.26, 8)
    return root


def broken_column():
    """A column broken off at 2.2 m, its top drum lying beside it."""
    root = Node("BrokenColumn")
    stone = root.child("Stone").part(rgb("#B2AA9A"))
    box(stone, (0, 0.2, 0), (1.1, 0.4, 1.1))
    prism(stone, [(0.35 * x, 0.35 * z) for x, z in circle(1.0, 8)], 0.4, 2.2)
    rod(stone, (0.8, 0.34, -0.2), (2.0, 0.34, 0.4), 0.34, 8)
    rock(root.child("Break").part(DEBRIS), (0, 2.2, 0), 0.34, 95, squash=0.4)
    return root


def girders():
    """Three steel I-beams fallen across each other, 5 m long."""
    root = Node("Girders")
    steel = root.child("Steel").part(STEEL_RUST)
    for a, b in (((-2.5, 0.15, -0.4), (2.5, 0.15, 0.2)), ((-2.0, 0.15, 0.9), (2.6, 0.6, 0.4)),
                 ((-1.0, 0.15, -1.4), (1.8, 0.9, 1.2))):
        beam(steel, a, b, 0.3, 0.04)
        beam(steel, (a[0], a[1] + 0.13, a[2]), (b[0], b[1] + 0.13, b[2]), 0.05, 0.26)
        beam(steel, (a[0], a[1] + 0.26, a[2]), (b[0], b[1] + 0.26, b[2]), 0.3, 0.04)
    return root


def tank_trap():
    """A steel tank trap: three beams crossed through their middles."""
    root = Node("TankTrap")
    steel = root.child("Steel").part(STEEL_RUST)
    c = (0, 0.62, 0)
    for d in ((0.75, 0.55, 0.0), (-0.35, 0.55, 0.65), (-0.35, 0.55, -0.65)):
        beam(steel, tuple(c[k] - d[k] for k in range(3)), tuple(c[k] + d[k] for k in range(3)),
             0.14, 0.14)
    return root


def bent_lamp():
    """A street lamp bent over by a blast, its head hanging near the ground."""
    root = Node("BentLamp")
    pole = root.child("Pole").part(rgb("#2E3236"))
    cylinder(pole, (0, 0, 0), 0.16, 0.4, 8)
    rod(pole, (0, 0.4, 0), (0, 2.6, 0), 0.07, 8)
    rod(pole, (0, 2.6, 0), (0.8, 4.2, -0.6), 0.07, 8)
    rod(pole, (0.8, 4.2, -0.6), (1.6, 3.4, -1.3), 0.06, 8)
    box(root.child("Lamp").part(ASH), (1.7, 3.1, -1.4), (0.3, 0.5, 0.3))
    return root


def ruins_kit(shared):
    """The ruined city's kit; `shared` names the props common to every
    theme (jersey barrier, sandbags, barrel), each a maker."""
    return [ruined_building, broken_wall, lambda: broken_wall(RUIN_PLASTER, "BrokenWallPlaster"),
            broken_corner, rubble_heap, brick_heap, burnt_car,
            lambda: burnt_car("BurntCarGrey", rgb("#4C4A48")), burnt_van, broken_column, girders,
            tank_trap, bent_lamp, shared["barrier"], shared["sandbags"],
            lambda: shared["barrel"](rgb("#4A3A2E"))]
