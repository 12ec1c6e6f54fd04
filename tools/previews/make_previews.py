#!/usr/bin/env python3
"""Renders the shop's preview pictures: each rifle of the catalogue alone,
side on, and the player figure wearing each armour (holding the first rifle),
shot with the game's own renderer and written as
content/previews/<item id>.png.

The pictures are committed; the build and the tests never run this. It needs
a built game, Xvfb and ImageMagick:

    python3 tools/previews/make_previews.py [build/release/app/sniper]

Each item is shot in a throwaway content folder that links the real one's
contents and adds one scene, "ItemPreview". Each item is shot twice, on black
and on white: where the two agree the item is opaque, and how far they differ
gives each edge pixel's transparency, so the picture lies cleanly on the
shop's stage.
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "models"))
from make_showcases import player_in  # noqa: E402

SIZE = 512  # the pictures' size; each is rendered at twice that, cropped to
            # the item and scaled down, so every item fills its picture


def scene(objects, camera_position, camera_turn, fov, background):
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": camera_position,
              "rotation": camera_turn,
              "components": [{"type": "Camera", "fields": {"fieldOfView": fov, "farClipPlane": 50,
                                                           "clearWithSky": False,
                                                           "backgroundColor": background}}]}
    lights = [{"name": "Key", "rotation": [35, -35, 0],
               "components": [{"type": "Light", "fields": {"type": "Directional", "color": "#FFF1D6",
                                                            "intensity": 1.25, "castShadows": False}}]},
              {"name": "Fill", "rotation": [20, 150, 0],
               "components": [{"type": "Light", "fields": {"type": "Directional", "color": "#B8C8E0",
                                                            "intensity": 0.55, "castShadows": False}}]}]
    return {"objects": [camera] + lights + objects}


def rifle_scene(model):
    rifle = {"name": "Rifle", "rotation": [0, 90, 0],
             "components": [{"type": "ModelRenderer", "fields": {"model": model}}]}
    # Seen a little from above, so the scope and the receiver's top show.
    return lambda background: scene([rifle], [0.16, 0.5, -2.8], [10, 0, 0], 34, background)


def armour_scene(armour):
    figure = {"name": "Player", "rotation": [0, 160, 0],
              "components": [{"type": "CharacterFigure", "fields": armour}]}
    return lambda background: scene([figure], [0.0, 0.95, -3.9], [2, 0, 0], 32, background)


def scenes():
    with open(os.path.join(ROOT, "content", "catalogue", "catalogue.json")) as f:
        catalogue = json.load(f)
    out = {}
    for item in catalogue["items"]:
        if item["kind"] == "WeaponItem":
            out[item["id"]] = rifle_scene(item["model"])
        elif item["kind"] == "ArmorItem":
            fields = player_in(0)
            fields["vestModel"] = item["model"]
            out[item["id"]] = armour_scene(fields)
    return out


def render(game, content, preview, background, shot):
    with open(os.path.join(content, "scenes", "ItemPreview.json"), "w") as f:
        json.dump(preview(background), f)
    size = 2 * SIZE
    subprocess.run(["xvfb-run", "-a", "-s", f"-screen 0 {size + 256}x{size + 256}x24", game,
                    "--content-dir", content, "--data-dir", os.path.join(content, "data"),
                    "--scene", "ItemPreview", "--size", f"{size}x{size}", "--frames", "20",
                    "--no-sound", "--screenshot", shot], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def shoot(game, item_id, preview, content, target):
    on_black = os.path.join(content, "black.png")
    on_white = os.path.join(content, "white.png")
    render(game, content, preview, "#000000", on_black)
    render(game, content, preview, "#FFFFFF", on_white)
    inner = SIZE * 15 // 16
    # alpha = 1 - (white - black); the colour is the shot on black, whose
    # edges are already darkened by their coverage.
    mask = os.path.join(content, "mask.png")
    subprocess.run(["convert", on_white, on_black, "-compose", "difference", "-composite",
                    "-negate", "-colorspace", "gray", mask], check=True)
    subprocess.run(["convert", on_black, mask, "-alpha", "off", "-compose", "CopyOpacity",
                    "-composite", "-compose", "over", "-trim", "+repage", "-resize", f"{inner}x{inner}",
                    "-gravity", "center", "-background", "none", "-extent", f"{SIZE}x{SIZE}",
                    "-strip", "-define", "png:compression-level=9", target], check=True)
    print(f"{item_id}: {os.path.relpath(target, ROOT)} ({os.path.getsize(target)} bytes)")


def main(argv):
    game = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(ROOT, "build", "release", "app", "sniper"))
    previews = os.path.join(ROOT, "content", "previews")
    os.makedirs(previews, exist_ok=True)
    real = os.path.join(ROOT, "content")
    for item_id, preview in scenes().items():
        with tempfile.TemporaryDirectory() as content:
            for name in os.listdir(real):
                if name != "scenes":
                    os.symlink(os.path.join(real, name), os.path.join(content, name))
            os.makedirs(os.path.join(content, "scenes"))
            for name in os.listdir(os.path.join(real, "scenes")):
                os.symlink(os.path.join(real, "scenes", name), os.path.join(content, "scenes", name))
            shoot(game, item_id, preview, content, os.path.join(previews, f"{item_id}.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
