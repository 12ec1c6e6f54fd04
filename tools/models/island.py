"""The island's harbour: water, a pier on piles, a dockside crane, boats at
their moorings, a boat shed, containers, bollards, a harbour light and buoys.
Each maker returns a model's root node (make_models.py writes them)."""

from gltf import Node
from shapes import (beam, box, box_between, chamfered_box, circle, cylinder, gable_roof, prism, rgb,
                    rod, side_wall, wall)

WATER = rgb("#2E6F8E")
WATER_LIGHT = rgb("#4F93AE")
FOAM = rgb("#D6E6EA")
PLANK = rgb("#8B6B47")
PILE = rgb("#4E3B28")
CRANE_YELLOW = rgb("#D9A428")
STEEL_DARK = rgb("#3E4347")
HULL_WHITE = rgb("#E4E2DA")
HULL_BLUE = rgb("#2F527A")
HULL_RED = rgb("#9C3B2C")
ANTIFOUL = rgb("#6E2A22")
CABIN = rgb("#D8D2C0")
GLASS = rgb("#4E6A7C")
SHED = rgb("#6F8C8A")
SHED_ROOF = rgb("#8A5A40")
ROPE = rgb("#C8B07A")
ORANGE = rgb("#E0662A")


def water():
    """A sheet of sea, 40 × 30 m, a hand's breadth above the ground, with
    lighter bands of swell and a line of foam along its near edge (-z)."""
    root = Node("Water")
    box_between(root.child("Sea").part(WATER), (-20, 0.0, -15), (20, 0.06, 15))
    swell = root.child("Swell").part(WATER_LIGHT)
    for i, (x0, x1, z) in enumerate(((-17, -6, -9), (-3, 9, -4.5), (-12, 4, 1), (5, 16, 5.5),
                                     (-16, -4, 9.5), (2, 14, 12))):
        box_between(swell, (x0, 0.06, z), (x1, 0.075, z + 0.5 + 0.1 * (i % 3)))
    box_between(root.child("Foam").part(FOAM), (-20, 0.06, -15.2), (20, 0.08, -14.6))
    return root


def pier():
    """A timber pier, 14 m long and 3 m wide, its deck 1.1 m up on piles,
    running out along +z; a ladder at its end and bollards along it."""
    root = Node("Pier")
    deck = root.child("Deck").part(PLANK)
    for i in range(14):
        box(deck, (0, 1.05, -6.5 + i), (3.0, 0.1, 0.92))
    piles = root.child("Piles").part(PILE)
    for z in (-7, -3.5, 0, 3.5, 7):
        for x in (-1.4, 1.4):
            cylinder(piles, (x, 0, z), 0.14, 1.25, 8)
        box(piles, (0, 0.9, z), (3.0, 0.2, 0.2))
    for z in (-6.8, 6.8):
        box(piles, (-1.45, 1.3, z), (0.12, 0.4, 0.12))
    rail = root.child("Rail").part(PILE)
    box(rail, (1.45, 1.25, 0), (0.1, 0.3, 14.0))
    ladder = root.child("Ladder").part(STEEL_DARK)
    for x in (-0.3, 0.3):
        box(ladder, (x, 0.55, 7.05), (0.05, 1.1, 0.05))
    for k in range(4):
        box(ladder, (0, 0.2 + k * 0.27, 7.05), (0.6, 0.04, 0.04))
    bollards = root.child("Bollards").part(STEEL_DARK)
    for z in (-4, 2, 6):
        cylinder(bollards, (-1.2, 1.1, z), 0.12, 0.35, 8)
    root.child("End", (0, 1.1, 7))
    return root


def crane():
    """A dockside jib crane, 11 m: a lattice tower on a portal base, the
    operator's cab and a boom reaching forward (-z) with its cable and hook.
    The boom turns about the tower's top (`Boom`); `Hook` is the hook."""
    root = Node("Crane")
    base = root.child("Portal").part(CRANE_YELLOW)
    for x in (-1.6, 1.6):
        for z in (-1.6, 1.6):
            box(base, (x, 1.2, z), (0.35, 2.4, 0.35))
    for z in (-1.6, 1.6):
        box(base, (0, 2.5, z), (3.6, 0.3, 0.35))
    for x in (-1.6, 1.6):
        box(base, (x, 2.5, 0), (0.35, 0.3, 3.6))
    box(root.child("Rails").part(STEEL_DARK), (0, 0.05, 0), (3.8, 0.1, 3.8))
    tower = root.child("Tower").part(CRANE_YELLOW)
    for x in (-0.5, 0.5):
        for z in (-0.5, 0.5):
            box(tower, (x, 5.75, z), (0.14, 6.5, 0.14))
    for k in range(6):
        y = 3.2 + k * 1.05
        beam(tower, (-0.5, y, -0.5), (0.5, y + 1.0, -0.5), 0.07, 0.07)
        beam(tower, (0.5, y, 0.5), (-0.5, y + 1.0, 0.5), 0.07, 0.07)
        beam(tower, (-0.5, y, 0.5), (-0.5, y + 1.0, -0.5), 0.07, 0.07)
        beam(tower, (0.5, y, -0.5), (0.5, y + 1.0, 0.5), 0.07, 0.07)
    boom = root.child("Boom", (0, 9.0, 0))
    jib = boom.part(CRANE_YELLOW)
    box(jib, (0, 0.3, 0), (1.6, 0.6, 1.6))                       # turntable
    for x in (-0.35, 0.35):
        beam(jib, (x, 0.7, 0.8), (x, 1.6, -9.5), 0.16, 0.2)
    beam(jib, (0, 0.7, 2.8), (0, 0.8, 0.8), 0.8, 0.5)             # counter-jib
    box(boom.part(rgb("#5C5E5C")), (0, 0.6, 2.9), (1.2, 1.0, 1.0))  # counterweight
    cab = boom.part(CABIN)
    box(cab, (0.95, 0.0, -0.3), (0.9, 1.3, 1.2))
    box(boom.part(GLASS), (0.95, 0.2, -0.92), (0.8, 0.6, 0.05))
    cable = boom.part(STEEL_DARK)
    box(cable, (0, -2.2, -9.0), (0.04, 3.6, 0.04))
    hook = boom.child("Hook", (0, -4.1, -9.0))
    h = hook.part(ORANGE)
    box(h, (0, 0.1, 0), (0.35, 0.3, 0.25))
    box(hook.part(STEEL_DARK), (0, -0.2, 0), (0.08, 0.35, 0.08))
    return root


def _hull(part, length, beam_width, height, bow_length, y0=0.0):
    """A boat's hull along z (bow at -z): a flat-sided body with a pointed
    bow, as a prism from y0 to y0 + height."""
    hl, hw = length / 2, beam_width / 2
    outline = [(0, -hl), (hw, -hl + bow_length), (hw, hl - 0.2), (hw - 0.2, hl),
               (-hw + 0.2, hl), (-hw, hl - 0.2), (-hw, -hl + bow_length)]
    # The prism's outline goes round in (x, z); its y range is the hull's side.
    prism(part, outline, y0, y0 + height)


def fishing_boat():
    """A fishing boat, 9 m, moored: a white hull with a red boot-top, a
    wheelhouse aft, a mast with its boom forward and nets on deck."""
    root = Node("FishingBoat")
    _hull(root.child("Waterline").part(ANTIFOUL), 8.6, 2.6, 0.45, 2.6)
    _hull(root.child("Hull").part(HULL_WHITE), 9.0, 2.8, 1.1, 2.8, 0.45)
    box(root.child("Deck").part(PLANK), (0, 1.58, 0.5), (2.4, 0.06, 5.6))
    house = root.child("Wheelhouse")
    box(house.part(CABIN), (0, 2.4, 2.2), (1.9, 1.6, 2.0))
    box(house.part(HULL_BLUE), (0, 3.25, 2.2), (2.1, 0.12, 2.2))
    g = house.part(GLASS)
    box(g, (0, 2.8, 1.18), (1.6, 0.5, 0.05))
    for x in (-0.96, 0.96):
        box(g, (x, 2.8, 2.2), (0.05, 0.5, 1.4))
    rig = root.child("Rigging").part(STEEL_DARK)
    cylinder(rig, (0, 1.6, -1.6), 0.08, 5.0, 8)
    beam(rig, (0, 3.0, -1.6), (0, 2.0, -3.6), 0.07, 0.07)
    beam(rig, (0, 6.5, -1.6), (0, 1.7, -4.2), 0.02, 0.02)
    beam(rig, (0, 6.5, -1.6), (0, 3.3, 1.2), 0.02, 0.02)
    nets = root.child("Nets").part(rgb("#4F7A5A"))
    chamfered_box(nets, (0.3, 1.6, -0.6), (1.4, 0.4, 1.2), 0.3)
    floats = root.child("Floats").part(ORANGE)
    for z in (-0.2, 0.8):
        cylinder(floats, (-1.45, 1.1, z), 0.18, 0.35, 8)
    root.child("Stern", (0, 1.6, 4.5))
    return root


def rowing_boat():
    """A small wooden rowing boat, 3.6 m, with two thwarts and oars."""
    root = Node("RowingBoat")
    _hull(root.child("Hull").part(HULL_BLUE), 3.6, 1.3, 0.55, 1.2)
    box(root.child("Gunwale").part(PLANK), (0, 0.58, 0.2), (1.34, 0.06, 2.3))
    inside = root.child("Inside").part(rgb("#A88A62"))
    box(inside, (0, 0.57, 0.25), (1.1, 0.02, 2.1))
    for z in (-0.4, 0.7):
        box(inside, (0, 0.45, z), (1.2, 0.05, 0.25))
    oars = root.child("Oars").part(PLANK)
    for x in (-0.35, 0.35):
        beam(oars, (x, 0.62, -0.9), (x * 0.6, 0.62, 1.3), 0.05, 0.04)
        box(oars, (x * 0.6, 0.62, 1.45), (0.14, 0.02, 0.35))
    return root


def boat_shed():
    """A harbour boat shed, 8 × 6 m: an open front (-z) over a slipway, a
    side door, a pitched roof of rusty sheet."""
    root = Node("BoatShed")
    w = root.child("Walls").part(SHED)
    t = 0.2
    wall(w, -4, 4, 0, 4.2, -3, -3 + t, holes=[(-3.0, 3.0, 0, 3.6)])
    wall(w, -4, 4, 0, 4.2, 3 - t, 3, holes=[(-1.0, 1.0, 2.4, 3.4)])
    side_wall(w, -3 + t, 3 - t, 0, 4.2, -4, -4 + t, holes=[(0.5, 1.5, 0, 2.1)])
    side_wall(w, -3 + t, 3 - t, 0, 4.2, 4 - t, 4, holes=[(-1.5, 1.5, 2.4, 3.2)])
    gables = root.child("Gables").part(SHED)
    for x, n in ((-4, -1), (4, 1)):
        gables.face([(x, 4.2, -3), (x, 4.2, 3), (x, 5.6, 0)], (n, 0, 0))
    roof = root.child("Roof")
    roof.rotation_y = 90
    gable_roof(roof.part(SHED_ROOF), (0, 4.2, 0), 6.0, 8.0, 1.4, overhang=0.3)
    box(root.child("Slipway").part(rgb("#8E8A80")), (0, 0.05, -1.0), (3.4, 0.1, 5.0))
    root.child("Door", (-4, 0, 1.0))
    return root


def container(paint=rgb("#A8452E"), name="Container"):
    """A 6 m shipping container with ribbed sides and its doors at +z."""
    root = Node(name)
    box(root.child("Box").part(paint), (0, 1.3, 0), (2.44, 2.6, 6.06))
    dark = tuple(c * 0.75 for c in paint[:3]) + (1.0,)
    ribs = root.child("Ribs").part(dark)
    for k in range(11):
        z = -2.7 + k * 0.54
        for x in (-1.235, 1.235):
            box(ribs, (x, 1.3, z), (0.04, 2.4, 0.2))
    doors = root.child("Doors").part(dark)
    box(doors, (0, 1.3, 3.04), (2.3, 2.5, 0.04))
    bars = root.child("Bars").part(STEEL_DARK)
    for x in (-0.8, -0.35, 0.35, 0.8):
        box(bars, (x, 1.3, 3.08), (0.05, 2.4, 0.05))
    box(bars, (0, 0.06, 0), (2.46, 0.12, 6.08))
    return root


def bollard():
    """A mooring bollard with a coil of rope."""
    root = Node("Bollard")
    iron = root.child("Iron").part(STEEL_DARK)
    cylinder(iron, (0, 0, 0), 0.32, 0.12, 10)
    prism(iron, circle(0.2, 10), 0.12, 0.7)
    cylinder(iron, (0, 0.7, 0), 0.28, 0.1, 10)
    rope = root.child("Rope").part(ROPE)
    ring = circle(0.45, 10)
    for i in range(10):
        a, b = ring[i], ring[(i + 1) % 10]
        beam(rope, (a[0] + 0.9, 0.05, a[1]), (b[0] + 0.9, 0.05, b[1]), 0.09, 0.09)
    return root


def harbour_light():
    """The harbour light, 7 m: a red and white tower on a round plinth,
    a lantern and a gallery at the top."""
    root = Node("HarbourLight")
    cylinder(root.child("Plinth").part(rgb("#8E8A80")), (0, 0, 0), 1.6, 0.6, 14)
    tower = root.child("Tower")
    for k in range(5):
        colour = HULL_RED if k % 2 == 0 else HULL_WHITE
        r0, r1 = 1.0 - k * 0.09, 1.0 - (k + 1) * 0.09
        y0 = 0.6 + k * 1.1
        # A tapering drum: its rings shrink as it rises.
        ring0, ring1 = circle(r0, 12), circle(r1, 12)
        p = tower.part(colour)
        for i in range(12):
            j = (i + 1) % 12
            p.face([(ring0[i][0], y0, ring0[i][1]), (ring0[j][0], y0, ring0[j][1]),
                    (ring1[j][0], y0 + 1.1, ring1[j][1]), (ring1[i][0], y0 + 1.1, ring1[i][1])],
                   ((ring0[i][0] + ring0[j][0]) / 2, 0.1, (ring0[i][1] + ring0[j][1]) / 2))
    cylinder(root.child("Gallery").part(STEEL_DARK), (0, 6.1, 0), 0.85, 0.12, 12)
    cylinder(root.child("Lantern").part(rgb("#F4E7A0")), (0, 6.22, 0), 0.4, 0.7, 10)
    top = root.child("Cap").part(HULL_RED)
    ring = [(x, 6.92, z) for x, z in circle(0.5, 10)]
    for i in range(10):
        top.face([ring[i], ring[(i + 1) % 10], (0, 7.3, 0)], (ring[i][0], 0.4, ring[i][2]))
    root.child("Light", (0, 6.55, 0))
    return root


def buoy():
    """A mooring buoy: a red float with a white band and a ring on top."""
    root = Node("Buoy")
    cylinder(root.child("Float").part(HULL_RED), (0, 0, 0), 0.5, 0.6, 12)
    cylinder(root.child("Band").part(HULL_WHITE), (0, 0.6, 0), 0.45, 0.2, 12)
    rod(root.child("Ring").part(STEEL_DARK), (0, 0.8, 0), (0, 1.2, 0), 0.05, 6)
    return root


def net_rack():
    """A drying rack of fishing nets: two trestles and the nets over a pole."""
    root = Node("NetRack")
    wood = root.child("Frame").part(PILE)
    for x in (-1.6, 1.6):
        beam(wood, (x, 0, -0.6), (x, 1.8, 0), 0.08, 0.08)
        beam(wood, (x, 0, 0.6), (x, 1.8, 0), 0.08, 0.08)
    rod(wood, (-1.8, 1.8, 0), (1.8, 1.8, 0), 0.05, 6)
    net = root.child("Net").part(rgb("#4F7A5A"))
    for side in (-1, 1):
        p = [(-1.5, 1.8, 0), (1.5, 1.8, 0), (1.5, 0.5, side * 0.45), (-1.5, 0.5, side * 0.45)]
        net.face(p, (0, 0.3, side))
        net.face(list(reversed(p)), (0, -0.3, -side))
    box(root.child("Floats").part(ORANGE), (0, 0.5, 0.45), (2.8, 0.06, 0.06))
    return root


def island_kit(shared):
    """The island's kit; `shared` names the props common to every theme
    (crate, barrel, rocks, palm, sandbags), each a maker taking its colours."""
    return [water, pier, crane, fishing_boat, rowing_boat, boat_shed, container,
            lambda: container(rgb("#2F6A8E"), "ContainerBlue"), bollard, harbour_light, buoy,
            net_rack, lambda: shared["crate"](rgb("#8F7752"), rgb("#5B4A32")),
            lambda: shared["barrel"](rgb("#2C7A6A")), lambda: shared["rocks"](rgb("#857A6A")),
            shared["palm"], shared["sandbags"]]

