#!/usr/bin/env python3
"""Writes the sample album's SVG art from the album master tables (content/mst/album_*.csv):
one picture per album card (sample/card/<asset>.svg, and the signed ones), the series
thumbnails (sample/series/), the party picture (sample/party/) and the card backgrounds of the
asset bundles (bundle/Album/Textures/b_<attribute>_<rarity>_001.svg). The build draws them and
packs them into the album's archives with lumeva-album."""
import csv
import os

HERE = os.path.dirname(os.path.abspath(__file__))
MST = os.path.join(HERE, "..", "..", "mst")

ATTR = {1: ("smile", "#ff5fa2", "#ffd1e6"), 2: ("pure", "#2fc488", "#cbf5e2"), 3: ("cool", "#3b82f6", "#d3e4ff")}
ALL = ("all", "#b07cff", "#eadcff")
RARITY = {1: "N", 2: "R", 3: "SR", 4: "SSR", 5: "UR"}
HAIR = ["#5b3a29", "#1f2a44", "#c9803d", "#7a2d3b", "#2d2d2d", "#d6b25e", "#8a4f9e", "#3f6f8f", "#a0522d", "#444466"]


def rows(name):
    with open(os.path.join(MST, name + ".csv"), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def figure(cx, top, scale, hair, accent):
    s = scale
    return f"""
  <g transform="translate({cx},{top}) scale({s})">
    <path d="M-120,420 C-110,300 -70,250 0,245 C70,250 110,300 120,420 Z" fill="{accent}"/>
    <path d="M-60,300 L0,380 L60,300 Z" fill="#ffffff" opacity="0.85"/>
    <rect x="-22" y="205" width="44" height="50" rx="14" fill="#ffe0cc"/>
    <path d="M-95,130 C-100,20 100,20 95,130 C105,200 80,250 60,270 L-60,270 C-80,250 -105,200 -95,130 Z" fill="{hair}"/>
    <ellipse cx="0" cy="140" rx="72" ry="82" fill="#ffe6d5"/>
    <path d="M-78,120 C-60,40 60,40 78,120 C50,80 -20,70 -78,120 Z" fill="{hair}"/>
    <ellipse cx="-28" cy="150" rx="9" ry="13" fill="#3a2a44"/>
    <ellipse cx="28" cy="150" rx="9" ry="13" fill="#3a2a44"/>
    <circle cx="-25" cy="145" r="3" fill="#ffffff"/>
    <circle cx="31" cy="145" r="3" fill="#ffffff"/>
    <path d="M-14,190 Q0,202 14,190" stroke="#c0546a" stroke-width="5" fill="none" stroke-linecap="round"/>
    <ellipse cx="-45" cy="180" rx="12" ry="7" fill="#ff9bb0" opacity="0.6"/>
    <ellipse cx="45" cy="180" rx="12" ry="7" fill="#ff9bb0" opacity="0.6"/>
    <path d="M40,60 l14,-22 l14,22 l-14,10 Z" fill="{accent}" stroke="#ffffff" stroke-width="3"/>
  </g>"""


def stars(n, color):
    out = []
    for i in range(n):
        x = 40 + i * 34
        out.append(f'<path transform="translate({x},42)" d="M0,-14 L4,-4 L15,-4 L6,3 L9,14 L0,7 L-9,14 L-6,3 L-15,-4 L-4,-4 Z" fill="{color}" stroke="#7a5a00" stroke-width="1.5"/>')
    return "\n  ".join(out)


def card_svg(unit, rank_max, signed, over_bg):
    attr = ATTR.get(int(unit["attribute_id"]), ALL)
    rarity = int(unit["rarity"])
    hair = HAIR[int(unit["unit_type_id"]) % len(HAIR)]
    frame = "#e8b923" if rank_max else "#ffffff"
    name = unit["name"]
    eponym = unit["eponym"]
    bg = "" if over_bg else f"""
  <defs>
    <linearGradient id="bg" x1="0" y1="0" x2="0.4" y2="1">
      <stop offset="0" stop-color="{attr[2]}"/><stop offset="1" stop-color="{attr[1]}"/>
    </linearGradient>
  </defs>
  <rect x="0" y="0" width="480" height="640" rx="28" fill="url(#bg)"/>
  <g fill="#ffffff" opacity="0.35">
    <circle cx="80" cy="160" r="46"/><circle cx="410" cy="120" r="30"/><circle cx="380" cy="330" r="60"/>
    <circle cx="70" cy="420" r="26"/><circle cx="240" cy="90" r="18"/>
  </g>"""
    sparkle = ""
    if rank_max:
        sparkle = """
  <g fill="#fff6c2">
    <path transform="translate(90,250)" d="M0,-26 L6,-6 L26,0 L6,6 L0,26 L-6,6 L-26,0 L-6,-6 Z"/>
    <path transform="translate(400,230)" d="M0,-20 L5,-5 L20,0 L5,5 L0,20 L-5,5 L-20,0 L-5,-5 Z"/>
    <path transform="translate(360,470)" d="M0,-16 L4,-4 L16,0 L4,4 L0,16 L-4,4 L-16,0 L-4,-4 Z"/>
  </g>"""
    signature = ""
    if signed:
        signature = f"""
  <path d="M120,420 C150,360 170,460 200,400 C220,360 230,440 260,410 C290,380 300,430 330,395 C350,372 360,410 380,392"
        stroke="#1d1d6b" stroke-width="9" fill="none" stroke-linecap="round" stroke-linejoin="round" opacity="0.9"/>
  <text x="360" y="440" font-family="DejaVu Sans" font-style="italic" font-size="30" fill="#1d1d6b">{name.split()[0]}</text>"""
    plate = f"""
  <rect x="24" y="520" width="432" height="96" rx="18" fill="#ffffff" opacity="0.92"/>
  <rect x="24" y="520" width="12" height="96" rx="6" fill="{attr[1]}"/>
  <text x="54" y="558" font-family="DejaVu Sans" font-size="24" fill="#6b5a7a">{eponym}</text>
  <text x="54" y="598" font-family="DejaVu Sans" font-weight="bold" font-size="34" fill="#3a2a44">{name}</text>
  <text x="440" y="598" text-anchor="end" font-family="DejaVu Sans" font-weight="bold" font-size="28" fill="{attr[1]}">{RARITY.get(rarity, "N")}</text>"""
    border = f'<rect x="6" y="6" width="468" height="628" rx="24" fill="none" stroke="{frame}" stroke-width="12"/>' if not over_bg else ""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="480" height="640" viewBox="0 0 480 640">{bg}{sparkle}
  {figure(240, 120 if not over_bg else 110, 1.0, hair, attr[1])}{signature}{plate}
  {stars(min(rarity, 5), "#ffd84a")}
  {border}
</svg>
"""


def background_svg(attr, rarity):
    name, strong, soft = attr
    gold = rarity in ("SSR", "UR")
    frame = "#e8b923" if gold else "#ffffff"
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="480" height="640" viewBox="0 0 480 640">
  <defs>
    <radialGradient id="g" cx="0.5" cy="0.35" r="0.8">
      <stop offset="0" stop-color="#ffffff"/><stop offset="0.45" stop-color="{soft}"/><stop offset="1" stop-color="{strong}"/>
    </radialGradient>
  </defs>
  <rect width="480" height="640" rx="28" fill="url(#g)"/>
  <g stroke="#ffffff" stroke-width="3" opacity="0.5" fill="none">
    <circle cx="240" cy="240" r="120"/><circle cx="240" cy="240" r="180"/><circle cx="240" cy="240" r="240"/>
  </g>
  <g fill="#ffffff" opacity="0.6">
    <circle cx="60" cy="90" r="6"/><circle cx="420" cy="70" r="8"/><circle cx="430" cy="380" r="5"/><circle cx="50" cy="360" r="7"/>
  </g>
  <rect x="6" y="6" width="468" height="628" rx="24" fill="none" stroke="{frame}" stroke-width="12"/>
  <text x="456" y="500" text-anchor="end" font-family="DejaVu Sans" font-weight="bold" font-size="22" fill="#ffffff" opacity="0.8">{rarity} / {name.upper()}</text>
</svg>
"""


def series_svg(series, colors):
    strong, soft = colors
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="320" height="200" viewBox="0 0 320 200">
  <defs>
    <linearGradient id="s" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="{soft}"/><stop offset="1" stop-color="{strong}"/>
    </linearGradient>
  </defs>
  <rect width="320" height="200" rx="18" fill="url(#s)"/>
  <g fill="#ffffff" opacity="0.4"><circle cx="60" cy="60" r="40"/><circle cx="270" cy="150" r="55"/></g>
  <path transform="translate(160,84)" d="M0,-50 L14,-16 L50,-16 L21,6 L31,42 L0,20 L-31,42 L-21,6 L-50,-16 L-14,-16 Z" fill="#ffffff" opacity="0.95"/>
  <text x="160" y="174" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="22" fill="#ffffff">{series["name"]}</text>
</svg>
"""


def party_svg(units):
    figs = []
    for i, unit in enumerate(units):
        attr = ATTR.get(int(unit["attribute_id"]), ALL)
        hair = HAIR[int(unit["unit_type_id"]) % len(HAIR)]
        figs.append(figure(110 + i * 140, 70, 0.62, hair, attr[1]))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="640" height="400" viewBox="0 0 640 400">
  <defs>
    <linearGradient id="p" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#1b1446"/><stop offset="1" stop-color="#5a2f8f"/>
    </linearGradient>
  </defs>
  <rect width="640" height="400" rx="24" fill="url(#p)"/>
  <g fill="#fff6c2">
    <circle cx="60" cy="50" r="4"/><circle cx="180" cy="30" r="3"/><circle cx="320" cy="60" r="5"/><circle cx="470" cy="28" r="3"/><circle cx="590" cy="70" r="4"/>
  </g>
  {"".join(figs)}
  <rect x="6" y="6" width="628" height="388" rx="20" fill="none" stroke="#e8b923" stroke-width="10"/>
</svg>
"""


def main():
    units = rows("album_unit_m")
    cards = {c["card_id"]: c for c in rows("album_card_m")}
    for unit in units:
        for form, key in ((False, "normal_card_id"), (True, "rank_max_card_id")):
            card = cards.get(unit[key])
            if card is None:
                continue
            over = int(card["is_bg_active"]) != 0
            write(os.path.join(HERE, "sample", "card", card["asset_name"] + ".svg"), card_svg(unit, form, False, over))
            if card["signed_asset_name"]:
                write(os.path.join(HERE, "sample", "card", card["signed_asset_name"] + ".svg"), card_svg(unit, form, True, over))
    colors = {"1": ("#ff5fa2", "#ffd1e6"), "2": ("#3b82f6", "#d3e4ff"), "99": ("#b07cff", "#eadcff")}
    for series in rows("album_series_m"):
        if series["thumbnail_path"]:
            write(os.path.join(HERE, "sample", "series", series["thumbnail_path"] + ".svg"),
                  series_svg(series, colors.get(series["album_group_id"], ("#2fc488", "#cbf5e2"))))
    multi = rows("album_multi_unit_m")
    by_id = {u["unit_id"]: u for u in units}
    for name in sorted({m["multi_card_name"] for m in multi if m["multi_card_name"]}):
        members = [by_id[m["unit_id"]] for m in multi if m["multi_card_name"] == name and m["unit_id"] in by_id]
        write(os.path.join(HERE, "sample", "party", name + ".svg"), party_svg(members))
    for attr in list(ATTR.values()) + [ALL]:
        for rarity in RARITY.values():
            write(os.path.join(HERE, "bundle", "Album", "Textures", f"b_{attr[0]}_{rarity}_001.svg"), background_svg(attr, rarity))


if __name__ == "__main__":
    main()
