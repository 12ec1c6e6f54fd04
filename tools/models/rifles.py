"""The player's sniper rifles, Rifle0 to Rifle7, one for each rifle of the
shop in its order: each along z from the butt (-z) to the muzzle (+z),
its origin on the grip where the trigger hand holds it, 1.05 to 1.4 m long.
They differ in what a buyer sees: the stock (wood, polymer, a skeleton or a
thumbhole), the barrel's length and weight, the scope's size, a muzzle brake
or a suppressor, a bipod, the magazine. Named nodes: `Muzzle` at the
barrel's end, `Eyepiece` behind the scope, `Bolt` at the bolt handle,
`Magazine` under the action, `Grip` at the origin.

Each maker returns a model's root node (make_models.py writes them)."""

from gltf import Node
from shapes import beam, box, box_between, chamfered_box, rgb, rod, side_slab

BLUED = rgb("#23262A")
BLACK = rgb("#17181A")
WALNUT = rgb("#6B4226")
WALNUT_LIGHT = rgb("#8A5A34")
TAN = rgb("#B49A72")
OD_GREEN = rgb("#4E5536")
GREY = rgb("#5C6066")
ARCTIC = rgb("#C9CCC4")
CAMO_BROWN = rgb("#6E5A3E")
DESERT = rgb("#A68A5E")
GLASS = rgb("#3A5E7A")
BRASS = rgb("#B08A3A")

# name, stock kind, stock colour, metal colour, barrel length (from the
# action's front, m), barrel radius, scope (length, radius), muzzle
# ("none", "brake", "suppressor"), bipod, magazine (depth, colour or None
# for an internal magazine), a label for the docstring.
RIFLES = [
    ("Rifle0", "wood", WALNUT, BLUED, 0.52, 0.011, (0.30, 0.020), "none", False, None,
     "a plain hunting rifle: walnut stock, slim barrel, a short scope"),
    ("Rifle1", "wood", WALNUT_LIGHT, BLUED, 0.58, 0.013, (0.34, 0.024), "brake", False, (0.07, BLUED),
     "a military bolt-action: a light wooden stock, a muzzle brake, a box magazine"),
    ("Rifle2", "polymer", OD_GREEN, BLACK, 0.60, 0.014, (0.36, 0.026), "none", True, (0.08, BLACK),
     "a police marksman's rifle: green polymer stock and a bipod"),
    ("Rifle3", "thumbhole", CAMO_BROWN, GREY, 0.62, 0.015, (0.38, 0.028), "brake", True, (0.08, GREY),
     "a target rifle with a thumbhole stock, fluted heavy barrel"),
    ("Rifle4", "chassis", TAN, BLACK, 0.64, 0.015, (0.40, 0.030), "suppressor", True, (0.09, BLACK),
     "a tactical rifle on a tan chassis with a folding skeleton stock, suppressed"),
    ("Rifle5", "chassis", ARCTIC, GREY, 0.66, 0.016, (0.40, 0.030), "brake", True, (0.09, GREY),
     "an arctic rifle: white-grey chassis, a long brake"),
    ("Rifle6", "polymer", DESERT, BLUED, 0.74, 0.018, (0.44, 0.034), "brake", True, (0.11, BLUED),
     "a heavy-calibre rifle: a long barrel, a large scope and a deep magazine"),
    ("Rifle7", "bullpup", BLACK, GREY, 0.78, 0.020, (0.46, 0.036), "brake", True, (0.12, GREY),
     "an anti-materiel bullpup: its magazine behind the grip, the heaviest barrel"),
]


def _stock(part, kind):
    """The butt, the wrist and the fore-end around the grip (the origin)."""
    if kind in ("wood", "polymer"):
        # The butt and wrist in one side outline (z, y): the comb along the
        # top, the pad at the back, the toe line sloping up to the wrist.
        side_slab(part, [(-0.08, 0.02), (-0.55, 0.04), (-0.58, 0.0), (-0.575, -0.16), (-0.5, -0.17),
                         (-0.08, -0.045)], -0.022, 0.022)
        box(part, (0, -0.015, 0.17), (0.05, 0.06, 0.34))                         # fore-end
        if kind == "polymer":
            box(part, (0, -0.07, -0.06), (0.035, 0.1, 0.05))                     # pistol grip
    elif kind == "thumbhole":
        chamfered_box(part, (0, -0.11, -0.42), (0.05, 0.17, 0.32), 0.012)
        box(part, (0, 0.03, -0.33), (0.05, 0.035, 0.32))                          # over the hole
        box(part, (0, -0.07, -0.08), (0.045, 0.12, 0.06))                         # pistol grip
        box(part, (0, -0.015, 0.19), (0.06, 0.07, 0.38))
    elif kind == "chassis":
        beam(part, (0, 0.0, -0.12), (0, 0.0, -0.5), 0.03, 0.025)                # upper tube
        beam(part, (0, -0.1, -0.22), (0, -0.07, -0.5), 0.025, 0.02)             # lower strut
        box(part, (0, -0.04, -0.52), (0.04, 0.15, 0.03))                          # butt plate
        box(part, (0, 0.035, -0.44), (0.03, 0.03, 0.1))                           # cheek rest
        box(part, (0, -0.07, -0.06), (0.035, 0.12, 0.05))                         # pistol grip
        box(part, (0, -0.005, 0.22), (0.055, 0.055, 0.42))                        # hand guard
    elif kind == "bullpup":
        chamfered_box(part, (0, -0.08, -0.36), (0.06, 0.13, 0.42), 0.015)        # action in the butt
        box(part, (0, -0.09, -0.04), (0.04, 0.12, 0.05))                          # pistol grip
        box(part, (0, -0.005, 0.18), (0.06, 0.06, 0.4))
        box(part, (0, 0.0, -0.58), (0.05, 0.13, 0.03))                            # butt pad


def rifle(name, kind, stock_colour, metal, barrel_len, barrel_r, scope, muzzle, bipod, magazine,
          what):
    """One rifle of the RIFLES table (`what` says what it is)."""
    del what
    root = Node(name)
    _stock(root.child("Stock").part(stock_colour), kind)
    action_z = -0.3 if kind == "bullpup" else -0.05
    action = root.child("Action").part(metal)
    box(action, (0, 0.03, action_z), (0.036, 0.045, 0.24))
    box(action, (0, -0.045, -0.02), (0.012, 0.03, 0.05))                          # trigger guard
    front = action_z + 0.12
    barrel = root.child("Barrel").part(metal)
    end = front + barrel_len
    rod(barrel, (0, 0.03, front), (0, 0.03, end), barrel_r * 1.25, 10, radius_b=barrel_r)
    tip = end
    if muzzle == "brake":
        rod(barrel, (0, 0.03, end), (0, 0.03, end + 0.07), barrel_r * 1.8, 8)
        box(barrel, (0, 0.03, end + 0.035), (barrel_r * 4.2, 0.01, 0.03))
        tip = end + 0.07
    elif muzzle == "suppressor":
        rod(root.child("Suppressor").part(BLACK), (0, 0.03, end), (0, 0.03, end + 0.18), 0.022, 12)
        tip = end + 0.18
    scope_len, scope_r = scope
    s = root.child("Scope")
    sp = s.part(BLACK)
    z0 = action_z - scope_len * 0.45
    z1 = z0 + scope_len
    rod(sp, (0, 0.1, z0 + 0.05), (0, 0.1, z1 - 0.06), scope_r * 0.75, 10)            # tube
    rod(sp, (0, 0.1, z0), (0, 0.1, z0 + 0.07), scope_r, 10)                           # eyepiece
    rod(sp, (0, 0.1, z1 - 0.09), (0, 0.1, z1), scope_r * 1.3, 10)                      # objective
    rod(sp, (0, 0.1, z0 + scope_len * 0.45), (0, 0.1 + scope_r * 1.2, z0 + scope_len * 0.45), 0.012, 6)
    rod(sp, (0, 0.1, z0 + scope_len * 0.45), (scope_r * 1.2, 0.1, z0 + scope_len * 0.45), 0.011, 6)
    for z in (action_z - 0.06, action_z + 0.06):
        box(sp, (0, 0.065, z), (0.022, 0.04, 0.02))                                  # rings
    rod(s.part(GLASS), (0, 0.1, z1 - 0.003), (0, 0.1, z1 + 0.002), scope_r * 1.15, 10)
    bolt = root.child("Bolt", (0.025, 0.03, action_z - 0.05))
    b = bolt.part(metal)
    rod(b, (0, 0, 0), (0.05, -0.02, 0), 0.006, 6)
    rod(b, (0.05, -0.02, 0), (0.058, -0.022, 0), 0.012, 6)
    if magazine is not None:
        depth, colour = magazine
        mag_z = -0.17 if kind == "bullpup" else 0.06
        mag = root.child("Magazine", (0, -0.015, mag_z))
        box_between(mag.part(colour), (-0.016, -depth, -0.035), (0.016, 0.0, 0.035))
    else:
        mag = root.child("Magazine", (0, -0.02, 0.06))
        box(mag.part(metal), (0, -0.01, 0), (0.03, 0.02, 0.08))                    # floor plate
    if bipod:
        legs = root.child("Bipod").part(BLACK)
        z = front + barrel_len * 0.35
        box(legs, (0, -0.01, z), (0.04, 0.025, 0.04))
        for x in (-1, 1):
            rod(legs, (x * 0.012, -0.02, z), (x * 0.07, -0.24, z - 0.03), 0.006, 5)
    box(root.child("Sling").part(BRASS), (0, -0.05, front + 0.1), (0.012, 0.012, 0.02))
    root.child("Muzzle", (0, 0.03, tip))
    root.child("Eyepiece", (0, 0.1, z0))
    root.child("Grip", (0, 0, 0))
    return root


def rifle_makers():
    return [lambda r=r: rifle(*r) for r in RIFLES]
