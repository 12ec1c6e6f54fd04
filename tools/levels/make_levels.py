#!/usr/bin/env python3
"""Writes the campaign's level templates, content/templates/LevelPrefabs/<Name>.json.

Each level: a ground of its theme's colour, a height field with gentle
relief (berms behind the groups and along the sides, flat along the route,
around each group and under each prop), with a few props behind the
groups (never between the player and a group; models of the theme's kit
where it has one), the player's route of one
waypoint per group plus the last (a cover template under each but the last,
the plain cover there), the navigation surface, and the enemy groups, one
faced from each waypoint: a spawner of soldiers per group, reaching past the
waypoint it is faced from, with walk points and flee points around it.

Test levels (TEST_LEVELS, not in the campaign) set the scenery that
explodes or falls beside a group: barrels, a multi-explosion group, a mine
scene and a fuel truck, a water tower and a sign. The scene HazardTests is the game scene
playing them in order (sniper --scene HazardTests).

One shot of the default rifle fells a soldier; every level needs at most
four of the clip's six. Run from the repository root:
    python3 tools/levels/make_levels.py
"""

import json
import math
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "content", "templates", "LevelPrefabs")

GROUND = {
    "Desert": [0.76, 0.66, 0.45, 1],
    "Forest": [0.28, 0.42, 0.22, 1],
    "Snow": [0.90, 0.92, 0.95, 1],
    "City": [0.45, 0.45, 0.48, 1],
    "Island": [0.82, 0.76, 0.55, 1],
    "RuinedCity": [0.38, 0.35, 0.33, 1],
}
PROP = {
    "Desert": [0.62, 0.50, 0.32, 1],
    "Forest": [0.20, 0.30, 0.14, 1],
    "Snow": [0.70, 0.74, 0.80, 1],
    "City": [0.55, 0.55, 0.60, 1],
    "Island": [0.50, 0.38, 0.24, 1],
    "RuinedCity": [0.46, 0.42, 0.38, 1],
}
COVERS = ["Covers/LowWall", "Covers/Crate", "Covers/Sandbags", "Covers/Rock"]
# Themes whose props are models of their kit (content/models/<Theme>/): the
# two props behind each group, each with a mesh collider from its model.
# Themes without a kit yet keep boxes of their colour.
KIT_PROPS = {
    "Desert": ("models/Desert/House.glb", "models/Desert/Bunker.glb"),
    "Forest": ("models/Forest/Cabin.glb", "models/Forest/LogPile.glb"),
    "Snow": ("models/Snow/Station.glb", "models/Snow/SnowBerm.glb"),
    "City": ("models/City/Apartment.glb", "models/City/Car.glb"),
}

# name, theme, vision, bonus, soldiers per group, (x offset, distance) per group.
LEVELS = [
    ("DesertOutpost", "Desert", "Default", False, [1, 1], [(-4, 32), (6, 36)]),
    ("DesertConvoy", "Desert", "Default", False, [1, 2], [(5, 34), (-6, 40)]),
    ("ForestCamp", "Forest", "Default", False, [1, 1, 1], [(-5, 34), (4, 38), (-2, 42)]),
    ("ForestRidge", "Forest", "NightDefaultMode", False, [1, 1], [(6, 36), (-4, 40)]),
    ("SnowStation", "Snow", "TrijiconThermal", False, [1, 1, 1], [(0, 38), (-7, 42), (6, 44)]),
    ("CityRooftops", "City", "Default", False, [2, 1], [(-3, 36), (5, 44)]),
    ("CityNight", "City", "VulcanMGNight", False, [1, 1, 1], [(4, 36), (-5, 40), (2, 46)]),
    ("IslandHarbor", "Island", "Default", True, [1, 1], [(-6, 34), (5, 38)]),
    ("RuinedBlock", "RuinedCity", "TrijiconThermal", False, [1, 1, 1], [(-4, 34), (5, 38), (-3, 40)]),
    ("SnowPass", "Snow", "NightDefaultMode", False, [1, 2], [(3, 38), (-5, 46)]),
]
LOOPED = [
    ("DesertNightRaid", "Desert", "NightDefaultMode", False, [1, 1, 1, 1],
     [(-5, 36), (6, 40), (0, 44), (-4, 46)]),
    ("ForestThermal", "Forest", "TrijiconThermal", False, [1, 1], [(4, 38), (-6, 44)]),
    ("RuinsAfterDark", "RuinedCity", "VulcanMGNight", False, [2, 1], [(-2, 38), (6, 46)]),
]

# Test levels: the campaign's fields, then the hazards beside the groups:
# (template, object name, (x, z) from the first group's point, y rotation).
TEST_LEVELS = [
    ("TestBarrels", "Desert", "Default", False, [3], [(0, 34)],
     [("Hazards/FuelBarrel", "BarrelA", (0.5, -2.5), 0),
      ("Hazards/FuelBarrel", "BarrelB", (4.0, -4.0), 0),
      ("Hazards/LooseCrate", "CrateA", (-4.5, 0.5), 20),
      ("Hazards/LooseCrate", "CrateB", (5.5, 1.0), -15),
      ("Hazards/LooseCrate", "CrateC", (-3.0, -4.5), 40)]),
    ("TestFuelDepot", "Desert", "Default", False, [3], [(0, 36)],
     [("Hazards/FuelDepot", "FuelDepot", (0, -3.0), 0)]),
    ("TestMineRoad", "Forest", "Default", False, [2], [(2, 34)],
     [("Hazards/MineScene", "MineScene", (-9.0, -6.0), 0),
      ("Hazards/FuelTruck", "FuelTruck", (12.0, 6.0), -60)]),
    ("TestWaterTower", "Snow", "Default", False, [2], [(0, 36)],
     [("Hazards/WaterTower", "WaterTower", (7.0, 3.0), 0),
      ("Hazards/Sign", "Sign", (-6.0, -3.0), 0)]),
]
TEST_SCENE = "HazardTests"

WAYPOINT_STEP = 9.0  # metres between covers along the route


def box(name, position, size, color, layer):
    return {
        "name": name, "layer": layer, "position": position,
        "components": [
            {"type": "MeshRenderer", "fields": {"shape": "Box", "size": size,
                                                "materials": [{"color": color}]}},
            {"type": "BoxCollider", "fields": {"size": size}},
        ],
    }


# The ground: x -90..90, z -50..190, heights every GROUND_CELL metres.
GROUND_ORIGIN = (-90.0, -50.0)
GROUND_SIZE = (180.0, 240.0)
GROUND_CELL = 5.0
ROUTE_FLAT = 10.0        # half-width of the level strip along the route
GROUP_FLAT = 16.0        # level ground around each group's point
PROP_FLAT = 9.0          # level ground around each prop
FLAT_BLEND = 8.0         # metres over which the relief rises from level ground
BERM_HEIGHT = 1.6


def smoothstep(edge0, edge1, x):
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def ground_heights(groups, props, seed):
    """Heights row by row (z), column by column (x): rolling ground and a
    berm behind the groups, brought down to level ground along the route,
    around every group and under every prop, so that spawns, walks, covers
    and every line of fire stay as on flat ground."""
    columns = int(GROUND_SIZE[0] / GROUND_CELL) + 1
    rows = int(GROUND_SIZE[1] / GROUND_CELL) + 1
    far = max(g[1] for g in groups)
    heights = []
    for r in range(rows):
        for c in range(columns):
            x = GROUND_ORIGIN[0] + c * GROUND_CELL
            z = GROUND_ORIGIN[1] + r * GROUND_CELL
            rolling = 0.6 * (1 + math.sin(0.09 * x + seed) * math.cos(0.07 * z + 0.5 * seed))
            # A berm across the level behind the farthest group, and one at
            # each side of every group.
            berm = BERM_HEIGHT * math.exp(-((z - (far + 26)) / 7.0) ** 2)
            for gx, gz in groups:
                for side in (-1, 1):
                    berm += BERM_HEIGHT * math.exp(-((z - gz - 6) / 8.0) ** 2) * \
                        math.exp(-((x - gx - side * 30) / 8.0) ** 2)
            level = smoothstep(ROUTE_FLAT, ROUTE_FLAT + FLAT_BLEND, abs(x))
            # The strip opens behind the farthest group for the berm there.
            level = max(level, smoothstep(far + 10, far + 10 + FLAT_BLEND, z))
            for gx, gz in groups:
                level = min(level, smoothstep(GROUP_FLAT, GROUP_FLAT + FLAT_BLEND,
                                              math.dist([x, z], [gx, gz])))
            for px, pz in props:
                level = min(level, smoothstep(PROP_FLAT, PROP_FLAT + FLAT_BLEND,
                                              math.dist([x, z], [px, pz])))
            heights.append(round((rolling + berm) * level, 2))
    return columns, rows, heights


def ground(theme, groups, props, seed):
    columns, rows, heights = ground_heights(groups, props, seed)
    grid = {"columns": columns, "rows": rows, "cellSize": GROUND_CELL, "heights": heights}
    return {
        "name": "Ground", "layer": "Ground",
        "position": [GROUND_ORIGIN[0], 0, GROUND_ORIGIN[1]],
        "components": [
            {"type": "MeshRenderer", "fields": {"shape": "HeightField", "heightField": grid,
                                                "materials": [{"color": GROUND[theme]}]}},
            {"type": "MeshCollider", "fields": {"mesh": {"heightField": grid}}},
        ],
    }


def compact_heights(text, columns):
    """One grid row a line in the written file, not one number."""
    def rows(match):
        numbers = re.findall(r"-?[0-9.e+-]+", match.group(2))
        lines = [", ".join(numbers[i:i + columns]) for i in range(0, len(numbers), columns)]
        indent = match.group(1)
        return f'"heights": [\n{indent} ' + f",\n{indent} ".join(lines) + f"\n{indent}]"
    return re.sub(r'"heights": \[\n(\s*)([^\]]*)\]', rows, text)


def model_prop(name, position, model, layer):
    """A prop standing on the ground at `position` (x, z), drawn and solid
    as its model."""
    return {
        "name": name, "layer": layer, "position": [position[0], 0, position[1]],
        "components": [
            {"type": "ModelRenderer", "fields": {"model": model}},
            {"type": "MeshCollider", "fields": {"mesh": {"model": model}}},
        ],
    }


# A prop keeps this far (metres, on the ground) from every group's point, so
# that no soldier spawns on it or walks or flees into it, and this far from
# every line of fire from a waypoint to its group.
PROP_CLEAR_OF_GROUPS = 12.0
PROP_CLEAR_OF_FIRE = 7.0


def distance_to_segment(p, a, b):
    ax, az = b[0] - a[0], b[1] - a[1]
    length2 = ax * ax + az * az
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * ax + (p[1] - a[1]) * az) / length2))
    return math.dist(p, [a[0] + t * ax, a[1] + t * az])


def clear_spot(x, z, groups, lines):
    """The nearest spot to (x, z), moving outward from the route in 2 m
    steps, that keeps clear of every group and line of fire."""
    side = 1 if x >= 0 else -1
    while True:
        spot = [x, z]
        if all(math.dist(spot, g) >= PROP_CLEAR_OF_GROUPS for g in groups) and \
                all(distance_to_segment(spot, a, b) >= PROP_CLEAR_OF_FIRE for a, b in lines):
            return spot
        x += 2 * side


def level(name, theme, vision, bonus, soldiers, placements, hazards=()):
    groups = len(soldiers)
    # The route: waypoint i is where group i is faced from; the last one
    # closes the route.
    waypoints = []
    for i in range(groups + 1):
        x = (-1.5 if i % 2 == 0 else 1.5)
        waypoints.append([x, 0, 4 + WAYPOINT_STEP * i])
    route = {
        "name": "Route",
        "components": [
            {"type": "WaypointPath", "fields": {
                "waypoints": [f"{name}/Route/WP{i}" for i in range(groups + 1)]}},
            {"type": "WPController", "fields": {
                "dummyCoverPrefab": "Covers/PlainCover",
                "CoverPrefabList": COVERS[:max(groups, 2)]}},
        ],
        "children": [{"name": f"WP{i}", "position": p} for i, p in enumerate(waypoints)],
    }
    children = []
    group_objects = []
    group_points = [[waypoints[g][0] + dx, waypoints[g][2] + distance]
                    for g, (dx, distance) in enumerate(placements)]
    fire_lines = [([waypoints[g][0], waypoints[g][2]], group_points[g]) for g in range(groups)]
    for g, (count, (dx, distance)) in enumerate(zip(soldiers, placements)):
        wp = waypoints[g]
        pos = [wp[0] + dx, 0, wp[2] + distance]
        reach = math.ceil(math.dist([pos[0], pos[2]], [wp[0], wp[2]]) + 20)
        path = f"{name}/Enemies/Group{g}"
        group_objects.append({
            "name": f"Group{g}", "position": pos,
            "children": [
                {"name": "Spawner", "position": [0, 0.5, 0], "scale": [reach, 1, 60], "components": [
                    {"type": "EnemySpawner", "fields": {
                        "Objectman": ["Targets/Soldier"], "MaxObject": count,
                        "spawnPointDivideScale": 30,
                        "enemyWalkPoints": [f"{path}/Walk0", f"{path}/Walk1"],
                        "enemyFleePoints": [f"{path}/Flee0", f"{path}/Flee1"]}}]},
                {"name": "Walk0", "position": [-2.5, 0, 0.5]},
                {"name": "Walk1", "position": [2.5, 0, -0.5]},
                {"name": "Flee0", "position": [-5, 0, 3]},
                {"name": "Flee1", "position": [5, 0, 3]},
            ],
        })
        # Props behind the group, clear of every group and line of fire.
        a = clear_spot(pos[0] + 8, pos[2] + 14, group_points, fire_lines)
        b = clear_spot(pos[0] - 8, pos[2] + 16, group_points, fire_lines)
        if theme in KIT_PROPS:
            first, second = KIT_PROPS[theme]
            children.append(model_prop(f"Prop{g}a", a, first, "Props"))
            children.append(model_prop(f"Prop{g}b", b, second, "Props"))
        else:
            children.append(box(f"Prop{g}a", [a[0], 1.2, a[1]], [3, 2.4, 3], PROP[theme], "Props"))
            children.append(box(f"Prop{g}b", [b[0], 1.0, b[1]], [5, 2, 2], PROP[theme], "Props"))
    for template, object_name, (hx, hz), turn in hazards:
        gx, gz = group_points[0]
        children.append({"template": template, "name": object_name,
                         "position": [gx + hx, 0, gz + hz], "rotation": [0, turn, 0]})
    prop_spots = [[c["position"][0], c["position"][2]] for c in children]
    children.insert(0, ground(theme, group_points, prop_spots, len(name)))
    children.append(route)
    children.append({"name": "Navigation", "components": [
        {"type": "NavSurface", "fields": {"settings": {
            "cellSize": 0.5, "layers": ["Default", "Ground", "Cover", "Props"]}}}]})
    children.append({
        "name": "Enemies",
        "components": [{"type": "EnemyController", "fields": {
            "enemyPosList": [f"{name}/Enemies/Group{g}" for g in range(groups)]}}],
        "children": group_objects,
    })
    fields = {"thisLevelType": theme, "levelVision": vision,
              "navMeshSurfaces": f"{name}/Navigation"}
    if bonus:
        fields["isBonus"] = True
    return {"objects": [{
        "name": name,
        "components": [
            {"type": "Level", "fields": fields},
            {"type": "PathController", "fields": {"pathList": [f"{name}/Route"]}},
        ],
        "children": children,
    }]}


def test_scene():
    """The game scene with the test levels as its designed list."""
    with open(os.path.join(ROOT, "content", "scenes", "GameZudEduvov.json")) as f:
        text = f.read()
    names = json.dumps([t[0] for t in TEST_LEVELS])
    text = re.sub(r'"levelNameList": \[[^\]]*\]', '"levelNameList": ' + names, text)
    text = re.sub(r'"loopedLevelNameList": \[[^\]]*\]', '"loopedLevelNameList": ' + names, text)
    text = re.sub(r"^\{\n(  //[^\n]*\n)+", "{\n", text)
    header = ("// Made by tools/levels/make_levels.py from GameZudEduvov.json: the game\n"
              "// scene playing the test levels (barrels, a multi-explosion group, a mine\n"
              "// scene, a water tower and a sign) in order.\n")
    with open(os.path.join(ROOT, "content", "scenes", TEST_SCENE + ".json"), "w") as f:
        f.write(header + text)


def main():
    for design in LEVELS + LOOPED + TEST_LEVELS:
        name = design[0]
        text = compact_heights(json.dumps(level(*design), indent=1),
                               int(GROUND_SIZE[0] / GROUND_CELL) + 1)
        header = ("// Made by tools/levels/make_levels.py: edit the table there and run it again.\n")
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            f.write(header + text + "\n")
    print("designed:", json.dumps([s[0] for s in LEVELS]))
    print("looped:", json.dumps([s[0] for s in LOOPED]))
    test_scene()
    print("tests:", json.dumps([s[0] for s in TEST_LEVELS]), "in scenes/" + TEST_SCENE)


if __name__ == "__main__":
    main()
