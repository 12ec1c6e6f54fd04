"""Vehicles whose parts move: a jeep, a truck, a tank, a helicopter and a
patrol boat. Each vehicle is a body model and a model a moving part; the
body holds an empty node where each part sits (its pivot), named plainly
(`WheelFrontLeft`, `DoorRight`, `Turret`, `Rotor`, `TailRotor`, `Motor`), and
the vehicle's template puts the part's own model on the object made there.
Parts are modelled round their pivot: a wheel on its axle along x, a door
from its hinge (the front edge) back along +z, the turret and the rotor
about the upright axis, the tail rotor about x.

Each maker returns a model's root node (make_models.py writes them)."""

from gltf import Node
from shapes import (beam, box, box_between, chamfered_box, circle, cylinder, prism, rgb, rod,
                    wheel)

ARMY = rgb("#5A6138")
ARMY_DARK = rgb("#454B2C")
TRUCK_CANVAS = rgb("#7A7450")
TANK = rgb("#5E6440")
TANK_DARK = rgb("#3C4028")
HELI = rgb("#4E5A44")
BOAT_GREY = rgb("#6E777C")
BOAT_DARK = rgb("#3E4448")
TYRE = rgb("#1E1E1E")
HUB = rgb("#5A5E52")
GLASS = rgb("#4E6676")
SEAT = rgb("#3A3428")
STEEL = rgb("#2E3032")
LAMP = rgb("#E8E2C0")
TRACK = rgb("#2A2A28")

# Where each part of each vehicle sits in its body's space (x, y, z): the
# body's empty nodes of those names.
JEEP_WHEELS = {"WheelFrontLeft": (-0.78, 0.38, -1.25), "WheelFrontRight": (0.78, 0.38, -1.25),
               "WheelRearLeft": (-0.78, 0.38, 1.2), "WheelRearRight": (0.78, 0.38, 1.2)}
JEEP_DOORS = {"DoorLeft": (-0.86, 0.62, -0.25), "DoorRight": (0.86, 0.62, -0.25)}
TRUCK_WHEELS = {"WheelFrontLeft": (-0.98, 0.5, -2.3), "WheelFrontRight": (0.98, 0.5, -2.3),
                "WheelMiddleLeft": (-0.98, 0.5, 0.9), "WheelMiddleRight": (0.98, 0.5, 0.9),
                "WheelRearLeft": (-0.98, 0.5, 2.15), "WheelRearRight": (0.98, 0.5, 2.15)}
TRUCK_DOORS = {"DoorLeft": (-1.16, 1.15, -2.75), "DoorRight": (1.16, 1.15, -2.75)}
TANK_TURRET = {"Turret": (0, 1.55, 0.2)}
HELI_PARTS = {"Rotor": (0, 2.75, -0.4), "TailRotor": (0.28, 2.15, 6.1),
              "DoorLeft": (-0.92, 0.75, -1.0), "DoorRight": (0.92, 0.75, -1.0)}
BOAT_PARTS = {"Motor": (0, 0.75, 3.05), "Gun": (0, 1.25, -1.7)}


def _pivots(root, places):
    for name, at in places.items():
        root.child(name, at)


def jeep():
    """A military jeep, 3.9 × 1.8 m: the body tub with its bonnet forward
    (-z), grille and lamps, a folded windscreen frame, a roll bar, seats and
    a spare wheel behind; the wheels and doors are their own models."""
    root = Node("Jeep")
    body = root.child("Body").part(ARMY)
    box_between(body, (-0.82, 0.45, -1.95), (0.82, 1.05, 1.85))      # tub and bonnet
    box_between(body, (-0.92, 0.72, -1.6), (-0.82, 0.8, -0.9))      # wings over the wheels
    box_between(body, (0.82, 0.72, -1.6), (0.92, 0.8, -0.9))
    box_between(body, (-0.92, 0.72, 0.85), (-0.82, 0.8, 1.55))
    box_between(body, (0.82, 0.72, 0.85), (0.92, 0.8, 1.55))
    dark = root.child("Trim").part(ARMY_DARK)
    box_between(dark, (-0.84, 1.05, -1.95), (0.84, 1.08, -0.55))    # bonnet top
    box_between(dark, (-0.6, 0.55, -1.98), (0.6, 0.98, -1.95))      # grille
    box_between(dark, (-0.95, 0.35, -2.05), (0.95, 0.5, -1.92))     # bumpers
    box_between(dark, (-0.95, 0.35, 1.83), (0.95, 0.5, 1.95))
    box(root.child("Lamps").part(LAMP), (0, 0.85, -1.99), (1.3, 0.12, 0.02))
    frame = root.child("Windscreen").part(STEEL)
    box(frame, (0, 1.45, -0.5), (1.6, 0.05, 0.05))
    for x in (-0.78, 0.78):
        box(frame, (x, 1.25, -0.5), (0.05, 0.4, 0.05))
    box(root.child("Glass").part(GLASS), (0, 1.25, -0.5), (1.5, 0.35, 0.02))
    bar = root.child("RollBar").part(STEEL)
    for x in (-0.75, 0.75):
        rod(bar, (x, 1.05, 0.9), (x, 1.85, 0.9), 0.04, 6)
    rod(bar, (-0.75, 1.85, 0.9), (0.75, 1.85, 0.9), 0.04, 6)
    seats = root.child("Seats").part(SEAT)
    for x in (-0.4, 0.4):
        box(seats, (x, 1.12, 0.1), (0.55, 0.14, 0.55))
        box(seats, (x, 1.4, 0.4), (0.55, 0.5, 0.1))
    box(seats, (0, 1.12, 1.25), (1.4, 0.14, 0.6))
    wheel(root.child("Spare").part(TYRE), (0, 0.85, 2.05), 0.36, 0.25, 12)
    _pivots(root, JEEP_WHEELS)
    _pivots(root, JEEP_DOORS)
    return root


def _wheel(name, radius, width, hub_colour=HUB):
    root = Node(name)
    wheel(root.child("Tyre").part(TYRE), (0, 0, 0), radius, width, 14)
    hub = root.child("Hub").part(hub_colour)
    wheel(hub, (0, 0, 0), radius * 0.55, width + 0.02, 10)
    # Wheel nuts off the axle, so a turning wheel is seen to turn.
    for k in range(4):
        a, b = circle(radius * 0.3, 4)[k]
        box(hub, (0, a, b), (width + 0.04, 0.05, 0.05))
    return root


def jeep_wheel():
    """A jeep's wheel, 0.76 m across, on its axle along x."""
    return _wheel("JeepWheel", 0.38, 0.28)


def _door(name, length, height, colour, window=None):
    """A door hinged on its front edge (the origin) and reaching back along
    +z, centred on its height; `window` a glass colour for its upper part."""
    root = Node(name)
    box_between(root.child("Panel").part(colour), (-0.03, -height / 2, 0), (0.03, height / 2, length))
    if window is not None:
        box_between(root.child("Window").part(window), (-0.035, height / 2 - 0.05, 0.08),
                    (0.035, height / 2 + height * 0.6, length - 0.08))
        box_between(root.child("Frame").part(STEEL), (-0.03, height / 2 + height * 0.6, 0),
                    (0.03, height / 2 + height * 0.6 + 0.05, length))
    box(root.child("Handle").part(STEEL), (0, height * 0.15, length - 0.15), (0.08, 0.04, 0.12))
    return root


def jeep_door():
    """A jeep's half door, 0.75 × 0.5 m, hinged at its front edge."""
    return _door("JeepDoor", 0.75, 0.5, ARMY_DARK)


def truck():
    """An army truck, 7 × 2.3 m: the cab forward (-z) with its windscreen,
    the load bed behind under a canvas tilt, the fuel tank and steps."""
    root = Node("Truck")
    chassis = root.child("Chassis").part(STEEL)
    box_between(chassis, (-0.7, 0.55, -3.3), (0.7, 0.85, 3.0))
    cab = root.child("Cab").part(ARMY)
    box_between(cab, (-1.15, 0.85, -3.5), (1.15, 2.55, -2.0))
    box_between(cab, (-1.1, 0.85, -3.65), (1.1, 1.6, -3.5))          # nose
    box(root.child("Grille").part(ARMY_DARK), (0, 1.2, -3.66), (1.5, 0.55, 0.02))
    box(root.child("Lamps").part(LAMP), (0, 1.5, -3.67), (1.9, 0.14, 0.02))
    glass = root.child("Glass").part(GLASS)
    box(glass, (0, 2.05, -3.51), (1.9, 0.6, 0.03))
    bed = root.child("Bed").part(ARMY_DARK)
    box_between(bed, (-1.2, 0.85, -1.9), (1.2, 1.05, 3.3))
    for x0, x1 in ((-1.2, -1.12), (1.12, 1.2)):
        box_between(bed, (x0, 1.05, -1.9), (x1, 1.6, 3.3))
    box_between(bed, (-1.2, 1.05, 3.22), (1.2, 1.6, 3.3))
    tilt = root.child("Tilt").part(TRUCK_CANVAS)
    # The canvas over hoops: a box with a rounded top, as a prism along z.
    outline = [(-1.2, 1.6), (1.2, 1.6), (1.2, 2.7), (0.85, 3.05), (-0.85, 3.05), (-1.2, 2.7)]
    for i in range(len(outline)):
        a, b = outline[i], outline[(i + 1) % len(outline)]
        tilt.face([(a[0], a[1], -1.9), (b[0], b[1], -1.9), (b[0], b[1], 3.3), (a[0], a[1], 3.3)],
                  ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - 2.3, 0))
    tilt.face([(x, y, -1.9) for x, y in outline], (0, 0, -1))
    tilt.face([(x, y, 3.3) for x, y in outline], (0, 0, 1))
    box(root.child("FuelTank").part(STEEL), (-1.0, 0.75, -1.2), (0.4, 0.4, 1.0))
    box(root.child("Steps").part(STEEL), (1.05, 0.6, -2.75), (0.2, 0.06, 0.5))
    _pivots(root, TRUCK_WHEELS)
    _pivots(root, TRUCK_DOORS)
    return root


def truck_wheel():
    """A truck's wheel, 1 m across, on its axle along x."""
    return _wheel("TruckWheel", 0.5, 0.36)


def truck_door():
    """A truck cab's door, 0.9 × 0.8 m with its window above, hinged at its
    front edge."""
    return _door("TruckDoor", 0.9, 0.8, ARMY, GLASS)


def tank():
    """A battle tank's hull, 7 × 3.4 m: the sloped glacis forward (-z), the
    tracks on their road wheels with side skirts, the engine deck behind;
    the turret is its own model."""
    root = Node("Tank")
    hull = root.child("Hull").part(TANK)
    # The hull's side profile (z, y), extruded across x.
    profile = [(-3.5, 0.8), (-2.6, 1.55), (3.3, 1.55), (3.5, 1.2), (3.3, 0.5), (-3.0, 0.5)]
    for i in range(len(profile)):
        a, b = profile[i], profile[(i + 1) % len(profile)]
        hull.face([(-1.25, a[1], a[0]), (1.25, a[1], a[0]), (1.25, b[1], b[0]), (-1.25, b[1], b[0])],
                  (0, (a[1] + b[1]) / 2 - 1.0, (a[0] + b[0]) / 2))
    for x, n in ((-1.25, -1), (1.25, 1)):
        hull.face([(x, y, z) for z, y in profile], (n, 0, 0))
    tracks = root.child("Tracks")
    belt = tracks.part(TRACK)
    wheels = tracks.part(TANK_DARK)
    for side in (-1, 1):
        x = side * 1.45
        box_between(belt, (x - 0.3, 0.0, -3.1), (x + 0.3, 0.12, 3.2))
        box_between(belt, (x - 0.3, 0.98, -3.0), (x + 0.3, 1.06, 3.3))
        rod(belt, (x - 0.3, 0.55, -3.25), (x + 0.3, 0.55, -3.25), 0.42, 10)
        rod(belt, (x - 0.3, 0.55, 3.35), (x + 0.3, 0.55, 3.35), 0.42, 10)
        for k in range(6):
            rod(wheels, (x - 0.32, 0.45, -2.4 + k * 0.98), (x + 0.32, 0.45, -2.4 + k * 0.98), 0.36, 10)
        box_between(root.child("Skirts").part(TANK), (x + side * 0.3 - 0.03, 0.7, -3.0),
                    (x + side * 0.3 + 0.03, 1.15, 3.2))
    deck = root.child("Deck").part(TANK_DARK)
    for k in range(4):
        box(deck, (0, 1.57, 2.0 + k * 0.3), (2.0, 0.04, 0.12))
    box(root.child("Lamps").part(LAMP), (0, 1.45, -3.05), (1.8, 0.1, 0.05))
    _pivots(root, TANK_TURRET)
    return root


def tank_turret():
    """The tank's turret, turning about its upright axis (the origin, on the
    hull's roof): a faceted cast shell, the gun forward (-z) with its
    mantlet and muzzle brake, a hatch, a machine gun; `Muzzle` at the gun's
    end."""
    root = Node("TankTurret")
    shell = root.child("Shell").part(TANK)
    outline = [(-0.6, -1.9), (0.6, -1.9), (1.3, -1.0), (1.3, 1.3), (0.9, 1.8), (-0.9, 1.8),
               (-1.3, 1.3), (-1.3, -1.0)]
    prism(shell, outline, 0.0, 0.55)
    prism(shell, [(x * 0.85, z * 0.85) for x, z in outline], 0.55, 0.8)
    gun = root.child("Gun").part(TANK_DARK)
    box_between(gun, (-0.35, 0.15, -2.15), (0.35, 0.65, -1.85))        # mantlet
    rod(gun, (0, 0.4, -2.1), (0, 0.4, -6.0), 0.1, 10, radius_b=0.085)
    rod(gun, (0, 0.4, -5.6), (0, 0.4, -6.1), 0.13, 10)
    hatch = root.child("Hatch").part(TANK_DARK)
    cylinder(hatch, (0.5, 0.8, 0.4), 0.38, 0.1, 10)
    cylinder(hatch, (-0.5, 0.8, 0.6), 0.3, 0.14, 10)
    mg = root.child("MachineGun").part(STEEL)
    box(mg, (0.5, 1.05, 0.2), (0.08, 0.1, 0.5))
    rod(mg, (0.5, 1.05, -0.05), (0.5, 1.05, -0.8), 0.02, 6)
    box(root.child("Basket").part(TANK_DARK), (0, 0.35, 2.0), (1.6, 0.35, 0.4))
    root.child("Muzzle", (0, 0.4, -6.1))
    return root


def helicopter():
    """A transport helicopter, 12 m: the cabin with its glazed nose forward
    (-z), the engine hump, the tail boom with its fin, the skids; the main
    rotor, the tail rotor and the two sliding doors are their own models."""
    root = Node("Helicopter")
    body = root.child("Fuselage").part(HELI)
    # The cabin as a prism of its side profile (z, y), across x.
    profile = [(-2.7, 1.1), (-2.2, 0.55), (1.6, 0.55), (2.2, 1.3), (2.2, 2.3), (-1.6, 2.4), (-2.4, 1.9)]
    for i in range(len(profile)):
        a, b = profile[i], profile[(i + 1) % len(profile)]
        body.face([(-0.95, a[1], a[0]), (0.95, a[1], a[0]), (0.95, b[1], b[0]), (-0.95, b[1], b[0])],
                  (0, (a[1] + b[1]) / 2 - 1.45, (a[0] + b[0]) / 2))
    for x, n in ((-0.95, -1), (0.95, 1)):
        body.face([(x, y, z) for z, y in profile], (n, 0, 0))
    box_between(body, (-0.6, 2.3, -1.2), (0.6, 2.65, 1.4))              # engine hump
    rod(body, (0, 1.85, 2.1), (0, 2.1, 6.2), 0.38, 10, radius_b=0.16)    # tail boom
    fin = root.child("Fin").part(HELI)
    prism(fin, [(-0.05, 5.7), (0.05, 5.7), (0.05, 6.4), (-0.05, 6.4)], 1.9, 3.1)
    box(fin, (0, 2.1, 5.6), (1.6, 0.05, 0.4))                              # tailplane
    glass = root.child("Glass").part(GLASS)
    glass.face([(-0.9, 1.15, -2.68), (0.9, 1.15, -2.68), (0.9, 1.9, -2.38), (-0.9, 1.9, -2.38)],
               (0, 0.3, -1))
    for x in (-0.96, 0.96):
        box(glass, (x, 1.75, -1.85), (0.02, 0.5, 0.6))
    mast = root.child("Mast").part(STEEL)
    rod(mast, (0, 2.65, -0.4), (0, 2.75, -0.4), 0.15, 8)
    skids = root.child("Skids").part(STEEL)
    for x in (-1.1, 1.1):
        rod(skids, (x, 0.06, -2.4), (x, 0.06, 1.9), 0.05, 6)
        for z in (-1.2, 1.0):
            beam(skids, (x, 0.06, z), (x * 0.8, 0.6, z), 0.06, 0.06)
    box(root.child("Roundel").part(rgb("#C8C2A0")), (0, 1.5, 3.5), (0.02, 0.35, 0.35))
    _pivots(root, HELI_PARTS)
    return root


def helicopter_rotor():
    """The main rotor, 11 m across, turning about its upright axis: a hub
    and four blades."""
    root = Node("HelicopterRotor")
    hub = root.child("Hub").part(STEEL)
    cylinder(hub, (0, 0, 0), 0.25, 0.2, 8)
    blades = root.child("Blades").part(rgb("#2A2C2A"))
    for dx, dz in ((1, 0), (0, 1), (-1, 0), (0, -1)):
        beam(blades, (dx * 0.2, 0.12, dz * 0.2), (dx * 5.5, 0.1, dz * 5.5), 0.32, 0.04)
    box(root.child("Tips").part(rgb("#D8C030")), (5.3, 0.1, 0), (0.3, 0.05, 0.33))
    return root


def helicopter_tail_rotor():
    """The tail rotor, 1.6 m across, turning about x: two blades."""
    root = Node("HelicopterTailRotor")
    rod(root.child("Hub").part(STEEL), (-0.08, 0, 0), (0.08, 0, 0), 0.08, 8)
    blades = root.child("Blades").part(rgb("#2A2C2A"))
    beam(blades, (0.05, -0.8, 0), (0.05, 0.8, 0), 0.03, 0.16, up=(0, 0, 1))
    beam(blades, (0.05, 0, -0.8), (0.05, 0, 0.8), 0.03, 0.16)
    return root


def helicopter_door():
    """A sliding cabin door, 1.4 × 1.2 m with its window, sliding back along
    +z from its front edge."""
    return _door("HelicopterDoor", 1.4, 1.2, rgb("#46513D"), GLASS)


def patrol_boat():
    """A river patrol boat, 7 m: a grey hull with a raked bow forward (-z),
    a wheelhouse amidships; the outboard motor and the bow gun are their own
    models."""
    root = Node("PatrolBoat")
    hull = root.child("Hull").part(BOAT_GREY)
    outline = [(0, -3.5), (1.1, -1.6), (1.2, 2.9), (1.0, 3.1), (-1.0, 3.1), (-1.2, 2.9), (-1.1, -1.6)]
    prism(hull, outline, 0.0, 0.95)
    prism(root.child("Boot").part(BOAT_DARK), [(x * 0.96, z * 0.97) for x, z in outline], -0.25, 0.0)
    box(root.child("Deck").part(BOAT_DARK), (0, 0.97, 0.2), (2.1, 0.04, 5.2))
    house = root.child("Wheelhouse")
    box_between(house.part(BOAT_GREY), (-0.8, 0.97, -0.2), (0.8, 2.0, 1.3))
    box_between(house.part(BOAT_DARK), (-0.9, 2.0, -0.35), (0.9, 2.1, 1.45))
    g = house.part(GLASS)
    box(g, (0, 1.65, -0.21), (1.4, 0.45, 0.03))
    rod(root.child("Aerial").part(STEEL), (0.6, 2.1, 1.2), (0.6, 3.6, 1.3), 0.02, 4)
    rails = root.child("Rails").part(STEEL)
    for x in (-1.05, 1.05):
        box(rails, (x, 1.35, 1.8), (0.03, 0.03, 2.2))
    box(root.child("Stripe").part(rgb("#C8A030")), (0, 0.75, -0.2), (2.44, 0.08, 3.0))
    _pivots(root, BOAT_PARTS)
    return root


def boat_motor():
    """The patrol boat's outboard motor, swivelling about its upright
    mount (the origin, on the transom): the cowl, the leg and the
    propeller behind (+z)."""
    root = Node("BoatMotor")
    chamfered_box(root.child("Cowl").part(BOAT_DARK), (0, 0.0, 0.25), (0.45, 0.6, 0.55), 0.1)
    leg = root.child("Leg").part(STEEL)
    box(leg, (0, -0.55, 0.3), (0.14, 1.1, 0.22))
    rod(root.child("Propeller").part(rgb("#8A8470")), (0, -1.0, 0.45), (0, -1.0, 0.6), 0.18, 3)
    return root


def boat_gun():
    """The bow's heavy machine gun on its pintle, turning about its mount
    (the origin): the gun forward (-z), its shield and ammunition box;
    `Muzzle` at the barrel's end."""
    root = Node("BoatGun")
    mount = root.child("Mount").part(STEEL)
    rod(mount, (0, -0.3, 0), (0, 0.2, 0), 0.06, 6)
    box(mount, (0, 0.3, 0), (0.16, 0.18, 0.8))
    rod(mount, (0, 0.3, -0.4), (0, 0.3, -1.3), 0.025, 6)
    box(root.child("Shield").part(BOAT_GREY), (0, 0.35, -0.3), (0.8, 0.5, 0.03))
    box(root.child("Ammo").part(ARMY), (0.15, 0.2, 0.0), (0.14, 0.16, 0.25))
    root.child("Muzzle", (0, 0.3, -1.3))
    return root


VEHICLES = [jeep, jeep_wheel, jeep_door, truck, truck_wheel, truck_door, tank, tank_turret,
            helicopter, helicopter_rotor, helicopter_tail_rotor, helicopter_door, patrol_boat,
            boat_motor, boat_gun]

# Each vehicle's template (content/templates/Vehicles/<name>.json): its
# body's model and, for each pivot, the model of the part put there.
VEHICLE_TEMPLATES = {
    "Jeep": ("Jeep", {**{n: "JeepWheel" for n in JEEP_WHEELS}, **{n: "JeepDoor" for n in JEEP_DOORS}}),
    "Truck": ("Truck", {**{n: "TruckWheel" for n in TRUCK_WHEELS},
                        **{n: "TruckDoor" for n in TRUCK_DOORS}}),
    "Tank": ("Tank", {"Turret": "TankTurret"}),
    "Helicopter": ("Helicopter", {"Rotor": "HelicopterRotor", "TailRotor": "HelicopterTailRotor",
                                  "DoorLeft": "HelicopterDoor", "DoorRight": "HelicopterDoor"}),
    "PatrolBoat": ("PatrolBoat", {"Motor": "BoatMotor", "Gun": "BoatGun"}),
}
