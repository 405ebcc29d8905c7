#!/usr/bin/env python3
"""Makes the sample story characters' skeletal models.

For each sample character and costume, under <id:05d>/<costume>/:
  parts.svg          one sheet of the character's parts (hair, body, head, eye, brow and mouth
                     shapes), rasterized to parts.png by the content build
  atlas.spriteatlas  the sprites of the sheet (rectangles in pixels, lower-left origin)
  skeleton.json      bones, slots, the eight face skins and the animations the story plays
  model.json         the model's object template: a Skeletal.SkeletonGraphic naming the two
The client loads the template from "BundleObjects/Adventure/Character/<id:05d>/<costume>/model".

Run from anywhere: python3 content/adventure/characters/make_skeletons.py
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSET_ROOT = "BundleObjects/Adventure/Character"

# The figure is drawn in the standing pictures' frame (720 x 1080, y down); the skeleton's
# origin is its bottom centre, y up.
FIG_W, FIG_H = 720, 1080

CHARACTERS = {
    101: {"hair": "#4A7BD8", "hair_dark": "#2F56A8", "iris": "#2E6FD0", "accent": "#F0609F", "skirt": "#3B4E8C"},
    102: {"hair": "#A16EE8", "hair_dark": "#8A4FC8", "iris": "#5A3C78", "accent": "#FFC24A", "skirt": "#4A3468"},
    103: {"hair": "#F49A3A", "hair_dark": "#E0782A", "iris": "#7A4A20", "accent": "#FF7A59", "skirt": "#8C4A3B"},
}
# The school uniform: a navy blazer over the white blouse (the casual costume stays a standing picture).
COSTUMES = ["uniform"]

INK = "#3A2A3A"
LIP = "#B04058"


def eyes(c, kind):
    """Both eyes in figure coordinates."""
    out = []
    for cx, flip in ((312, 1), (408, -1)):
        if kind in ("open", "wide", "sad", "angry"):
            ry = 36 if kind == "wide" else 32
            out.append(f'<ellipse cx="{cx}" cy="392" rx="24" ry="{ry}" fill="#FFFFFF"/>')
            out.append(f'<ellipse cx="{cx + 2 * flip}" cy="396" rx="18" ry="{ry - 6}" fill="{c["iris"]}"/>')
            out.append(f'<ellipse cx="{cx + 4 * flip}" cy="400" rx="9" ry="13" fill="#1E1A2A"/>')
            out.append(f'<circle cx="{cx - 6 * flip}" cy="384" r="7" fill="#FFFFFF"/>')
            if kind == "sad":
                out.append(f'<path d="M{cx - 26} 372 Q{cx} {380 if flip > 0 else 364} {cx + 26} 372 L{cx + 26} 356 L{cx - 26} 356 Z" fill="#FFE8DA"/>')
            if kind == "angry":
                y0, y1 = (362, 374) if flip > 0 else (374, 362)
                out.append(f'<path d="M{cx - 28} {y0} L{cx + 28} {y1} L{cx + 28} 350 L{cx - 28} 350 Z" fill="#FFE8DA"/>')
        elif kind == "half":
            out.append(f'<path d="M{cx - 24} 396 Q{cx} 384 {cx + 24} 396 Q{cx} 414 {cx - 24} 396 Z" fill="{c["iris"]}"/>')
            out.append(f'<path d="M{cx - 26} 394 Q{cx} 380 {cx + 26} 394" stroke="{INK}" stroke-width="6" fill="none" stroke-linecap="round"/>')
        elif kind == "closed":
            out.append(f'<path d="M{cx - 24} 398 Q{cx} 410 {cx + 24} 398" stroke="{INK}" stroke-width="7" fill="none" stroke-linecap="round"/>')
        elif kind == "smile":
            out.append(f'<path d="M{cx - 24} 404 Q{cx} 378 {cx + 24} 404" stroke="{INK}" stroke-width="7" fill="none" stroke-linecap="round"/>')
    return "".join(out)


def brows(c, kind):
    out = []
    for x0, x1 in ((284, 340), (380, 436)):
        left = x0 < 360
        if kind == "normal":
            d = f"M{x0} {362 if left else 360} Q{(x0 + x1) // 2} 348 {x1} {360 if left else 362}"
        elif kind == "up":
            d = f"M{x0} 346 Q{(x0 + x1) // 2} 330 {x1} 346"
        elif kind == "sad":
            d = f"M{x0} {352 if left else 366} Q{(x0 + x1) // 2} 352 {x1} {366 if left else 352}"
        else:  # angry
            d = f"M{x0} {350 if left else 368} L{x1} {368 if left else 350}"
        out.append(f'<path d="{d}" stroke="{INK}" stroke-width="7" fill="none" stroke-linecap="round"/>')
    return "".join(out)


def mouth(c, kind):
    if kind == "closed":
        return f'<path d="M345 458 Q360 466 375 458" stroke="{LIP}" stroke-width="6" fill="none" stroke-linecap="round"/>'
    if kind == "half":
        return f'<path d="M344 456 Q360 452 376 456 Q360 474 344 456 Z" fill="{LIP}"/>'
    if kind == "open":
        return (f'<path d="M342 452 Q360 446 378 452 Q378 482 360 484 Q342 482 342 452 Z" fill="{LIP}"/>'
                f'<ellipse cx="360" cy="474" rx="10" ry="6" fill="#FF8FA8"/>')
    if kind == "smile":
        return f'<path d="M338 452 Q360 458 382 452 Q376 480 360 480 Q344 480 338 452 Z" fill="{LIP}"/>'
    if kind == "o":
        return f'<ellipse cx="360" cy="464" rx="12" ry="16" fill="{LIP}"/>'
    if kind == "sad":
        return f'<path d="M345 466 Q360 456 375 466" stroke="{LIP}" stroke-width="6" fill="none" stroke-linecap="round"/>'
    return f'<path d="M344 462 L376 462" stroke="{LIP}" stroke-width="6" fill="none" stroke-linecap="round"/>'  # angry


def parts(c):
    """Part name -> (figure box x, y, w, h, svg elements in figure coordinates)."""
    p = {
        "hair_back": (110, 200, 500, 610,
                      f'<path d="M190 300 Q120 520 170 760 Q200 800 230 760 Q190 560 250 360 Z" fill="{c["hair_dark"]}"/>'
                      f'<path d="M530 300 Q600 520 550 760 Q520 800 490 760 Q530 560 470 360 Z" fill="{c["hair_dark"]}"/>'
                      f'<ellipse cx="360" cy="372" rx="150" ry="166" fill="{c["hair"]}"/>'),
        "body": (190, 510, 340, 570,
                 '<rect x="326" y="520" width="68" height="110" rx="26" fill="#F8D2BE"/>'
                 f'<path d="M200 1080 Q196 700 280 620 L440 620 Q524 700 520 1080 Z" fill="#FFFFFF" stroke="{INK}" stroke-opacity="0.25" stroke-width="4"/>'
                 '<path d="M200 1080 Q196 700 280 620 L330 620 L360 980 L390 620 L440 620 Q524 700 520 1080 Z" fill="#26304F"/>'
                 '<circle cx="372" cy="820" r="7" fill="#E8C060"/><circle cx="372" cy="880" r="7" fill="#E8C060"/>'
                 f'<path d="M300 620 L360 700 L420 620" fill="none" stroke="{c["accent"]}" stroke-width="14" stroke-linejoin="round"/>'
                 f'<path d="M330 690 l30 40 l30 -40 z" fill="{c["accent"]}"/>'
                 f'<path d="M210 960 Q360 1000 510 960 L520 1080 L200 1080 Z" fill="{c["skirt"]}"/>'),
        "head": (224, 236, 272, 308,
                 '<ellipse cx="360" cy="390" rx="132" ry="150" fill="#FFE4D4"/>'
                 '<ellipse cx="290" cy="436" rx="22" ry="9" fill="#FF8FA8" opacity="0.35"/>'
                 '<ellipse cx="430" cy="436" rx="22" ry="9" fill="#FF8FA8" opacity="0.35"/>'
                 '<path d="M356 424 l4 8" stroke="#D9A08C" stroke-width="4" stroke-linecap="round"/>'),
        "hair_front": (200, 214, 320, 130,
                       f'<path d="M240 330 Q250 230 360 220 Q470 230 480 330 Q440 290 420 330 Q400 280 370 330 Q340 280 320 330 Q300 290 240 330 Z" fill="{c["hair"]}"/>'
                       f'<circle cx="226" cy="288" r="22" fill="{c["accent"]}"/><circle cx="494" cy="288" r="22" fill="{c["accent"]}"/>'),
    }
    for kind in ("open", "half", "closed", "smile", "wide", "sad", "angry"):
        p["eyes_" + kind] = (276, 348, 168, 92, eyes(c, kind))
    for kind in ("normal", "up", "sad", "angry"):
        p["brow_" + kind] = (276, 322, 168, 56, brows(c, kind))
    for kind in ("closed", "half", "open", "smile", "o", "sad", "angry"):
        p["mouth_" + kind] = (330, 438, 60, 54, mouth(c, kind))
    return p


def pack(boxes, width, pad=6):
    """Shelf packing: part name -> (x, y) of its cell's top-left corner on the sheet; sheet height."""
    at, x, y, shelf = {}, pad, pad, 0
    for name, (_, _, w, h, _) in boxes.items():
        if x + w + pad > width:
            x, y, shelf = pad, y + shelf + pad, 0
        at[name] = (x, y)
        x += w + pad
        shelf = max(shelf, h)
    return at, y + shelf + pad


# Bones in skeleton space (origin at the figure's bottom centre, y up).
BONES = [
    {"name": "root"},
    {"name": "body", "parent": "root", "x": 0, "y": 100},
    {"name": "head", "parent": "body", "x": 0, "y": 440},
]
BONE_WORLD = {"root": (0, 0), "body": (0, 100), "head": (0, 540)}
# Slots, back first: slot name -> (bone, setup attachment).
SLOTS = [("hair_back", "head", "hair_back"), ("body", "body", "body"), ("head", "head", "head"),
         ("eyes", "head", "eyes"), ("brows", "head", "brows"), ("mouth", "head", "mouth"),
         ("hair_front", "head", "hair_front")]

# The faces' skins: the eyes, brows and resting mouth of each.
FACES = [("01_normal", "open", "normal", "closed"), ("02_smile", "smile", "normal", "smile"),
         ("03_surprise", "wide", "up", "o"), ("04_sad", "sad", "sad", "sad"), ("05_angry", "angry", "angry", "angry"),
         ("06_other", "open", "up", "smile"), ("07_other2", "smile", "up", "open"), ("08_other3", "half", "sad", "closed")]


def region(box, bone, sprite):
    x, y, w, h, _ = box
    cx, cy = x + w / 2 - FIG_W / 2, FIG_H - (y + h / 2)
    bx, by = BONE_WORLD[bone]
    return {"sprite": sprite, "x": round(cx - bx, 2), "y": round(cy - by, 2), "width": w, "height": h}


def rot(*keys):
    return [{"time": t, "value": v} for t, v in keys]


def move(*keys):
    return [{"time": t, "x": x, "y": y} for t, x, y in keys]


def attach(*keys):
    return [{"time": t, "name": n} for t, n in keys]


def animations():
    a = {
        # The body's waiting loop: breathing and a slight sway of the head.
        "anime_00_wait": {"bones": {"body": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 1.004, "y": 1.012},
                                                       {"time": 4, "x": 1, "y": 1}]},
                                    "head": {"rotate": rot((0, 0), (2, 1.2), (4, 0))}}},
        # The eyes' loop: open, a blink near the end.
        "anime_00_eye": {"slots": {"eyes": {"attachment": attach((0, "eyes"), (3.2, "eyes_half"), (3.28, "eyes_closed"),
                                                                 (3.4, "eyes_half"), (3.48, "eyes"), (3.6, "eyes"))}}},
        "anime_00_eyeclose": {"slots": {"eyes": {"attachment": attach((0, "eyes_half"), (0.08, "eyes_closed"))}}},
        "anime_00_talk": {"slots": {"mouth": {"attachment": attach((0, "mouth_open"), (0.1, "mouth_half"), (0.18, "mouth_open"),
                                                                   (0.28, "mouth_half"), (0.36, "mouth"), (0.44, "mouth"))}}},
        "anime_00_silent": {"slots": {"mouth": {"attachment": attach((0, "mouth"))}}},
    }
    motions = {
        "anime_01_normal": {"head": {"rotate": rot((0, 0), (0.25, -3), (0.6, 0))}},
        "anime_02_smile": {"body": {"translate": move((0, 0, 0), (0.18, 0, 14), (0.4, 0, 0), (0.55, 0, 6), (0.7, 0, 0))},
                           "head": {"rotate": rot((0, 0), (0.3, 6), (0.9, 0))}},
        "anime_03_surprise": {"body": {"translate": move((0, 0, 0), (0.12, 0, 28), (0.35, 0, 0))},
                              "head": {"rotate": rot((0, 0), (0.12, -4), (0.5, 0))}},
        "anime_04_sad": {"body": {"translate": move((0, 0, 0), (0.6, 0, -10), (1.6, 0, 0))},
                         "head": {"rotate": rot((0, 0), (0.6, -7), (1.6, 0))}},
        "anime_05_angry": {"body": {"translate": move((0, 0, 0), (0.08, -8, 0), (0.16, 8, 0), (0.24, -6, 0), (0.32, 6, 0), (0.4, 0, 0))},
                           "head": {"rotate": rot((0, 0), (0.2, 3), (0.6, 0))}},
        "anime_06_other": {"head": {"rotate": rot((0, 0), (0.4, 8), (1.0, 0))}},
        "anime_07_other2": {"body": {"translate": move((0, 0, 0), (0.2, 0, 10), (0.45, 0, 0))}},
        "anime_08_other3": {"head": {"rotate": rot((0, 0), (0.5, -5), (1.2, 0))}},
    }
    for name, bones in motions.items():
        a[name] = {"bones": bones}
        # The face's eyes and mouth settle from half-way into the face's own shape.
        a[name + "_eye"] = {"slots": {"eyes": {"attachment": attach((0, "eyes_half"), (0.12, "eyes"))}}}
        a[name + "_mouth"] = {"slots": {"mouth": {"attachment": attach((0, "mouth_half"), (0.14, "mouth"))}}}
    return a


def build(chara_id, costume, colours):
    folder = os.path.join(HERE, f"{chara_id:05d}", costume)
    os.makedirs(folder, exist_ok=True)
    boxes = parts(colours)
    sheet_w = 1400
    at, sheet_h = pack(boxes, sheet_w)
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{sheet_w}" height="{sheet_h}" viewBox="0 0 {sheet_w} {sheet_h}">', "<defs>"]
    for i, (name, (x, y, w, h, _)) in enumerate(boxes.items()):
        svg.append(f'<clipPath id="c{i}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>')
    svg.append("</defs>")
    sprites = []
    for i, (name, (x, y, w, h, body)) in enumerate(boxes.items()):
        sx, sy = at[name]
        svg.append(f'<g transform="translate({sx - x} {sy - y})"><g clip-path="url(#c{i})">{body}</g></g>')
        sprites.append({"name": name, "picture": "parts.png", "rect": [sx, sheet_h - sy - h, w, h]})
    svg.append("</svg>")
    with open(os.path.join(folder, "parts.svg"), "w") as f:
        f.write("\n".join(svg) + "\n")
    with open(os.path.join(folder, "atlas.spriteatlas"), "w") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")

    slot_bone = {s: b for s, b, _ in SLOTS}
    default = {
        "hair_back": {"hair_back": region(boxes["hair_back"], "head", "hair_back")},
        "body": {"body": region(boxes["body"], "body", "body")},
        "head": {"head": region(boxes["head"], "head", "head")},
        "hair_front": {"hair_front": region(boxes["hair_front"], "head", "hair_front")},
        "eyes": {n: region(boxes["eyes_" + k], "head", "eyes_" + k) for n, k in (("eyes_half", "half"), ("eyes_closed", "closed"))},
        "mouth": {n: region(boxes["mouth_" + k], "head", "mouth_" + k) for n, k in (("mouth_half", "half"), ("mouth_open", "open"))},
    }
    default["eyes"]["eyes"] = region(boxes["eyes_open"], "head", "eyes_open")
    default["brows"] = {"brows": region(boxes["brow_normal"], "head", "brow_normal")}
    default["mouth"]["mouth"] = region(boxes["mouth_closed"], "head", "mouth_closed")
    skins = {"default": default}
    for skin, eye, brow, rest in FACES:
        skins[skin] = {"eyes": {"eyes": region(boxes["eyes_" + eye], slot_bone["eyes"], "eyes_" + eye)},
                       "brows": {"brows": region(boxes["brow_" + brow], slot_bone["brows"], "brow_" + brow)},
                       "mouth": {"mouth": region(boxes["mouth_" + rest], slot_bone["mouth"], "mouth_" + rest)}}
    skeleton = {"defaultMix": 0.12, "bones": BONES,
                "slots": [{"name": s, "bone": b, "attachment": a} for s, b, a in SLOTS],
                "skins": skins, "animations": animations()}
    with open(os.path.join(folder, "skeleton.json"), "w") as f:
        json.dump(skeleton, f, indent=1)
        f.write("\n")
    base = f"{ASSET_ROOT}/{chara_id:05d}/{costume}"
    model = {"name": "model", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "sizeDelta": [FIG_W, FIG_H]},
             "components": [{"type": "CanvasRenderer"},
                            {"type": "Skeletal.SkeletonGraphic", "m_RaycastTarget": False, "m_SkeletonData": f"{base}/skeleton",
                             "m_Atlas": f"{base}/atlas.spriteatlas", "m_InitialSkin": "01_normal"}]}
    with open(os.path.join(folder, "model.json"), "w") as f:
        json.dump(model, f, indent=1)
        f.write("\n")


def main():
    for chara_id, colours in CHARACTERS.items():
        for costume in COSTUMES:
            build(chara_id, costume, colours)


if __name__ == "__main__":
    main()
