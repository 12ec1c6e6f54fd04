"""A small writer of binary glTF 2.0 (.glb) for models built in code.

Geometry is given in the engine's space (x right, y up, z forward, metres)
as flat-shaded parts, one colour a part; write_glb mirrors x into glTF's
right-handed space and reverses each triangle with it, so the faces stay
front faces (counter-clockwise seen from outside, as glTF has them).
"""

import json
import math
import struct


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def normalized(v):
    n = math.sqrt(dot(v, v))
    return (v[0] / n, v[1] / n, v[2] / n) if n > 0 else (0.0, 1.0, 0.0)


class Part:
    """Triangles of one colour (RGBA 0..1)."""

    def __init__(self, color):
        self.color = color
        self.positions = []
        self.normals = []

    def face(self, points, outward):
        """A convex polygon; `outward` is any vector pointing out of it."""
        n = normalized(cross(sub(points[1], points[0]), sub(points[2], points[0])))
        if dot(n, outward) < 0:
            points = list(reversed(points))
            n = (-n[0], -n[1], -n[2])
        for i in range(1, len(points) - 1):
            for p in (points[0], points[i], points[i + 1]):
                self.positions.append(tuple(float(c) for c in p))
                self.normals.append(n)

    def triangle_count(self):
        return len(self.positions) // 3


class Node:
    def __init__(self, name, translation=(0, 0, 0), rotation_y=0.0):
        self.name = name
        self.translation = translation
        self.rotation_y = rotation_y  # degrees about y
        self.parts = []
        self.children = []

    def part(self, color):
        for p in self.parts:
            if p.color == color:
                return p
        p = Part(color)
        self.parts.append(p)
        return p

    def child(self, name, translation=(0, 0, 0), rotation_y=0.0):
        c = Node(name, translation, rotation_y)
        self.children.append(c)
        return c


def write_glb(path, root):
    """Writes the node tree under `root` (the scene's one root node)."""
    with open(path, "wb") as f:
        f.write(glb_bytes(root))


def glb_bytes(root):
    """The .glb file of the node tree under `root`, as bytes."""
    nodes, meshes, materials, accessors, views = [], [], [], [], []
    binary = bytearray()
    material_of = {}

    def add_view(data, target):
        while len(binary) % 4:
            binary.append(0)
        views.append({"buffer": 0, "byteOffset": len(binary), "byteLength": len(data),
                      "target": target})
        binary.extend(data)
        return len(views) - 1

    def add_vec3(values):
        flat = []
        for v in values:
            flat.extend((-v[0], v[1], v[2]))  # mirror x
        view = add_view(struct.pack("<%df" % len(flat), *flat), 34962)
        lo = [min(v[i] for v in values) for i in range(3)]
        hi = [max(v[i] for v in values) for i in range(3)]
        lo[0], hi[0] = -hi[0], -lo[0]
        accessors.append({"bufferView": view, "componentType": 5126, "count": len(values),
                          "type": "VEC3", "min": lo, "max": hi})
        return len(accessors) - 1

    def material(color):
        key = tuple(round(c, 4) for c in color)
        if key not in material_of:
            materials.append({"name": "#%02X%02X%02X" % tuple(int(c * 255 + 0.5) for c in key[:3]),
                              "pbrMetallicRoughness": {"baseColorFactor": list(key),
                                                       "metallicFactor": 0.0,
                                                       "roughnessFactor": 1.0}})
            material_of[key] = len(materials) - 1
        return material_of[key]

    def add_node(node):
        index = len(nodes)
        entry = {"name": node.name}
        nodes.append(entry)
        if any(node.translation):
            t = node.translation
            entry["translation"] = [-t[0], t[1], t[2]]
        if node.rotation_y:
            # A turn about y in the engine's space is the opposite turn in
            # the mirrored one.
            half = math.radians(node.rotation_y) * 0.5
            entry["rotation"] = [0.0, -math.sin(half), 0.0, math.cos(half)]
        parts = [p for p in node.parts if p.positions]
        if parts:
            primitives = []
            for p in parts:
                # Mirrored, the engine's clockwise triangles face inward:
                # each one's last two corners swap to face out again.
                pos, nor = [], []
                for t in range(0, len(p.positions), 3):
                    for k in (0, 2, 1):
                        pos.append(p.positions[t + k])
                        nor.append(p.normals[t + k])
                primitives.append({"attributes": {"POSITION": add_vec3(pos),
                                                  "NORMAL": add_vec3(nor)},
                                   "material": material(p.color), "mode": 4})
            meshes.append({"name": node.name, "primitives": primitives})
            entry["mesh"] = len(meshes) - 1
        children = [add_node(c) for c in node.children]
        if children:
            entry["children"] = children
        return index

    add_node(root)
    while len(binary) % 4:
        binary.append(0)
    document = {"asset": {"version": "2.0", "generator": "tools/models/make_models.py"},
                "scene": 0, "scenes": [{"nodes": [0]}], "nodes": nodes, "meshes": meshes,
                "materials": materials, "accessors": accessors, "bufferViews": views,
                "buffers": [{"byteLength": len(binary)}]}
    text = json.dumps(document, separators=(",", ":")).encode()
    while len(text) % 4:
        text += b" "
    total = 12 + 8 + len(text) + 8 + len(binary)
    return (struct.pack("<4sII", b"glTF", 2, total) + struct.pack("<I4s", len(text), b"JSON") + text
            + struct.pack("<I4s", len(binary), b"BIN\0") + bytes(binary))


def count_triangles(node):
    return sum(p.triangle_count() for p in node.parts) + sum(count_triangles(c) for c in node.children)
