#!/usr/bin/env python3
"""Writes the campaign's level templates, content/templates/LevelPrefabs/<Name>.json,
and the game scene's two level lists, from the CAMPAIGN table below.

Each level: a ground of its theme's colour, a height field with gentle
relief (berms behind the groups and along the sides, flat along the route,
around each group and under each prop), with a few props behind the
groups (never between the player and a group; models of the theme's kit),
the player's route of one waypoint per group plus the last (a cover
template under each but the last, the plain cover there), the navigation
surface, and the enemy groups, one faced from each waypoint: a spawner of
soldiers per group (a second for armoured soldiers), reaching past the
waypoint it is faced from, with walk points and flee points around it. The
pieces a campaign level adds (explosives, a convoy, allies, hostages, a
mounted weapon, chests, soldiers brought by a truck) are the functions the
test levels below use.

Test levels (TEST_LEVELS, not in the campaign) set the scenery that
explodes or falls beside a group: barrels, a multi-explosion group, a mine
scene and a fuel truck, a water tower and a sign. The scene HazardTests is the game scene
playing them in order (sniper --scene HazardTests). Story test levels
(STORY_LEVELS) add a convoy driving toward an end line, allies on the route
and a bonus level with treasure chests; the scene StoryTests plays them.
Mounted test levels (MOUNTED_LEVELS) hand the player the mortar or one of
the anti-tank and anti-air guns instead of the rifle, in the scene
MountedTests.

One hit of the default rifle fells a soldier (an armoured one with a head
shot); every level's soldiers fit the clip of six. The armoured soldier's
template, Targets/ArmouredSoldier, is written here from Targets/Soldier.
Run from the repository root:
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
    "Tutorial": [0.52, 0.58, 0.36, 1],
    "Rescue": [0.50, 0.44, 0.33, 1],
}
PROP = {
    "Desert": [0.62, 0.50, 0.32, 1],
    "Forest": [0.20, 0.30, 0.14, 1],
    "Snow": [0.70, 0.74, 0.80, 1],
    "City": [0.55, 0.55, 0.60, 1],
    "Island": [0.50, 0.38, 0.24, 1],
    "RuinedCity": [0.46, 0.42, 0.38, 1],
    "Tutorial": [0.55, 0.45, 0.30, 1],
    "Rescue": [0.42, 0.38, 0.30, 1],
}
COVERS = ["Covers/LowWall", "Covers/Crate", "Covers/Sandbags", "Covers/Rock", "Covers/Barrels"]
# Themes whose props are models of their kit (content/models/<Theme>/): the
# two props behind each group, each with a mesh collider from its model.
# A theme without a kit would keep boxes of its colour (PROP).
KIT_PROPS = {
    "Desert": ("models/Desert/House.glb", "models/Desert/Bunker.glb"),
    "Forest": ("models/Forest/Cabin.glb", "models/Forest/LogPile.glb"),
    "Snow": ("models/Snow/Station.glb", "models/Snow/SnowBerm.glb"),
    "City": ("models/City/Apartment.glb", "models/City/Car.glb"),
    "Island": ("models/Island/BoatShed.glb", "models/Island/Container.glb"),
    "RuinedCity": ("models/RuinedCity/BrokenWall.glb", "models/RuinedCity/BurntVan.glb"),
    "Tutorial": ("models/Tutorial/RangeHut.glb", "models/Tutorial/Backstop.glb"),
    "Rescue": ("models/Rescue/Hut.glb", "models/Rescue/WatchTower.glb"),
}

# Scenery that explodes or falls beside a group: (template, object name,
# (x, z) from the group's point, y rotation).
BARRELS = (("Hazards/FuelBarrel", "BarrelA", (0.5, -2.5), 0),
           ("Hazards/FuelBarrel", "BarrelB", (4.0, -4.0), 0),
           ("Hazards/LooseCrate", "CrateA", (-4.5, 0.5), 20),
           ("Hazards/LooseCrate", "CrateB", (5.5, 1.0), -15),
           ("Hazards/LooseCrate", "CrateC", (-3.0, -4.5), 40))
FUEL_DEPOT = (("Hazards/FuelDepot", "FuelDepot", (0, -3.0), 0),)
MINE_ROAD = (("Hazards/MineScene", "MineScene", (-9.0, -6.0), 0),
             ("Hazards/FuelTruck", "FuelTruck", (12.0, 6.0), -60))
WATER_TOWER = (("Hazards/WaterTower", "WaterTower", (7.0, 3.0), 0),
               ("Hazards/Sign", "Sign", (-6.0, -3.0), 0))

# The campaign, in play order: 30 designed levels (levelNameList), then 10
# looped ones (loopedLevelNameList), replayed in a cycle once the designed
# ones are done. Every fifth level is a bonus level with treasure chests;
# the first two carry the sniper tutorial (the game scene's TutorialManager).
#
# A row: name, theme, vision, metres between covers, groups, pieces. A group
# is (soldiers, x offset, distance from its cover, armoured among them,
# metres its soldiers flee to either side when alarmed). Pieces:
#   ("hazards", set, group)    scenery that explodes or falls beside a group
#   ("convoy", road dz, end line x, road start x, track)
#                              a truck and a jeep to stop before the end line,
#                              coming down a track from the far side, bringing
#                              the first group
#   ("arrives", groups, s)     a truck for each of those groups, reaching it s
#                              seconds after the start (a later group it
#                              reaches before it opens appears as it opens)
#   ("allies", x offsets)      friendly soldiers running beside the route
#   ("hostages", spots)        hostages in cages behind the first group
#   ("chests", spots)          treasure chests (makes it a bonus level)
#   ("mounted", selection)     a mounted weapon instead of the rifle
# The default rifle fells a soldier with one hit anywhere and an armoured
# one with a head shot (two hits elsewhere); its clip of six holds every
# level's soldiers, chests and convoy vehicles with at least one to spare
# on all but the hardest levels. The difficulty rises: distance, groups,
# soldiers, armour, how far soldiers flee, convoys and mounted guns.
CHESTS = ((7.0, -16.0), (-6.0, -12.0))
CAGES = ((-3.5, 9.0), (4.0, 10.0))
# Cages out at the sides, for a level whose second cover lies so close
# behind the first group that cages there would stand on the route.
SIDE_CAGES = ((-10.0, 5.0), (10.0, 6.0))
MORTAR = ("Default", "Default", "Default", None)
ANTI_AIR = ("AntiAir", "V2", "Default", None)
ANTI_TANK = ("AntiTank", "Default", "V1", None)
ANTI_TANK_OWN = ("AntiTank", "Default", "V3", True)
CONVOY = ("convoy", 14, 30, -85.0, 60)

CAMPAIGN = [
    # 1-10: the range, then one idea at a time, two or three groups near.
    # The tutorial's levels: the first group stands ready for its prompts,
    # the second comes by truck.
    ("RangeBasics", "Tutorial", "Default", 12, [(1, -4, 30, 0, 5), (1, 5, 32, 0, 5)],
     [("arrives", [1], 45)]),
    ("RangeTargets", "Tutorial", "Default", 12, [(1, 4, 32, 0, 5), (2, -5, 34, 0, 5)],
     [("arrives", [1], 45)]),
    ("RangeQualifier", "Tutorial", "Default", 14,
     [(3, 2, 34, 0, 5), (1, -3, 36, 0, 5)], [("hazards", BARRELS, 0), ("arrives", [0], 45)]),
    ("DesertOutpost", "Desert", "Default", 14, [(1, -4, 36, 0, 5), (1, 6, 33, 0, 5), (2, -2, 34, 0, 5)],
     [("arrives", [0], 35)]),
    ("IslandHarbor", "Island", "Default", 14, [(1, -6, 36, 0, 5), (1, 5, 34, 0, 5)],
     [("chests", CHESTS), ("arrives", [0], 45)]),
    ("DesertConvoy", "Desert", "Default", 16, [(1, 5, 33, 0, 5), (1, -6, 35, 0, 5)], [CONVOY]),
    ("ForestCamp", "Forest", "Default", 16, [(1, -5, 33, 0, 5), (1, 4, 35, 0, 5), (2, -2, 36, 0, 5)],
     [("allies", (-4.0, 4.5)), ("arrives", [0], 40)]),
    ("ForestRidge", "Forest", "NightDefaultMode", 18,
     [(1, 6, 34, 0, 5), (1, -4, 36, 0, 5), (2, 3, 36, 0, 5)], [("arrives", [0], 40)]),
    ("RescueCompound", "Rescue", "Default", 18,
     [(2, -3, 34, 0, 5), (1, 5, 36, 0, 5), (1, -4, 36, 0, 5)],
     [("hostages", CAGES), ("allies", (-4.0, 4.5)), ("arrives", [0], 45)]),
    ("CityRooftops", "City", "Default", 18, [(1, -3, 35, 0, 5), (1, 5, 36, 0, 5)], [("chests", CHESTS), ("arrives", [0], 45)]),
    # 11-20: night and thermal sights, four groups, the first armour and guns.
    ("CityNight", "City", "VulcanMGNight", 20,
     [(1, 4, 36, 0, 5), (1, -5, 36, 0, 5), (1, 2, 37, 0, 5), (1, -3, 38, 0, 5)], [("arrives", [0], 40)]),
    ("SnowStation", "Snow", "TrijiconThermal", 20,
     [(1, 0, 36, 0, 5), (1, -7, 37, 0, 5), (1, 6, 38, 0, 5), (1, -2, 39, 0, 5)],
     [("hazards", WATER_TOWER, 2), ("arrives", [0], 40)]),
    ("MortarHill", "Desert", "Default", 14, [(3, 0, 34, 0, 5), (2, 3, 36, 0, 5)], [("mounted", MORTAR), ("arrives", [0], 40)]),
    ("RuinedBlock", "RuinedCity", "TrijiconThermal", 22,
     [(1, -4, 36, 0, 5), (2, 0, 36, 0, 5)], [("hazards", FUEL_DEPOT, 1), ("arrives", [0], 45)]),
    ("IslandCove", "Island", "Default", 22, [(1, 4, 36, 0, 5), (1, -5, 38, 0, 5)],
     [("chests", CHESTS), ("arrives", [0], 45)]),
    ("SnowPass", "Snow", "NightDefaultMode", 22,
     [(1, 3, 37, 0, 5), (1, -5, 39, 1, 5), (1, 2, 40, 0, 5), (1, -4, 40, 0, 5)],
     [("hazards", MINE_ROAD, 2), ("arrives", [0], 40)]),
    ("RescueAtNight", "Rescue", "NightDefaultMode", 24,
     [(1, -4, 37, 0, 5), (1, 5, 39, 1, 5), (2, -2, 40, 0, 5)],
     [("hostages", SIDE_CAGES), ("allies", (-4.0, 4.5)), ("arrives", [0], 40)]),
    ("ForestConvoy", "Forest", "Default", 24, [(1, 4, 38, 0, 5), (1, -5, 40, 1, 5), (1, 3, 40, 0, 5)],
     [CONVOY]),
    ("CityAntiAir", "City", "Default", 14, [(2, 0, 32, 0, 5), (2, -3, 34, 0, 5)], [("mounted", ANTI_AIR), ("arrives", [0], 45)]),
    ("DesertOasis", "Desert", "TrijiconThermal", 26, [(1, -4, 39, 0, 5), (1, 5, 40, 0, 5)],
     [("chests", CHESTS), ("arrives", [0], 45)]),
    # 21-30: farther groups, five covers, more armour, convoys at night.
    ("SnowAntiTank", "Snow", "Default", 14, [(2, 2, 34, 0, 5), (2, -2, 36, 0, 5)],
     [("mounted", ANTI_TANK), ("arrives", [0], 35)]),
    ("IslandRaid", "Island", "TrijiconThermal", 28,
     [(1, -4, 40, 0, 5), (1, 5, 41, 0, 5), (1, -3, 42, 0, 5), (1, 4, 43, 0, 5)],
     [("hazards", BARRELS, 2), ("arrives", [0], 40)]),
    ("RuinsConvoy", "RuinedCity", "VulcanMGNight", 28,
     [(1, 4, 40, 0, 5), (1, -5, 42, 0, 5), (1, 3, 43, 0, 5)], [CONVOY]),
    ("RescueRiver", "Rescue", "TrijiconThermal", 28,
     [(1, -3, 41, 0, 5), (1, 5, 42, 0, 5), (1, -4, 43, 0, 5), (1, 3, 44, 0, 5)],
     [("hostages", CAGES), ("arrives", [0], 40)]),
    ("ForestClearing", "Forest", "TrijiconThermal", 30, [(1, 5, 41, 0, 5), (1, -4, 43, 0, 5)],
     [("chests", CHESTS), ("arrives", [0], 45)]),
    ("CityBlock", "City", "NightDefaultMode", 30,
     [(1, 4, 42, 0, 5), (1, -5, 43, 1, 5), (1, 2, 44, 0, 5), (1, -3, 44, 1, 5)],
     [("hazards", BARRELS, 2), ("arrives", [0], 40)]),
    ("DesertFortress", "Desert", "VulcanMGNight", 30,
     [(1, -4, 43, 0, 5), (1, 5, 44, 1, 5), (1, -3, 44, 0, 5), (1, 4, 45, 1, 5), (1, -2, 46, 0, 5)],
     [("arrives", [0], 35)]),
    ("SnowSummit", "Snow", "TrijiconThermal", 32,
     [(1, 3, 44, 0, 5), (1, -5, 44, 1, 5), (1, 4, 45, 0, 5), (1, -3, 46, 0, 5), (1, 2, 47, 0, 5)], [("arrives", [0], 35)]),
    ("RuinedTowers", "RuinedCity", "Default", 32,
     [(1, -4, 44, 0, 5), (1, 5, 44, 1, 5), (1, -3, 45, 0, 5), (1, 4, 46, 1, 5), (1, -2, 47, 0, 5)],
     [("allies", (-4.0, 4.5)), ("arrives", [0], 35)]),
    ("CityFinale", "City", "VulcanMGNight", 32, [(1, 4, 44, 0, 5), (1, -4, 46, 0, 5), (1, 2, 47, 0, 5)],
     [("chests", CHESTS), ("arrives", [0], 40)]),
    # 31-40, looped: the hardest of each kind, replayed in a cycle.
    ("DesertNightRaid", "Desert", "NightDefaultMode", 34,
     [(1, -5, 44, 0, 5), (1, 6, 45, 1, 5), (1, 0, 46, 0, 5), (1, -4, 47, 1, 5)], [("hazards", BARRELS, 2), ("arrives", [0], 40)]),
    ("ForestThermal", "Forest", "TrijiconThermal", 34,
     [(1, 4, 44, 0, 5), (1, -6, 45, 1, 5), (1, 3, 46, 0, 5), (1, -2, 47, 1, 5), (1, 5, 48, 0, 5)], [("arrives", [0], 35)]),
    ("RuinsAfterDark", "RuinedCity", "VulcanMGNight", 34,
     [(1, -2, 44, 0, 5), (2, 6, 46, 1, 5), (1, -4, 47, 0, 5)], [("hazards", WATER_TOWER, 1), ("arrives", [0], 40)]),
    ("SnowConvoy", "Snow", "NightDefaultMode", 36, [(1, 4, 44, 0, 5), (1, -5, 45, 1, 5), (1, 3, 46, 0, 5)],
     [CONVOY]),
    ("IslandLagoon", "Island", "Default", 36, [(1, -4, 44, 0, 5), (1, 5, 46, 0, 5)], [("chests", CHESTS), ("arrives", [0], 45)]),
    ("RescueDawn", "Rescue", "Default", 38,
     [(1, -3, 44, 0, 5), (1, 5, 45, 1, 5), (1, -4, 46, 0, 5), (1, 3, 47, 1, 5)],
     [("hostages", CAGES), ("allies", (-4.0, 4.5)), ("arrives", [0], 40)]),
    ("CityMortar", "City", "Default", 14, [(3, 0, 36, 0, 5), (3, 3, 33, 0, 5)], [("mounted", MORTAR), ("arrives", [0], 40)]),
    ("IslandFortress", "Island", "VulcanMGNight", 38,
     [(1, -4, 45, 0, 5), (1, 5, 46, 0, 5), (1, -3, 47, 0, 5), (1, 4, 48, 0, 5), (1, -2, 48, 0, 5)],
     [("hazards", WATER_TOWER, 2), ("arrives", [0], 30)]),
    ("RuinedGate", "RuinedCity", "Default", 18,
     [(1, 4, 45, 0, 5), (1, -5, 46, 1, 5), (1, 3, 47, 0, 5), (1, -3, 48, 1, 5), (1, 2, 48, 0, 5)],
     [("mounted", ANTI_TANK_OWN)]),
    ("RangeMaster", "Tutorial", "Default", 40,
     [(1, -4, 45, 0, 5), (1, 5, 46, 0, 5), (1, -3, 47, 0, 5)], [("chests", CHESTS), ("arrives", [0], 40)]),
]
DESIGNED = 30  # the first 30 rows are levelNameList, the rest loopedLevelNameList

# Test levels (not in the campaign): the campaign's fields, then the
# hazards beside the first group.
TEST_LEVELS = [
    ("TestBarrels", "Desert", "Default", False, [3], [(0, 34)], list(BARRELS)),
    ("TestFuelDepot", "Desert", "Default", False, [3], [(0, 36)], list(FUEL_DEPOT)),
    ("TestMineRoad", "Forest", "Default", False, [2], [(2, 34)], list(MINE_ROAD)),
    ("TestWaterTower", "Snow", "Default", False, [2], [(0, 36)], list(WATER_TOWER)),
]
TEST_SCENE = "HazardTests"

# Story test levels (not in the campaign): the campaign's fields, then what
# the story adds: ("convoy", road z from the first group's point, end line x)
# a truck and a jeep driving a road across the field behind the groups
# toward an end line; ("allies", x offsets) friendly soldiers running routes
# beside the player's, stopping at sandbags at each cover; ("bonus", chest
# spots from the first group's point) a bonus level with treasure chests.
STORY_LEVELS = [
    ("TestEscort", "Desert", "Default", False, [2], [(0, 36)], ("convoy", 14, 30)),
    ("TestAllies", "Forest", "Default", False, [1, 1, 1], [(-5, 34), (4, 38), (-2, 42)],
     ("allies", (-4.0, 4.5))),
    ("TestBonus", "Island", "Default", True, [1, 1], [(-4, 34), (5, 38)],
     ("bonus", ((7.0, -16.0), (-6.0, -12.0)))),
]
STORY_SCENE = "StoryTests"
ROAD_START_X = -45.0  # where the convoy's road begins, left of the field

# Mounted-weapon test levels: the campaign's fields with one group, and the
# mounted weapons (Mounted/MountedWeapons) just ahead of the first cover,
# the level's selection (gun type, anti-air version, anti-tank version, and
# whether the level hands the control the version shown where the
# selector keeps the control's own gun, V3).
MOUNTED_LEVELS = [
    ("TestMortar", "Desert", [3], [(0, 32)], ("Default", "Default", "Default", None)),
    ("TestAntiTankV1", "Desert", [2], [(3, 32)], ("AntiTank", "Default", "V1", None)),
    ("TestAntiTankV2", "Forest", [2], [(-3, 32)], ("AntiTank", "Default", "V2", None)),
    ("TestAntiTankV3", "Snow", [2], [(2, 34)], ("AntiTank", "Default", "V3", True)),
    ("TestAntiAirV1", "Desert", [2], [(-2, 30)], ("AntiAir", "V1", "Default", None)),
    ("TestAntiAirV2", "Forest", [2], [(3, 30)], ("AntiAir", "V2", "Default", None)),
    ("TestAntiAirV3", "City", [2], [(0, 32)], ("AntiAir", "V3", "Default", True)),
]
MOUNTED_SCENE = "MountedTests"
MOUNT_AHEAD = 6.0  # metres from the first waypoint to the mount (its view clears the cover)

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


# The ground: x -90..90, z from -50 to 190 or, on a longer route, 60
# metres past its farthest group (in whole cells); heights every GROUND_CELL
# metres.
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


def ground_depth(groups):
    far = max(g[1] for g in groups) + 60 - GROUND_ORIGIN[1]
    return max(GROUND_SIZE[1], GROUND_CELL * math.ceil(far / GROUND_CELL))


def ground_heights(groups, props, seed):
    """Heights row by row (z), column by column (x): rolling ground and a
    berm behind the groups, brought down to level ground along the route,
    around every group and under every prop, so that spawns, walks, covers
    and every line of fire stay as on flat ground."""
    columns = int(GROUND_SIZE[0] / GROUND_CELL) + 1
    rows = int(ground_depth(groups) / GROUND_CELL) + 1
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


# Night levels are lit: a street lamp along the route at each cover in the
# town themes, and beside each group a lamp (towns) or a campfire
# (elsewhere), behind it and off every line of fire, as Props/StreetLamp and
# Props/Campfire draw them.
NIGHT_VISIONS = ("NightDefaultMode", "VulcanMGNight")
STREET_THEMES = ("City", "RuinedCity")


def night_lights(theme, waypoints, points, fire_lines):
    lights = []
    town = theme in STREET_THEMES
    if town:
        for w, wp in enumerate(waypoints[:-1]):
            side = -1 if wp[0] > 0 else 1
            x, z = clear_spot(wp[0] + side * 6.5, wp[2] + 3, points, fire_lines)
            lights.append({"template": "Props/StreetLamp", "name": f"RouteLamp{w}",
                           "position": [x, 0, z], "rotation": [0, 90 * side, 0]})
    for g, (gx, gz) in enumerate(points):
        side = 1 if g % 2 == 0 else -1
        x, z = clear_spot(gx + side * 5, gz + 4, points, fire_lines)
        if town:
            lights.append({"template": "Props/StreetLamp", "name": f"GroupLamp{g}",
                           "position": [x, 0, z], "rotation": [0, -90 * side, 0]})
        else:
            lights.append({"template": "Props/Campfire", "name": f"Campfire{g}",
                           "position": [x, 0, z]})
    return lights


def route_points(groups, step=WAYPOINT_STEP):
    """The route: waypoint i is where group i is faced from; the last one
    closes the route."""
    return [[(-1.5 if i % 2 == 0 else 1.5), 0, 4 + step * i] for i in range(groups + 1)]


def group_points(placements, step=WAYPOINT_STEP):
    waypoints = route_points(len(placements), step)
    return [[waypoints[g][0] + dx, waypoints[g][2] + distance]
            for g, (dx, distance) in enumerate(placements)]


def spawner(name, path, template, count, reach, at, tag=None):
    fields = {"Objectman": [template], "MaxObject": count,
              "spawnPointDivideScale": 30,
              "enemyWalkPoints": [f"{path}/Walk0", f"{path}/Walk1"],
              "enemyFleePoints": [f"{path}/Flee0", f"{path}/Flee1"]}
    if tag:
        fields["PlayerTag"] = tag
    return {"name": name, "position": at, "scale": [reach, 1, 60], "components": [
        {"type": "EnemySpawner", "fields": fields}]}


# Soldiers who arrive: their group's spawners wait for an enemy vehicle
# (tagged "Enemy", ARRIVAL_TAG) to come within their reach, which is just
# more than the distance to the cover the group is faced from.
ARRIVAL_TAG = "Enemy"
ARRIVAL_REACH = 2.0  # metres of reach past the cover


def level(name, theme, vision, bonus, soldiers, placements, hazards=(), step=WAYPOINT_STEP,
          armoured=(), flee=5, arriving=()):
    """A level: `soldiers` per group, each group at (x offset, distance) from
    its waypoint, `step` metres between waypoints; `armoured` of each
    group's soldiers wear armour (a second spawner, with the armoured
    soldier); alarmed soldiers flee `flee` metres to either side. Hazards
    are (template, name, (x, z), turn[, group]) beside that group (the
    first by default)."""
    groups = len(soldiers)
    waypoints = route_points(groups, step)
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
    points = group_points(placements, step)
    fire_lines = [([waypoints[g][0], waypoints[g][2]], points[g]) for g in range(groups)]
    for g, (count, (dx, distance)) in enumerate(zip(soldiers, placements)):
        wp = waypoints[g]
        pos = [wp[0] + dx, 0, wp[2] + distance]
        reach = math.ceil(math.dist([pos[0], pos[2]], [wp[0], wp[2]]) + 20)
        tag = None
        if g in arriving:
            reach = math.ceil(math.dist([pos[0], pos[2]], [wp[0], wp[2]]) + ARRIVAL_REACH)
            tag = ARRIVAL_TAG
        path = f"{name}/Enemies/Group{g}"
        heavy = armoured[g] if g < len(armoured) else 0
        spawners = [spawner("Spawner", path, "Targets/Soldier", count - heavy, reach,
                            [0, 0.5, 0], tag)] if count > heavy else []
        if heavy:
            spawners.append(spawner("ArmouredSpawner", path, "Targets/ArmouredSoldier", heavy,
                                    reach, [0, 0.5, -1.5], tag))
        group_objects.append({
            "name": f"Group{g}", "position": pos,
            "children": spawners + [
                {"name": "Walk0", "position": [-2.5, 0, 0.5]},
                {"name": "Walk1", "position": [2.5, 0, -0.5]},
                {"name": "Flee0", "position": [-flee, 0, 3]},
                {"name": "Flee1", "position": [flee, 0, 3]},
            ],
        })
        # Props behind the group, clear of every group and line of fire.
        a = clear_spot(pos[0] + 8, pos[2] + 14, points, fire_lines)
        b = clear_spot(pos[0] - 8, pos[2] + 16, points, fire_lines)
        if theme in KIT_PROPS:
            first, second = KIT_PROPS[theme]
            children.append(model_prop(f"Prop{g}a", a, first, "Props"))
            children.append(model_prop(f"Prop{g}b", b, second, "Props"))
        else:
            children.append(box(f"Prop{g}a", [a[0], 1.2, a[1]], [3, 2.4, 3], PROP[theme], "Props"))
            children.append(box(f"Prop{g}b", [b[0], 1.0, b[1]], [5, 2, 2], PROP[theme], "Props"))
    for template, object_name, (hx, hz), turn, *at in hazards:
        gx, gz = points[at[0] if at else 0]
        children.append({"template": template, "name": object_name,
                         "position": [gx + hx, 0, gz + hz], "rotation": [0, turn, 0]})
    prop_spots = [[c["position"][0], c["position"][2]] for c in children]
    children.insert(0, ground(theme, points, prop_spots, len(name)))
    # The lights stand on the ground as it lies: they ask for no level spot,
    # so the ground (and every run over it) is the same by night as by day.
    if vision in NIGHT_VISIONS:
        children.extend(night_lights(theme, waypoints, points, fire_lines))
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


def mesh_box(name, position, size, color, rotation=None):
    o = {"name": name, "position": position, "components": [
        {"type": "MeshRenderer", "fields": {"shape": "Box", "size": size,
                                            "materials": [{"color": color}]}}]}
    if rotation:
        o["rotation"] = rotation
    return o


def treasure_chest(name, position, turn):
    """A chest on the target layer that pays when shot, drawn from boxes."""
    wood, band = [0.45, 0.27, 0.12, 1], [0.93, 0.74, 0.2, 1]
    return {"name": name, "layer": "Target", "position": position, "rotation": [0, turn, 0],
            "components": [
                {"type": "BoxCollider", "fields": {"center": [0, 0.45, 0], "size": [1.2, 0.9, 0.8]}},
                {"type": "Hit_Chest", "fields": {"hitSounds": ["ImpactMetal"]}},
                {"type": "Outline", "enabled": False, "fields": {"color": [1, 0.85, 0.2, 1], "width": 2}}],
            "children": [
                mesh_box("Body", [0, 0.3, 0], [1.2, 0.6, 0.8], wood),
                mesh_box("Lid", [0, 0.72, 0], [1.22, 0.26, 0.82], [0.52, 0.32, 0.15, 1]),
                mesh_box("BandLeft", [-0.4, 0.45, 0], [0.1, 0.92, 0.84], band),
                mesh_box("BandRight", [0.4, 0.45, 0], [0.1, 0.92, 0.84], band),
                mesh_box("Lock", [0, 0.6, 0.42], [0.18, 0.22, 0.04], band)]}


def add_convoy(root, name, road_z, line_x, start_x=ROAD_START_X, brings=False, approach=0):
    """A truck and a jeep driving a road across the field at `road_z` from
    `start_x` toward an end line at `line_x`, coming first `approach`
    metres down a track from the far side; when it `brings` soldiers, the
    vehicles carry ARRIVAL_TAG (the first group arrives with them)."""
    children = root["children"]
    track = [[start_x, 0, road_z + approach]] if approach else []
    children.append({"name": "Road", "components": [{"type": "Spline", "fields": {
        "points": track + [[start_x + (20 if approach else 0), 0, road_z], [0, 0, road_z],
                           [line_x + 20, 0, road_z]]}}]})
    children.append(mesh_box("RoadBed", [(start_x + line_x + 20) / 2, 0.02, road_z],
                             [line_x + 20 - start_x, 0.04, 6], [0.35, 0.33, 0.3, 1]))
    # The convoy drives from the level's start at the vehicles' speed
    # (VehicleBehaviour.kDriveSpeed): the jeep leads, the truck follows.
    for vehicle, look, distance in (("Jeep", "Allies/ConvoyJeep", 12), ("Truck", "Allies/ConvoyTruck", 0)):
        children.append({"name": vehicle, "components": [
            {"type": "SplineMover", "fields": {"spline": f"{name}/Road", "speed": 2, "distance": distance}},
            {"type": "VehicleController"}],
            "children": [{"template": look, "name": "Look"}]})
        if brings:
            children[-1]["tag"] = ARRIVAL_TAG
    children.append({"template": "Allies/EndLine", "name": "EndLine",
                     "position": [line_x, 0, road_z], "rotation": [0, 90, 0]})


def polyline_until(points, centre, radius):
    """Metres along the polyline `points` (x, z) until it first comes within
    `radius` of `centre`, in 0.5 m steps (its whole length if never)."""
    travelled = 0.0
    for a, b in zip(points, points[1:]):
        length = math.dist(a, b)
        for k in range(int(length / 0.5) + 1):
            f = min(1.0, k * 0.5 / length)
            if math.dist([a[0] + f * (b[0] - a[0]), a[1] + f * (b[1] - a[1])], centre) < radius:
                return travelled + f * length
        travelled += length
    return travelled


def add_arrival(root, name, g, group, cover, wait, far_z):
    """A truck (tagged ARRIVAL_TAG, no explosive: no target) driving a track
    in from the far side of the field and stopping beside group `g`; it
    brings the group `wait` seconds after the level starts, when it comes
    within the spawners' reach."""
    side = 1 if group[0] >= 0 else -1
    x0 = max(-85.0, min(85.0, group[0] + side * 80))
    track = [[x0, min(group[1] + 90, far_z)], [group[0] + side * 40, group[1] + 35],
             [group[0] + side * 12, group[1] + 6]]
    reach = math.ceil(math.dist(group, cover) + ARRIVAL_REACH)
    speed = round(polyline_until(track, group, reach) / wait, 2)
    road = f"{name}/ArrivalTrack{g}"
    root["children"].append({"name": f"ArrivalTrack{g}", "components": [{"type": "Spline", "fields": {
        "points": [[x, 0, z] for x, z in track]}}]})
    root["children"].append({"name": f"Arrival{g}", "tag": ARRIVAL_TAG, "components": [
        {"type": "SplineMover", "fields": {"spline": road, "speed": speed}},
        {"type": "VehicleController"}],
        "children": [{"template": "Vehicles/Truck", "name": "Look"}]})


def add_allies(root, name, waypoints, offsets):
    """Friendly soldiers running routes beside the player's (`offsets` in x),
    stopping at sandbags at each cover."""
    children = root["children"]
    for a, dx in enumerate(offsets):
        route = f"{name}/AllyRoute{a}"
        points = [[wp[0] + dx, 0, wp[2] + 2] for wp in waypoints]
        children.append({"name": f"AllyRoute{a}", "components": [
            {"type": "WaypointPath", "fields": {"waypoints": [f"{route}/C{i}" for i in range(len(points))]}}],
            "children": [{"name": f"C{i}", "position": p} for i, p in enumerate(points)]})
        for i, p in enumerate(points[:-1]):
            children.append({"name": f"AllyCover{a}_{i}", "position": [p[0], 0, p[2] + 1.1],
                             "components": [{"type": "ModelRenderer", "fields": {
                                 "model": "models/Covers/Sandbags.glb"}}]})
        ally = f"{name}/Ally{a}"
        events = [[{"target": ally, "operation": "Sprint2Cover"}] for _ in points[:-1]]
        events.append([{"target": ally, "operation": "Sprint2Stop"}])
        children.append({"name": f"Ally{a}", "tag": "Ally", "layer": "Ally", "position": points[0],
                         "components": [
                             {"type": "Animator", "fields": {"controller": "Ally"}},
                             {"type": "AnimationController"},
                             {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
                             {"type": "WaypointMover", "fields": {"path": route, "speed": 4,
                                                                  "waypointEvents": events}},
                             {"type": "AllyControl", "fields": {"moveForwardInt": 2}}],
                         "children": [{"template": "Allies/AllyFigure", "name": "Figure"}]})


def add_chests(root, group, spots):
    """A bonus level: treasure chests at `spots` from a group's point."""
    for c, (cx, cz) in enumerate(spots):
        root["children"].append(treasure_chest(f"Chest{c}", [group[0] + cx, 0, group[1] + cz],
                                               180 + 15 * c))
    root["components"][0]["type"] = "BonusLevel"


def add_hostages(root, group, spots):
    """Hostages kneeling in cages at `spots` from a group's point: allies to
    protect, never targets."""
    for h, (hx, hz) in enumerate(spots):
        at = [group[0] + hx, 0, group[1] + hz]
        root["children"].append({"template": "Allies/Hostage", "name": f"Hostage{h}",
                                 "position": at, "rotation": [0, 180, 0]})
        root["children"].append(model_prop(f"Cage{h}", [at[0], at[2]], "models/Rescue/Cage.glb",
                                           "Props"))


def add_mount(root, name, waypoint, selection):
    """The mounted weapons ahead of `waypoint`, facing the field, and the
    selection the level starts with."""
    gun_type, air, tank, own_gun = selection
    fields = {"selector": f"{name}/MountedWeapons", "gunType": gun_type,
              "airVersion": air, "tankVersion": tank}
    if own_gun:
        fields["takeShownGun"] = True
    root["children"].append({"template": "Mounted/MountedWeapons", "name": "MountedWeapons",
                             "position": [waypoint[0], 0, waypoint[2] + MOUNT_AHEAD]})
    root["children"].append({"name": "Weapon", "components": [
        {"type": "SelectMountedGun", "fields": fields}]})


def story_level(name, theme, vision, bonus, soldiers, placements, story):
    """A campaign-style level with what its story adds (STORY_LEVELS)."""
    design = level(name, theme, vision, bonus, soldiers, placements)
    root = design["objects"][0]
    first_group = group_points(placements)[0]
    kind = story[0]
    if kind == "convoy":
        add_convoy(root, name, first_group[1] + story[1], story[2])
    elif kind == "allies":
        add_allies(root, name, route_points(len(soldiers)), story[1])
    elif kind == "bonus":
        add_chests(root, first_group, story[1])
    return design


def mounted_level(name, theme, soldiers, placements, selection):
    """A test level handing the player a mounted weapon: the mount ahead of
    the first waypoint, facing the field, and the selection it starts with."""
    design = level(name, theme, "Default", False, soldiers, placements)
    add_mount(design["objects"][0], name, route_points(len(soldiers))[0], selection)
    return design


def campaign_level(name, theme, vision, step, groups, pieces):
    """A row of CAMPAIGN: the level, then each of its pieces."""
    soldiers = [g[0] for g in groups]
    placements = [(g[1], g[2]) for g in groups]
    hazards = []
    for piece in pieces:
        if piece[0] == "hazards":
            hazards += [(template, f"{object_name}{piece[2]}", spot, turn, piece[2])
                        for template, object_name, spot, turn in piece[1]]
    bonus = any(piece[0] == "chests" for piece in pieces)
    arriving = [g for piece in pieces if piece[0] == "arrives" for g in piece[1]]
    if any(piece[0] == "convoy" for piece in pieces):
        arriving.append(0)  # the first group comes with the convoy
    design = level(name, theme, vision, bonus, soldiers, placements, hazards, step,
                   armoured=[g[3] for g in groups], flee=max(g[4] for g in groups),
                   arriving=arriving)
    root = design["objects"][0]
    first_group = group_points(placements, step)[0]
    waypoints = route_points(len(groups), step)
    for piece in pieces:
        kind = piece[0]
        if kind == "convoy":
            add_convoy(root, name, first_group[1] + piece[1], piece[2], piece[3], brings=True,
                       approach=piece[4])
        elif kind == "allies":
            add_allies(root, name, waypoints, piece[1])
        elif kind == "hostages":
            add_hostages(root, first_group, piece[1])
        elif kind == "chests":
            add_chests(root, first_group, piece[1])
        elif kind == "mounted":
            add_mount(root, name, waypoints[0], piece[1])
        elif kind == "arrives":
            points = group_points(placements, step)
            far_z = GROUND_ORIGIN[1] + ground_depth(points) - 5
            for g in piece[1]:
                add_arrival(root, name, g, points[g], [waypoints[g][0], waypoints[g][2]],
                            piece[2], far_z)
    return design


def armoured_soldier():
    """The armoured soldier: the soldier with twice the health, whose head
    takes a double hit (one head shot of the default rifle fells him, two
    hits elsewhere), in a darker uniform. Written from Targets/Soldier so
    that the two stay one design."""
    folder = os.path.join(ROOT, "content", "templates", "Targets")
    with open(os.path.join(folder, "Soldier.json")) as f:
        text = re.sub(r"^\s*//[^\n]*\n", "", f.read(), flags=re.M)
    design = json.loads(text)
    soldier = design["objects"][0]
    soldier["name"] = "ArmouredSoldier"
    for component in soldier["components"]:
        fields = component.get("fields", {})
        if component["type"] == "DamageManager":
            fields.update({"hp": 140, "hpMax": 140, "GiveScore": 20})
        elif component["type"] == "EnemyAdvanced":
            for key in ("MuzzlePoint", "oneShotMuzzleFX"):
                fields[key] = fields[key].replace("Soldier/", "ArmouredSoldier/", 1)
        elif component["type"] == "CharacterFigure":
            fields.update({"uniformColor": [0.22, 0.24, 0.26, 1], "headgearColor": [0.15, 0.16, 0.17, 1]})
    for child in soldier["children"]:
        for component in child.get("components", []):
            if component["type"] == "Hit_Head":
                component["fields"]["DamageMult"] = 2
    header = ("// Made by tools/levels/make_levels.py from Targets/Soldier.json: the\n"
              "// soldier in armour (twice the health; a head shot of the default rifle\n"
              "// fells him, two hits elsewhere).\n")
    with open(os.path.join(folder, "ArmouredSoldier.json"), "w") as f:
        f.write(header + json.dumps(design, indent=1) + "\n")


def campaign_scene():
    """The game scene's two level lists, from CAMPAIGN."""
    path = os.path.join(ROOT, "content", "scenes", "GameZudEduvov.json")
    with open(path) as f:
        text = f.read()
    def names(rows, indent):
        lines, line = [], []
        for row in rows:
            line.append(json.dumps(row[0]))
            if len(line) == 5:
                lines.append(", ".join(line))
                line = []
        if line:
            lines.append(", ".join(line))
        return "[" + (",\n" + " " * indent).join(lines) + "]"
    text = re.sub(r'"levelNameList": \[[^\]]*\]',
                  lambda m: '"levelNameList": ' + names(CAMPAIGN[:DESIGNED], 30), text)
    text = re.sub(r'"loopedLevelNameList": \[[^\]]*\]',
                  lambda m: '"loopedLevelNameList": ' + names(CAMPAIGN[DESIGNED:], 36), text)
    with open(path, "w") as f:
        f.write(text)


def test_scene(levels=None, scene=TEST_SCENE, about="barrels, a multi-explosion group, a mine\n"
               "// scene, a water tower and a sign"):
    """The game scene with the test levels as its designed list."""
    levels = TEST_LEVELS if levels is None else levels
    with open(os.path.join(ROOT, "content", "scenes", "GameZudEduvov.json")) as f:
        text = f.read()
    names = json.dumps([t[0] for t in levels])
    text = re.sub(r'"levelNameList": \[[^\]]*\]', '"levelNameList": ' + names, text)
    text = re.sub(r'"loopedLevelNameList": \[[^\]]*\]', '"loopedLevelNameList": ' + names, text)
    text = re.sub(r"^\{\n(  //[^\n]*\n)+", "{\n", text)
    # The test levels play without the first levels' tutorial.
    text = re.sub(r'\n *\{"type": "TutorialManager"[^\n]*\}\},', "", text)
    # Nor do they fill loot boxes: each test level is played for itself.
    text = re.sub(r',\n *\{"type": "LootBoxManager"[^\n]*\}\}', "", text)
    header = ("// Made by tools/levels/make_levels.py from GameZudEduvov.json: the game\n"
              "// scene playing the test levels (" + about + ") in order.\n")
    with open(os.path.join(ROOT, "content", "scenes", scene + ".json"), "w") as f:
        f.write(header + text)


def write_level(name, design):
    text = compact_heights(json.dumps(design, indent=1), int(GROUND_SIZE[0] / GROUND_CELL) + 1)
    header = ("// Made by tools/levels/make_levels.py: edit the table there and run it again.\n")
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        f.write(header + text + "\n")


def main():
    armoured_soldier()
    for design in CAMPAIGN:
        write_level(design[0], campaign_level(*design))
    campaign_scene()
    for design in TEST_LEVELS:
        write_level(design[0], level(*design))
    for design in STORY_LEVELS:
        write_level(design[0], story_level(*design))
    for design in MOUNTED_LEVELS:
        write_level(design[0], mounted_level(*design))
    print("designed:", json.dumps([s[0] for s in CAMPAIGN[:DESIGNED]]))
    print("looped:", json.dumps([s[0] for s in CAMPAIGN[DESIGNED:]]))
    test_scene()
    print("tests:", json.dumps([s[0] for s in TEST_LEVELS]), "in scenes/" + TEST_SCENE)
    test_scene(STORY_LEVELS, STORY_SCENE, "a convoy to stop before the end line,\n"
               "// allies on the route, a bonus level with treasure chests")
    print("story tests:", json.dumps([s[0] for s in STORY_LEVELS]), "in scenes/" + STORY_SCENE)
    test_scene(MOUNTED_LEVELS, MOUNTED_SCENE, "handing the player a mounted\n"
               "// weapon: the mortar, the anti-tank and anti-air guns")
    print("mounted:", json.dumps([s[0] for s in MOUNTED_LEVELS]), "in scenes/" + MOUNTED_SCENE)


if __name__ == "__main__":
    main()
