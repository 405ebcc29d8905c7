#!/usr/bin/env python3
"""Makes the welcome notice's skeletal production (prefabs/NoticeWelcome/).

  parts.svg          the sheet of its parts (stars, sparkles, a heart), rasterized to
                     parts.png by the content build
  atlas.spriteatlas  the sprites of the sheet (rectangles in pixels, lower-left origin)
  skeleton.json      a root bone with one bone per part and the "start" animation the notice
                     plays once on track 0: the parts pop in one after another around the
                     ribbon, turn and twinkle, and the production ends at 2.5 s

The notice template (NoticeWelcome.json) draws it with a Skeletal.SkeletonGraphic over its
background and ribbon. Run from anywhere: python3 content/ui/loginnotice/make_welcome_skeleton.py
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(HERE, "prefabs", "NoticeWelcome")
SHEET_W, SHEET_H = 512, 256


def star(cx, cy, r, fill, stroke):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy - rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="4" stroke-linejoin="round"/>'


def sparkle(cx, cy, r, fill):
    return (f'<path d="M{cx} {cy - r} Q{cx + r * 0.16} {cy - r * 0.16} {cx + r} {cy} Q{cx + r * 0.16} {cy + r * 0.16} {cx} {cy + r} '
            f'Q{cx - r * 0.16} {cy + r * 0.16} {cx - r} {cy} Q{cx - r * 0.16} {cy - r * 0.16} {cx} {cy - r} Z" fill="{fill}"/>')


def heart(cx, cy, s, fill):
    return (f'<path d="M{cx} {cy + 0.9 * s} C{cx - 1.2 * s} {cy + 0.1 * s} {cx - 1.1 * s} {cy - 0.9 * s} {cx - 0.5 * s} {cy - 0.9 * s} '
            f'C{cx - 0.2 * s} {cy - 0.9 * s} {cx} {cy - 0.7 * s} {cx} {cy - 0.45 * s} C{cx} {cy - 0.7 * s} {cx + 0.2 * s} {cy - 0.9 * s} '
            f'{cx + 0.5 * s} {cy - 0.9 * s} C{cx + 1.1 * s} {cy - 0.9 * s} {cx + 1.2 * s} {cy + 0.1 * s} {cx} {cy + 0.9 * s} Z" '
            f'fill="{fill}" stroke="#FFFFFF" stroke-width="4"/>')


# Sprites on the sheet: name -> (x, y, w, h) in SVG pixels (y down), and the drawing.
SPRITES = {
    "star_gold": ((4, 4, 120, 120), star(64, 64, 56, "#FFD84A", "#FFFFFF")),
    "star_pink": ((128, 4, 120, 120), star(188, 64, 56, "#FF7CB8", "#FFFFFF")),
    "star_blue": ((252, 4, 120, 120), star(312, 64, 56, "#7CC4FF", "#FFFFFF")),
    "heart": ((376, 4, 120, 120), heart(436, 66, 52, "#FF5C9A")),
    "sparkle": ((4, 132, 96, 96), sparkle(52, 180, 46, "#FFFFFF")),
    "sparkle_gold": ((104, 132, 96, 96), sparkle(152, 180, 46, "#FFF3B0")),
}

# The parts around the ribbon (the template's ribbon lies at y = 120 of a 1920 x 1080 stage whose
# centre is the skeleton's origin): bone name, sprite, position, size, when it pops in, turn.
PARTS = [
    ("star_left", "star_gold", (-620, 250), 150, 0.10, -20),
    ("star_right", "star_pink", (640, 230), 130, 0.25, 25),
    ("heart", "heart", (0, 330), 120, 0.40, 0),
    ("star_low_left", "star_blue", (-500, -40), 100, 0.55, 15),
    ("star_low_right", "star_gold", (520, -30), 110, 0.70, -15),
    ("sparkle_1", "sparkle", (-330, 300), 80, 0.85, 45),
    ("sparkle_2", "sparkle_gold", (360, 320), 90, 1.00, -45),
    ("sparkle_3", "sparkle", (-760, 60), 70, 1.15, 45),
    ("sparkle_4", "sparkle_gold", (780, 80), 70, 1.30, -45),
]
END = 2.5


def sheet():
    body = "".join(d for _, d in SPRITES.values())
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_W}" height="{SHEET_H}" viewBox="0 0 {SHEET_W} {SHEET_H}">'
            f'{body}</svg>\n')


def atlas():
    sprites = []
    for name, ((x, y, w, h), _) in SPRITES.items():
        sprites.append({"name": name, "picture": "parts.png", "rect": [x, SHEET_H - (y + h), w, h]})
    return {"sprites": sprites}


def skeleton():
    bones = [{"name": "root"}]
    slots, skin, anim = [], {}, {}
    for bone, sprite, (x, y), size, at, turn in PARTS:
        bones.append({"name": bone, "parent": "root", "x": x, "y": y})
        slots.append({"name": bone, "bone": bone, "attachment": sprite})
        skin[bone] = {sprite: {"sprite": sprite, "width": size, "height": size}}
        pop = [{"time": 0, "x": 0, "y": 0}, {"time": at, "x": 0, "y": 0}, {"time": at + 0.18, "x": 1.25, "y": 1.25},
               {"time": at + 0.32, "x": 1, "y": 1}]
        # A twinkle every 0.6 s after it has come in.
        t = at + 0.32
        while t + 0.6 < END:
            pop += [{"time": t + 0.3, "x": 1.1, "y": 1.1}, {"time": t + 0.6, "x": 1, "y": 1}]
            t += 0.6
        pop.append({"time": END, "x": 1, "y": 1})
        anim[bone] = {"scale": pop, "rotate": [{"time": 0, "value": 0}, {"time": at, "value": 0}, {"time": END, "value": turn}]}
    return {"defaultMix": 0, "bones": bones, "slots": slots, "skins": {"default": skin},
            "animations": {"start": {"bones": anim}}}


def main():
    os.makedirs(FOLDER, exist_ok=True)
    with open(os.path.join(FOLDER, "parts.svg"), "w") as f:
        f.write(sheet())
    for name, data in (("atlas.spriteatlas", atlas()), ("skeleton.json", skeleton())):
        with open(os.path.join(FOLDER, name), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
