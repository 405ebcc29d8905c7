#!/usr/bin/env python3
"""Writes the lane card icon's atlas: one sheet of frames and backgrounds (art/chara_icon_parts.svg)
and its description (art/chara_icon.spriteatlas) with the sprite names the icon asks for:
f_<card type>_<rarity> frames and b_<card type>_<rarity>_<1 plain, 2 evolved> backgrounds, with
b_0_0_0 the one background of the highest rarity."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CELL = 112
TYPES = {1: "#FF5B9C", 2: "#3FC47A", 3: "#4B8FF0"}
GOLD = "#F5C542"
COLUMNS = 7  # three frames and four backgrounds per card type


def cell_origin(col, row):
    return col * CELL, row * CELL


def frame(x, y, colour, rarity):
    cx, cy = x + CELL / 2, y + CELL / 2
    parts = []
    if rarity >= 3:
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="52" fill="none" stroke="{GOLD}" stroke-width="6"/>')
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="46" fill="none" stroke="{colour}" stroke-width="3"/>')
    else:
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="51" fill="none" stroke="{colour}" stroke-width="5"/>')
        if rarity == 2:
            parts.append(f'<circle cx="{cx}" cy="{cy}" r="45" fill="none" stroke="#E6E9F2" stroke-width="2"/>')
    parts.append(f'<path d="M{x + 20} {y + 40} A40 40 0 0 1 {cx} {y + 16}" fill="none" stroke="#FFFFFF" '
                 'stroke-opacity="0.7" stroke-width="4" stroke-linecap="round"/>')
    return parts


def background(x, y, ident, inner, outer):
    cx, cy = x + CELL / 2, y + CELL / 2
    return [f'<radialGradient id="{ident}" cx="0.5" cy="0.38" r="0.62"><stop offset="0" stop-color="{inner}"/>'
            f'<stop offset="1" stop-color="{outer}"/></radialGradient>',
            f'<circle cx="{cx}" cy="{cy}" r="52" fill="url(#{ident})"/>']


def main():
    rows = len(TYPES) + 1
    width, height = COLUMNS * CELL, rows * CELL
    shapes, sprites = [], []

    def add(name, col, row):
        x, y = cell_origin(col, row)
        sprites.append({"name": name, "picture": "chara_icon_parts.png", "rect": [x, height - y - CELL, CELL, CELL]})

    for row, (card_type, colour) in enumerate(TYPES.items()):
        for rarity in (1, 2, 3):
            x, y = cell_origin(rarity - 1, row)
            shapes += frame(x, y, colour, rarity)
            add(f"f_{card_type}_{rarity}", rarity - 1, row)
        col = 3
        for rarity in (1, 2):
            for evolved in (1, 2):
                x, y = cell_origin(col, row)
                inner = "#FFFFFF" if evolved == 2 else "#F4F0FA"
                shapes += background(x, y, f"b{card_type}{rarity}{evolved}", inner, colour)
                add(f"b_{card_type}_{rarity}_{evolved}", col, row)
                col += 1
    x, y = cell_origin(0, rows - 1)
    shapes += background(x, y, "b000", "#FFF6D8", GOLD)
    add("b_0_0_0", 0, rows - 1)

    art = os.path.join(HERE, "art")
    with open(os.path.join(art, "chara_icon_parts.svg"), "w") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                  f'viewBox="0 0 {width} {height}">\n' + "\n".join(shapes) + "\n</svg>\n")
    with open(os.path.join(art, "chara_icon.spriteatlas"), "w") as out:
        json.dump({"sprites": sprites}, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
