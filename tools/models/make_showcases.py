#!/usr/bin/env python3
"""Writes the theme kits' showcase scenes, content/scenes/ThemeShowcase<Theme>.json:
every model of a kit on its ground, the buildings at the back, the props in
front (the solid ones with mesh colliders from their models), soldiers in
the theme's uniform, the newer themes' vehicles and figures, a sun and the
main camera. `sniper --scene ThemeShowcase<Theme>` opens one. It also writes
the vehicles' templates, content/templates/Vehicles/<Vehicle>.json: the body's
model with an object at each of its part nodes, each drawing that part's
model, so code moves a part by moving the object of its name.

    python3 tools/models/make_showcases.py            writes them
    python3 tools/models/make_showcases.py --check    fails when a committed file differs
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from vehicles import VEHICLE_TEMPLATES  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

GEAR = {"helmetModel": "models/Soldier/Helmet.glb", "vestModel": "models/Soldier/Vest.glb",
        "rifleModel": "models/Soldier/Rifle.glb", "headModel": "models/Soldier/Head.glb",
        "torsoModel": "models/Soldier/Torso.glb", "armModel": "models/Soldier/Arm.glb",
        "legModel": "models/Soldier/Leg.glb"}

# A figure's parts in models/People/: the enemy of a theme, the officer, the
# ally and the hostage (no rifle).
def people_gear(theme):
    return {"helmetModel": f"models/People/{theme}Helmet.glb", "vestModel": "models/Soldier/Vest.glb",
            "rifleModel": "models/Soldier/Rifle.glb", "headModel": "models/Soldier/Head.glb",
            "torsoModel": f"models/People/{theme}Torso.glb", "armModel": f"models/People/{theme}Arm.glb",
            "legModel": f"models/People/{theme}Leg.glb"}


OFFICER = {"helmetModel": "models/People/OfficerCap.glb", "rifleModel": "models/Soldier/Rifle.glb",
           "headModel": "models/Soldier/Head.glb", "torsoModel": "models/People/OfficerTorso.glb",
           "armModel": "models/People/OfficerArm.glb", "legModel": "models/People/OfficerLeg.glb"}
ALLY = {"helmetModel": "models/People/AllyHelmet.glb", "vestModel": "models/Soldier/Vest.glb",
        "rifleModel": "models/Soldier/Rifle.glb", "headModel": "models/Soldier/Head.glb",
        "torsoModel": "models/People/AllyTorso.glb", "armModel": "models/People/AllyArm.glb",
        "legModel": "models/People/AllyLeg.glb"}
HOSTAGE = {"withRifle": False, "headModel": "models/People/HostageHead.glb",
           "torsoModel": "models/People/HostageTorso.glb", "armModel": "models/People/HostageArm.glb",
           "legModel": "models/People/HostageLeg.glb"}


def player_in(armour):
    return {"rifleModel": f"models/Rifles/Rifle{armour}.glb", "headModel": "models/Soldier/Head.glb",
            "vestModel": f"models/Player/Armour{armour}.glb", "torsoModel": "models/Player/Torso.glb",
            "armModel": "models/Player/Arm.glb", "legModel": "models/Player/Leg.glb"}


# The figures standing in each showcase: (name, fields, [x, y, z], turn). The
# older themes show a soldier in the standard gear beside one in the theme's
# uniform.
FIGURES = {theme: [("Soldier", GEAR, [-1.2, 0, -6], 160),
                   ("Soldier2", people_gear(theme), [1.6, 0, -5], 215)]
           for theme in ("Desert", "Forest", "Snow", "City")}
FIGURES["Island"] = [("Soldier", people_gear("Island"), [-1.2, 0, -6], 160),
                     ("Soldier2", people_gear("Island"), [1.6, 0, -5], 215),
                     ("Officer", OFFICER, [0.2, 0, -4.2], 180)]
FIGURES["RuinedCity"] = [("Soldier", people_gear("RuinedCity"), [-1.2, 0, -6], 160),
                         ("Soldier2", people_gear("RuinedCity"), [1.6, 0, -5], 215),
                         ("Ally", ALLY, [-3.2, 0, -7.5], 200)]
FIGURES["Rescue"] = [("Soldier", people_gear("Rescue"), [2.6, 0, -5], 215),
                     ("Officer", OFFICER, [4.0, 0, -4.0], 200),
                     ("Ally", ALLY, [-2.6, 0, -7], 160), ("Ally2", ALLY, [-1.4, 0, -6.4], 170),
                     ("Hostage", HOSTAGE, [-0.4, 0, 2.2], 180)]
FIGURES["Tutorial"] = ([(f"Player{i}", player_in(i), [-3.2 + i * 1.5, 0, -6.2], 180) for i in range(5)]
                       + [("Soldier", people_gear("Tutorial"), [6.5, 0, -3.0], 210)])

# The vehicles parked in the newer showcases: (name, vehicle, [x, y, z], turn).
VEHICLES_SHOWN = {
    "Island": [("PatrolBoat", "PatrolBoat", [9.5, 0.25, 6.5], 30),
               ("Helicopter", "Helicopter", [-7, 0, 3], 60)],
    "RuinedCity": [("Tank", "Tank", [6.5, 0, 4.5], -30), ("Jeep", "Jeep", [-5.5, 0, 3.5], 70)],
    "Rescue": [("Truck", "Truck", [-8.5, 0, 4], 80), ("Jeep", "Jeep", [6.5, 0, 3.5], -60)],
    "Tutorial": [("Jeep", "Jeep", [-9.5, 0, 2], 60), ("Truck", "Truck", [-15, 0, 13], 30)],
}

# theme: (ground colour, sky colour, [(object name, model, [x, y, z], turn, solid)])
SHOWCASES = {
    "Desert": ("#CDB283", "#C9D8E6", [
        ("House", "House", [-9, 0, 13], 0, True),
        ("Bunker", "Bunker", [0, 0, 13], 0, True),
        ("WatchTower", "WatchTower", [8, 0, 14], 0, True),
        ("Tent", "Tent", [-16, 0, 6], 20, False),
        ("MarketStall", "MarketStall", [-3.5, 0, 4.5], 0, False),
        ("FuelTank", "FuelTank", [3, 0, 5.5], 0, True),
        ("Palm", "Palm", [9.5, 0, 5], 0, False),
        ("Palm2", "Palm", [-14, 0, 13], 140, False),
        ("Wall", "Wall", [-9, 0, -1], 0, True),
        ("Wall2", "Wall", [-13.1, 0, 0.2], 35, True),
        ("Fence", "Fence", [-4, 0, -1], 0, False),
        ("Sandbags", "Sandbags", [0.5, 0, -1.5], 0, True),
        ("Crate", "Crate", [3, 0, -1], 10, True),
        ("Crate2", "Crate", [3.9, 0, -0.2], -15, True),
        ("Crate3", "Crate", [3.4, 1, -0.6], 30, True),
        ("Barrel", "Barrel", [5.3, 0, -1.2], 0, True),
        ("Barrel2", "Barrel", [5.9, 0, -0.5], 0, True),
        ("Rocks", "Rocks", [8.5, 0, -0.5], 0, True),
    ]),
    "Forest": ("#4F6E35", "#B9CBD6", [
        ("Cabin", "Cabin", [-8, 0, 13], 0, True),
        ("WatchTower", "WatchTower", [8, 0, 14], 0, True),
        ("Pine", "Pine", [-15, 0, 16], 0, False),
        ("Pine2", "Pine", [1, 0, 18], 40, False),
        ("Pine3", "Pine", [14, 0, 9], 70, False),
        ("Oak", "Oak", [-1, 0, 10], 0, False),
        ("Tent", "Tent", [-14, 0, 5], 20, False),
        ("FuelTank", "FuelTank", [4, 0, 5.5], 0, True),
        ("LogPile", "LogPile", [-4, 0, 5], 90, True),
        ("Bush", "Bush", [10, 0, 4], 0, False),
        ("StoneWall", "StoneWall", [-9, 0, -1], 0, True),
        ("Fence", "Fence", [-4, 0, -1], 0, False),
        ("Stump", "Stump", [-0.5, 0, -1], 0, True),
        ("Crate", "Crate", [2.5, 0, -1], 10, True),
        ("Crate2", "Crate", [3.4, 0, -0.2], -15, True),
        ("Barrel", "Barrel", [5.3, 0, -1.2], 0, True),
        ("Rocks", "Rocks", [8.5, 0, -0.5], 0, True),
    ]),
    "Snow": ("#E4E9EE", "#B7C6D4", [
        ("Station", "Station", [-7, 0, 13], 0, True),
        ("Radar", "Radar", [1.5, 0, 15], 160, True),
        ("AntennaMast", "AntennaMast", [5, 0, 18], 0, True),
        ("WatchTower", "WatchTower", [10, 0, 13], 0, True),
        ("SnowFir", "SnowFir", [-15, 0, 15], 0, False),
        ("SnowFir2", "SnowFir", [14, 0, 6], 50, False),
        ("Tent", "Tent", [-13, 0, 5], 20, False),
        ("FuelTank", "FuelTank", [4, 0, 5.5], 0, True),
        ("Sled", "Sled", [-3.5, 0, 5], 70, True),
        ("SnowBerm", "SnowBerm", [-9, 0, -1], 0, True),
        ("Fence", "Fence", [-4, 0, -1], 0, False),
        ("Crate", "Crate", [2.5, 0, -1], 10, True),
        ("Crate2", "Crate", [3.4, 0, -0.2], -15, True),
        ("Barrel", "Barrel", [5.3, 0, -1.2], 0, True),
        ("Barrel2", "Barrel", [5.9, 0, -0.5], 0, True),
        ("Rocks", "Rocks", [8.5, 0, -0.5], 0, True),
    ]),
    "City": ("#55575B", "#B4C0CC", [
        ("Apartment", "Apartment", [-9, 0, 15], 0, True),
        ("Warehouse", "Warehouse", [7, 0, 16], 0, True),
        ("StreetLamp", "StreetLamp", [-3, 0, 6], 180, False),
        ("StreetLamp2", "StreetLamp", [6, 0, 6], 180, False),
        ("Car", "Car", [-6, 0, 6], 90, True),
        ("CarWhite", "CarWhite", [2, 0, 7], 80, True),
        ("Kiosk", "Kiosk", [11, 0, 5], 0, True),
        ("Dumpster", "Dumpster", [-13, 0, 5], 10, True),
        ("BrickWall", "BrickWall", [-9, 0, -1], 0, True),
        ("Fence", "Fence", [-4, 0, -1], 0, False),
        ("Barrier", "Barrier", [0.5, 0, -1.5], 0, True),
        ("Crate", "Crate", [3, 0, -1], 10, True),
        ("Barrel", "Barrel", [5.3, 0, -1.2], 0, True),
        ("Cone", "Cone", [7, 0, -1.5], 0, False),
        ("Cone2", "Cone", [7.8, 0, -1.1], 0, False),
    ]),
    "Island": ("#D2C09A", "#BFD6E6", [
        ("Water", "Water", [14, 0, 20], 0, False),
        ("Pier", "Pier", [6, 0, 10], 0, True),
        ("Crane", "Crane", [-1, 0, 17], 90, True),
        ("FishingBoat", "FishingBoat", [11, 0, 13], 10, True),
        ("RowingBoat", "RowingBoat", [3, 0.05, 15.5], -20, False),
        ("BoatShed", "BoatShed", [-12, 0, 14], 0, True),
        ("HarbourLight", "HarbourLight", [17, 0, 9], 0, True),
        ("Container", "Container", [-6.5, 0, 6], 90, True),
        ("ContainerBlue", "ContainerBlue", [-6.5, 2.6, 6.2], 92, True),
        ("Palm", "Palm", [-16, 0, 5], 0, False),
        ("Palm2", "Palm", [13, 0, 2], 130, False),
        ("NetRack", "NetRack", [-1.5, 0, 5], 0, False),
        ("Buoy", "Buoy", [15, 0, 16], 0, False),
        ("Bollard", "Bollard", [2.5, 0, 2], 0, True),
        ("Sandbags", "Sandbags", [0.5, 0, -1.5], 0, True),
        ("Crate", "Crate", [-3.5, 0, -1], 10, True),
        ("Crate2", "Crate", [-4.4, 0, -0.2], -15, True),
        ("Barrel", "Barrel", [4.3, 0, -1.2], 0, True),
        ("Barrel2", "Barrel", [4.9, 0, -0.5], 0, True),
        ("Rocks", "Rocks", [8.5, 0, -0.5], 0, True),
    ]),
    "RuinedCity": ("#6A665E", "#AEB4B6", [
        ("RuinedBuilding", "RuinedBuilding", [-8, 0, 15], 0, True),
        ("BrokenCorner", "BrokenCorner", [3, 0, 16], 20, True),
        ("BrokenWall", "BrokenWall", [9, 0, 12], -10, True),
        ("BrokenWallPlaster", "BrokenWallPlaster", [13.5, 0, 14], 30, True),
        ("Rubble", "Rubble", [0, 0, 11], 0, True),
        ("BrickHeap", "BrickHeap", [-2, 0, 6], 40, True),
        ("BurntCar", "BurntCar", [-11, 0, 5], 75, True),
        ("BurntCarGrey", "BurntCarGrey", [1.5, 0, 7], 100, True),
        ("BurntVan", "BurntVan", [12, 0, 6], 20, True),
        ("BrokenColumn", "BrokenColumn", [-14.5, 0, 10], 0, True),
        ("Girders", "Girders", [5, 0, 10.5], 15, True),
        ("BentLamp", "BentLamp", [-4, 0, 9], 0, False),
        ("TankTrap", "TankTrap", [-8.5, 0, -0.5], 0, True),
        ("TankTrap2", "TankTrap", [-6.8, 0, 0.3], 40, True),
        ("Barrier", "Barrier", [0.5, 0, -1.5], 0, True),
        ("Sandbags", "Sandbags", [-3.5, 0, -1.2], 0, True),
        ("Barrel", "Barrel", [4.3, 0, -1.2], 0, True),
        ("Barrel2", "Barrel", [4.9, 0, -0.5], 0, True),
    ]),
    "Rescue": ("#7E7A58", "#C4CFD6", [
        ("Barracks", "Barracks", [-9, 0, 15], 0, True),
        ("Hut", "Hut", [2, 0, 14], 0, True),
        ("Hut2", "Hut", [8.5, 0, 16], -15, True),
        ("WatchTower", "WatchTower", [14, 0, 11], 0, True),
        ("Gate", "Gate", [-0.5, 0, 8], 0, True),
        ("WireFence", "WireFence", [-5.25, 0, 8], 0, False),
        ("WireFence2", "WireFence", [-9.25, 0, 8], 0, False),
        ("WireFence3", "WireFence", [4.25, 0, 8], 0, False),
        ("WireFence4", "WireFence", [8.25, 0, 8], 0, False),
        ("Cage", "Cage", [-0.4, 0, 2.2], 0, True),
        ("Floodlight", "Floodlight", [-12, 0, 9], 0, True),
        ("Generator", "Generator", [-14, 0, 5], 20, True),
        ("Tent", "Tent", [13, 0, 3], 10, False),
        ("Trough", "Trough", [4, 0, 3.5], 0, True),
        ("WireFenceLow", "WireFenceLow", [-5.5, 0, -1.2], 0, False),
        ("Sandbags", "Sandbags", [0.5, 0, -1.5], 0, True),
        ("Crate", "Crate", [3, 0, -1], 10, True),
        ("Barrel", "Barrel", [5.3, 0, -1.2], 0, True),
        ("Rocks", "Rocks", [9.5, 0, -0.5], 0, True),
    ]),
    "Tutorial": ("#7C8A4E", "#C2D2DE", [
        ("Backstop", "Backstop", [0, 0, 17], 0, True),
        ("Target", "Target", [-3.5, 0, 14.5], 0, True),
        ("Target2", "Target", [-0.5, 0, 14.5], 0, True),
        ("SilhouetteTarget", "SilhouetteTarget", [2.5, 0, 14.5], 0, True),
        ("SteelTarget", "SteelTarget", [5.5, 0, 14], 0, True),
        ("Distance100", "Distance100", [7, 0, 9], 0, False),
        ("Distance300", "Distance300", [8, 0, 15], 0, False),
        ("RangeFlag", "RangeFlag", [-9, 0, 14], 0, False),
        ("RangeHut", "RangeHut", [11, 0, 4], 0, True),
        ("FiringPoint", "FiringPoint", [-1, 0, 3.5], 0, True),
        ("ShootingBench", "ShootingBench", [-3, 0, 2.7], 0, True),
        ("ShootingBench2", "ShootingBench", [1, 0, 2.7], 0, True),
        ("Tyres", "Tyres", [-12, 0, 7], 0, True),
        ("SandbagWall", "SandbagWall", [-4, 0, -1.2], 0, True),
        ("Sandbags", "Sandbags", [0.5, 0, -1.5], 0, True),
        ("Crate", "Crate", [3, 0, -1], 10, True),
        ("Barrel", "Barrel", [5.3, 0, -1.2], 0, True),
        ("WatchTower", "WatchTower", [15, 0, 14], 0, True),
    ]),
}


def placed(theme, name, model, position, turn, solid):
    path = f"models/{theme}/{model}.glb"
    components = [{"type": "ModelRenderer", "fields": {"model": path}}]
    if solid:
        components.append({"type": "MeshCollider", "fields": {"mesh": {"model": path}}})
    o = {"name": name, "position": position}
    if turn:
        o["rotation"] = [0, turn, 0]
    o["components"] = components
    return o


def vehicle(name, body, parts, position=None, turn=0):
    """A vehicle object: its body's model, and under it an object at each
    part node drawing that part's model."""
    o = {"name": name}
    if position is not None:
        o["position"] = position
    if turn:
        o["rotation"] = [0, turn, 0]
    o["components"] = [{"type": "ModelRenderer", "fields": {"model": {
        "path": f"models/Vehicles/{body}.glb", "nodes": list(parts)}}}]
    o["children"] = [{"name": node, "components": [{"type": "ModelRenderer", "fields": {
        "model": f"models/Vehicles/{model}.glb"}}]} for node, model in parts.items()]
    return o


def vehicle_template(name):
    body, parts = VEHICLE_TEMPLATES[name]
    text = json.dumps({"objects": [vehicle(name, body, parts)]}, indent=2)
    head = ("{\n"
            f"  // The {name.lower()}: its body, and an object at each moving part's node\n"
            "  // drawing that part (turn or move the object of that name). Made by\n"
            "  // tools/models/make_showcases.py.\n")
    return head + text[2:] + "\n"


def scene(theme, ground, sky, props):
    fixed = [
        {"name": "Main Camera", "tag": "MainCamera", "position": [-1, 5.5, -14], "rotation": [14, 0, 0],
         "components": [{"type": "Camera", "fields": {"fieldOfView": 55, "farClipPlane": 500,
                                                       "clearWithSky": False, "backgroundColor": sky}},
                        {"type": "AudioListener"}]},
        {"name": "Sun", "rotation": [45, -35, 0],
         "components": [{"type": "Light", "fields": {"type": "Directional", "color": "#FFF1D6",
                                                      "intensity": 1.15, "castShadows": True}}]},
        {"name": "Ground", "components": [
            {"type": "MeshRenderer", "fields": {"shape": "Plane", "size": [120, 1, 120],
                                                "materials": [{"name": "Ground", "color": ground}],
                                                "castShadows": False}},
            {"type": "BoxCollider", "fields": {"center": [0, -0.5, 0], "size": [120, 1, 120]}}]},
    ]
    objects = [placed(theme, *p) for p in props]
    for name, kind, position, turn in VEHICLES_SHOWN.get(theme, []):
        objects.append({"template": f"Vehicles/{kind}", "name": name, "position": position,
                        "rotation": [0, turn, 0]})
    for name, fields, position, turn in FIGURES[theme]:
        components = [{"type": "CharacterFigure", "fields": fields}]
        if fields is HOSTAGE:
            # Kneeling in the cage: the hostage's still pose.
            components.insert(0, {"type": "Animator", "fields": {"controller": "Hostage"}})
        objects.append({"name": name, "position": position, "rotation": [0, turn, 0],
                        "components": components})
    people = "two soldiers" if len(FIGURES[theme]) == 2 else "its people"
    d = lambda o: json.dumps(o, separators=(", ", ": "))
    lines = ["{",
             f"  // The {theme.lower()} kit: the models of content/models/{theme}/ on their ground,",
             "  // the buildings at the back, the props in front (solid ones with their",
             f"  // mesh colliders) and {people} in their gear. Made by",
             f"  // tools/models/make_showcases.py; `sniper --scene ThemeShowcase{theme}` opens it.",
             '  "objects": [']
    lines += ["    " + d(o) + "," for o in fixed]
    lines.append('    {"name": "Kit", "children": [')
    lines.append(",\n".join("      " + d(o) for o in objects))
    lines += ["    ]}", "  ]", "}"]
    return "\n".join(lines) + "\n"


def armoury():
    """The shop's goods up close: the eight rifles on a rack, muzzles to the
    right, and the player in each armour on either side of it."""
    d = lambda o: json.dumps(o, separators=(", ", ": "))
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.9, -4.4], "rotation": [8, 0, 0],
         "components": [{"type": "Camera", "fields": {"fieldOfView": 55, "farClipPlane": 200,
                                                       "clearWithSky": False,
                                                       "backgroundColor": "#B9C4CC"}}]},
        {"name": "Sun", "rotation": [40, -30, 0],
         "components": [{"type": "Light", "fields": {"type": "Directional", "color": "#FFF1D6",
                                                      "intensity": 1.15, "castShadows": True}}]},
        {"name": "Ground", "components": [
            {"type": "MeshRenderer", "fields": {"shape": "Plane", "size": [60, 1, 60],
                                                "materials": [{"name": "Ground", "color": "#6E6A5E"}],
                                                "castShadows": False}}]},
    ]
    for i in range(8):
        column, row = i // 4, i % 4
        model = {"type": "ModelRenderer", "fields": {"model": f"models/Rifles/Rifle{i}.glb"}}
        objects.append({"name": f"Rifle{i}", "position": [-1.05 + column * 1.5, 2.35 - row * 0.42, 0],
                        "rotation": [0, 90, 0], "components": [model]})
    for i in range(6):
        x = [-5.5, -4.5, -3.5, 2.6, 3.8, 5.0][i]
        objects.append({"name": f"Player{i}", "position": [x, 0, 3.0], "rotation": [0, 180, 0],
                        "components": [{"type": "CharacterFigure", "fields": player_in(i)}]})
    lines = ["{",
             "  // The rifles (models/Rifles/Rifle0 to Rifle7, the left column first) and",
             "  // the player in each armour (models/Player/Armour0 to Armour5, left to",
             "  // right, three left of the rack and three right of it). Made by",
             "  // tools/models/make_showcases.py; `sniper --scene",
             "  // ArmouryShowcase` opens it.",
             '  "objects": [']
    lines.append(",\n".join("    " + d(o) for o in objects))
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"


def files():
    """Every file this writes: its path under the repository's root, its text."""
    out = {os.path.join("content", "scenes", f"ThemeShowcase{theme}.json"): scene(theme, *showcase)
           for theme, showcase in SHOWCASES.items()}
    out[os.path.join("content", "scenes", "ArmouryShowcase.json")] = armoury()
    for name in VEHICLE_TEMPLATES:
        out[os.path.join("content", "templates", "Vehicles", f"{name}.json")] = vehicle_template(name)
    return out


def main(argv):
    written = files()
    if "--check" in argv:
        stale = []
        for path, text in written.items():
            try:
                with open(os.path.join(ROOT, path)) as f:
                    if f.read() == text:
                        continue
            except OSError:
                pass
            stale.append(path)
            print(f"make_showcases: {path} differs from what the code makes")
        if stale:
            print("make_showcases: run python3 tools/models/make_showcases.py and commit the result")
        return 1 if stale else 0
    for path, text in written.items():
        os.makedirs(os.path.dirname(os.path.join(ROOT, path)), exist_ok=True)
        with open(os.path.join(ROOT, path), "w") as f:
            f.write(text)
    print(f"make_showcases: wrote {len(written)} files under content/scenes/ and "
          "content/templates/Vehicles/")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
