#!/usr/bin/env python3
"""Writes the theme kits' showcase scenes, content/scenes/ThemeShowcase<Theme>.json:
every model of a kit on its ground, the buildings at the back, the props in
front (the solid ones with mesh colliders from their models), two soldiers
in their gear, a sun and the main camera. `sniper --scene
ThemeShowcase<Theme>` opens one.

    python3 tools/models/make_showcases.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

GEAR = {"helmetModel": "models/Soldier/Helmet.glb", "vestModel": "models/Soldier/Vest.glb",
        "rifleModel": "models/Soldier/Rifle.glb", "headModel": "models/Soldier/Head.glb",
        "torsoModel": "models/Soldier/Torso.glb", "armModel": "models/Soldier/Arm.glb",
        "legModel": "models/Soldier/Leg.glb"}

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
    for name, position, turn in (("Soldier", [-1.2, 0, -6], 160), ("Soldier2", [1.6, 0, -5], 215)):
        objects.append({"name": name, "position": position, "rotation": [0, turn, 0],
                        "components": [{"type": "CharacterFigure", "fields": GEAR}]})
    d = lambda o: json.dumps(o, separators=(", ", ": "))
    lines = ["{",
             f"  // The {theme.lower()} kit: the models of content/models/{theme}/ on their ground,",
             "  // the buildings at the back, the props in front (solid ones with their",
             "  // mesh colliders) and two soldiers in their gear. Made by",
             f"  // tools/models/make_showcases.py; `sniper --scene ThemeShowcase{theme}` opens it.",
             '  "objects": [']
    lines += ["    " + d(o) + "," for o in fixed]
    lines.append('    {"name": "Kit", "children": [')
    lines.append(",\n".join("      " + d(o) for o in objects))
    lines += ["    ]}", "  ]", "}"]
    return "\n".join(lines) + "\n"


def main():
    for theme, (ground, sky, props) in SHOWCASES.items():
        path = os.path.join(ROOT, "content", "scenes", f"ThemeShowcase{theme}.json")
        with open(path, "w") as f:
            f.write(scene(theme, ground, sky, props))
    print(f"make_showcases: wrote {len(SHOWCASES)} scenes under content/scenes/")


if __name__ == "__main__":
    main()
