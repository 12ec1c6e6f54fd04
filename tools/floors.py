#!/usr/bin/env python3
"""Prints the module include graph of engine/ and src/ and the includes that
run against the floors.

A module is a folder that holds sources (engine/physics, src/persistence), or
a group of folders that counts as one (src/ui and its screens); files
directly in engine/ or src/ form the module ".", the tree's top. The floors
below list, from top to bottom, which modules stand on which floor: a file may
include files of its own module and of modules on lower floors, never of a
module on its own floor or a higher one. A door narrows that further: of the
modules of one folder, only the door's module may include the modules the
door is for (in src/, only gameplay/links reaches the screens).
docs/architecture.md tables the same floors and doors; change both together.

  tools/floors.py             graph, floors and violations of both trees
  tools/floors.py engine      one tree only
  tools/floors.py --quiet     violations only (exit status 1 when there are any)
"""

import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Top to bottom. Modules on one floor do not include each other.
FLOORS = {
    "engine": [
        ["."],
        ["packages/bullettime", "packages/targets", "packages/waypoints"],
        ["content"],
        ["navigation", "render", "ui"],
        ["animation", "audio", "haptics", "input", "physics", "platform/sdl", "tween"],
        ["model", "platform", "prefs", "reflect", "render/gl"],
        ["core"],
        ["random", "routines", "time"],
        ["log"],
        ["math"],
    ],
    "src": [
        ["."],
        ["gameplay/allies", "gameplay/level"],
        ["gameplay/mounted", "gameplay/player"],
        ["gameplay/hazards", "gameplay/hits", "gameplay/weapon"],
        ["gameplay/enemies", "gameplay/route"],
        ["gameplay/links", "gameplay/props"],
        ["gameplay/mission", "startup/scene"],
        ["ui"],
        ["ui/framework"],
        ["audio", "startup"],
        ["persistence"],
        ["catalogue", "services/analytics", "services/notifications"],
        ["persistence/stash", "services/ads"],
        ["core"],
    ],
}

# Folders that count as one module: their subfolders include each other
# freely (the screens and the manager that opens them). The first prefix that
# matches wins.
GROUPS = {
    "engine": [],
    "src": ["ui/framework", "ui"],
}

# Doors: (folder, modules, door): a module in `folder` may include one of
# `modules` only when it is the `door` module itself.
DOORS = {
    "engine": [],
    "src": [("gameplay", ["ui", "ui/framework"], "gameplay/links")],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE = (".h", ".hpp", ".cpp", ".inl")


def module_of(tree, folder):
    for group in GROUPS[tree]:
        if folder == group or folder.startswith(group + "/"):
            return group
    return folder


def project_include(tree, inc):
    """The module an include names inside the tree, or None for other files."""
    if tree == "engine":
        if not inc.startswith("engine/"):
            return None
        inc = inc[len("engine/"):]
    elif not os.path.isfile(os.path.join(ROOT, tree, inc)):
        return None
    return module_of(tree, os.path.dirname(inc) or ".")


def scan(tree):
    """(module graph, list of (file, line, from, to)) for one tree."""
    graph = defaultdict(set)
    edges = []
    base = os.path.join(ROOT, tree)
    for folder, _, files in os.walk(base):
        module = module_of(tree, os.path.relpath(folder, base))
        for name in sorted(files):
            if not name.endswith(SOURCE):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = project_include(tree, m.group(1))
                    if target is None or target == module:
                        continue
                    graph[module].add(target)
                    edges.append((os.path.relpath(path, ROOT), number, module, target))
    return graph, edges


def check(tree, quiet):
    floors = FLOORS[tree]
    level = {}
    for index, floor in enumerate(floors):
        for module in floor:
            level[module] = len(floors) - index
    graph, edges = scan(tree)
    problems = []
    modules = set(graph) | {t for targets in graph.values() for t in targets}
    for module in sorted(modules - set(level)):
        problems.append(f"{tree}/{module}: module on no floor (add it to tools/floors.py)")
    for path, number, source, target in edges:
        if source in level and target in level and level[target] >= level[source]:
            where = "its own floor" if level[target] == level[source] else "a higher floor"
            problems.append(f"{path}:{number}: {source} includes {target}, on {where}")
        for folder, modules, door in DOORS[tree]:
            inside = source == folder or source.startswith(folder + "/")
            if inside and target in modules and source != door:
                problems.append(f"{path}:{number}: {source} includes {target}; only {door} may")
    if not quiet:
        print(f"== {tree}/ floors, top to bottom (each includes only floors below it)")
        for index, floor in enumerate(floors):
            print(f"  {len(floors) - index:2d}  {'  '.join(floor)}")
        for folder, modules, door in DOORS[tree]:
            print(f"  door: in {folder}/ only {door} includes {' '.join(modules)}")
        print(f"== {tree}/ module graph (module: modules it includes)")
        for module in sorted(graph):
            print(f"  {module}: {' '.join(sorted(graph[module]))}")
        print(f"== {tree}/ violations: {len(problems)}")
    for problem in problems:
        print(f"  {problem}")
    return not problems


def main(argv):
    quiet = "--quiet" in argv
    trees = [a for a in argv if not a.startswith("--")] or list(FLOORS)
    unknown = [t for t in trees if t not in FLOORS]
    if unknown:
        print(f"unknown tree: {' '.join(unknown)} (engine or src)", file=sys.stderr)
        return 2
    ok = all([check(tree, quiet) for tree in trees])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
