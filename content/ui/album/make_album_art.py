#!/usr/bin/env python3
"""Writes the album screen's SVG art (art/*.svg, drawn to UI/Album/) and the member tag icons
(tags/*.svg, drawn to Album/Tag/)."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
GROUPS = {"truv": ("#ff6fa8", "#ffe3ef"), "plomre": ("#4f6fff", "#e2e8ff"), "korvenda": ("#2fbf8f", "#dcf7ec"), "ulvena": ("#f0a030", "#fff0d8")}


def write(folder, name, svg):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    with open(os.path.join(HERE, folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg)


def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'


def main():
    for name, (strong, soft) in GROUPS.items():
        # The album spread: a cover with two pages, in the group's colour.
        write("art", f"album_bg_{name}", svg(1920, 1080, f"""
  <defs>
    <linearGradient id="cover" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{strong}"/><stop offset="1" stop-color="#3a2450"/></linearGradient>
    <linearGradient id="page" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#fffaf4"/><stop offset="0.47" stop-color="#f6ede3"/><stop offset="0.5" stop-color="#e2d4c6"/><stop offset="0.53" stop-color="#f6ede3"/><stop offset="1" stop-color="#fffaf4"/></linearGradient>
    <pattern id="dots" width="48" height="48" patternUnits="userSpaceOnUse"><circle cx="24" cy="24" r="3" fill="{soft}"/></pattern>
  </defs>
  <rect width="1920" height="1080" fill="url(#cover)"/>
  <rect width="1920" height="1080" fill="url(#dots)" opacity="0.25"/>
  <rect x="200" y="60" width="1520" height="960" rx="26" fill="#000000" opacity="0.18"/>
  <rect x="190" y="48" width="1540" height="960" rx="26" fill="url(#page)"/>
  <rect x="190" y="48" width="1540" height="960" rx="26" fill="url(#dots)" opacity="0.5"/>
  <rect x="206" y="64" width="1508" height="928" rx="20" fill="none" stroke="{strong}" stroke-width="4" stroke-dasharray="14 10" opacity="0.6"/>
  <g fill="{strong}" opacity="0.85">
    <circle cx="960" cy="150" r="8"/><circle cx="960" cy="350" r="8"/><circle cx="960" cy="550" r="8"/><circle cx="960" cy="750" r="8"/><circle cx="960" cy="950" r="8"/>
  </g>"""))
        write("art", f"frame_left_{name}", svg(380, 230, f"""
  <rect x="4" y="4" width="372" height="222" rx="18" fill="#ffffff" stroke="{strong}" stroke-width="6"/>
  <path d="M4,60 L60,4 L100,4 L4,100 Z" fill="{strong}" opacity="0.85"/>"""))
        write("art", f"frame_right_{name}", svg(380, 230, f"""
  <rect x="4" y="4" width="372" height="222" rx="18" fill="#ffffff" stroke="{strong}" stroke-width="6"/>
  <path d="M376,60 L320,4 L280,4 L376,100 Z" fill="{strong}" opacity="0.85"/>"""))
        write("art", f"title_plate_{name}", svg(900, 90, f"""
  <path d="M30,6 H870 L894,45 L870,84 H30 L6,45 Z" fill="{strong}"/>
  <path d="M40,16 H860 L878,45 L860,74 H40 L22,45 Z" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.7"/>"""))
    write("art", "tab_on", svg(240, 72, """
  <rect x="2" y="2" width="236" height="68" rx="34" fill="#ff5f9e"/>
  <rect x="8" y="8" width="224" height="28" rx="14" fill="#ffffff" opacity="0.25"/>"""))
    write("art", "tab_off", svg(240, 72, """
  <rect x="2" y="2" width="236" height="68" rx="34" fill="#ffffff" stroke="#e7c6d6" stroke-width="4"/>"""))
    # The tabs of a row in their three shapes: the row's ends rounded on their outer side.
    shapes = {"left": "M36,2 H240 V70 H36 A34,34 0 0 1 36,2 Z", "center": "M0,2 H240 V70 H0 Z",
              "right": "M0,2 H204 A34,34 0 0 1 204,70 H0 Z"}
    shines = {"left": "M36,8 H240 V36 H36 A14,14 0 0 1 36,8 Z", "center": "M0,8 H240 V36 H0 Z",
              "right": "M0,8 H204 A14,14 0 0 1 204,36 H0 Z"}
    for shape, path in shapes.items():
        write("art", f"tab_on_{shape}", svg(240, 72, f"""
  <path d="{path}" fill="#ff5f9e"/>
  <path d="{shines[shape]}" fill="#ffffff" opacity="0.25"/>"""))
        write("art", f"tab_off_{shape}", svg(240, 72, f"""
  <path d="{path}" fill="#ffffff" stroke="#e7c6d6" stroke-width="4"/>"""))
    write("art", "tab_note", svg(40, 40, """
  <path d="M15,30 V8 L33,4 V26" fill="none" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>
  <ellipse cx="10" cy="30" rx="6" ry="5" fill="#ffffff"/>
  <ellipse cx="28" cy="26" rx="6" ry="5" fill="#ffffff"/>"""))
    for side, path in (("left", "M70,10 L20,60 L70,110"), ("right", "M30,10 L80,60 L30,110")):
        write("art", f"arrow_{side}", svg(100, 120, f"""
  <circle cx="50" cy="60" r="46" fill="#ffffff" stroke="#ff5f9e" stroke-width="6"/>
  <path d="{path}" transform="translate({(-2 if side == 'left' else 2)},0) scale(0.6) translate(33,40)" fill="none" stroke="#ff5f9e" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>"""))
        write("art", f"pager_{side}", svg(64, 64, f"""
  <rect x="2" y="2" width="60" height="60" rx="14" fill="#ffffff" stroke="#c9a8ba" stroke-width="4"/>
  <path d="{'M40,16 L22,32 L40,48' if side == 'left' else 'M24,16 L42,32 L24,48'}" fill="none" stroke="#b0658a" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>"""))
    write("art", "pager_on", svg(64, 64, '  <circle cx="32" cy="32" r="29" fill="#ff5f9e"/>'))
    write("art", "pager_off", svg(64, 64, '  <circle cx="32" cy="32" r="27" fill="#ffffff" stroke="#e7c6d6" stroke-width="4"/>'))
    write("art", "series_bg", svg(340, 180, """
  <defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff7fb"/><stop offset="1" stop-color="#f3e6ee"/></linearGradient></defs>
  <rect width="340" height="180" rx="12" fill="url(#s)"/>"""))
    write("art", "cover", svg(180, 240, """
  <rect width="180" height="240" rx="12" fill="#2a2038" opacity="0.72"/>
  <circle cx="90" cy="104" r="34" fill="none" stroke="#ffffff" stroke-width="8" opacity="0.9"/>
  <text x="90" y="120" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="44" fill="#ffffff">?</text>
  <text x="90" y="190" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="20" fill="#ffffff" opacity="0.9">NOT OWNED</text>"""))
    write("art", "default_card", svg(480, 640, """
  <defs><linearGradient id="d" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#f3d9ff"/><stop offset="1" stop-color="#b9a2ff"/></linearGradient></defs>
  <rect width="480" height="640" rx="28" fill="url(#d)"/>
  <rect x="14" y="14" width="452" height="612" rx="20" fill="none" stroke="#ffffff" stroke-width="8"/>
  <path transform="translate(240,290)" d="M0,-90 L26,-28 L92,-28 L38,12 L58,78 L0,38 L-58,78 L-38,12 L-92,-28 L-26,-28 Z" fill="#ffffff" opacity="0.9"/>
  <text x="240" y="470" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="34" fill="#ffffff">LUMEVA</text>"""))
    write("art", "panel", svg(640, 400, """
  <rect x="4" y="4" width="632" height="392" rx="24" fill="#ffffff" opacity="0.95" stroke="#f0c4d8" stroke-width="6"/>"""))
    write("art", "name_line", svg(400, 6, '  <rect width="400" height="6" rx="3" fill="#ff5f9e" opacity="0.7"/>'))
    write("art", "pair_icon", svg(120, 44, """
  <rect x="2" y="2" width="116" height="40" rx="20" fill="#6b5cff"/>
  <text x="60" y="30" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="22" fill="#ffffff">PAIR</text>"""))
    write("art", "backdrop", svg(16, 16, '  <rect width="16" height="16" fill="#140a1a"/>'))
    write("art", "white", svg(16, 16, '  <rect width="16" height="16" fill="#ffffff"/>'))
    for name, color, letter in (("tag_leader", "#ff5f9e", "L"), ("tag_vocal", "#4f6fff", "V"), ("tag_dance", "#2fbf8f", "D")):
        write("tags", name, svg(64, 64, f"""
  <circle cx="32" cy="32" r="29" fill="{color}" stroke="#ffffff" stroke-width="4"/>
  <text x="32" y="43" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="30" fill="#ffffff">{letter}</text>"""))


if __name__ == "__main__":
    main()
