#!/usr/bin/env python3
# Writes the multiplayer screens' art (art/*.svg) and the sample stamp and card pictures
# (bundle/Chat/Stamp, bundle/Character/Card).
import os
HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "art")
os.makedirs(ART, exist_ok=True)

def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs>{defs}</defs>{body}</svg>\n')

def grad(id, c1, c2, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return f'<linearGradient id="{id}" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>'

def write(path, text):
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    open(full, "w").write(text)

# Backgrounds: a night stage with light beams and stars.
stars = "".join(f'<circle cx="{(i*173)%1920}" cy="{(i*97)%640}" r="{1.5+(i%3)}" fill="#ffffff" fill-opacity="{0.25+0.1*(i%5)}"/>' for i in range(60))
beams = "".join(f'<polygon points="{x},0 {x+140},0 {x+520},1080 {x-240},1080" fill="#ffffff" fill-opacity="0.05"/>' for x in (180, 760, 1340))
write("art/bg_multi.svg", svg(1920, 1080,
    '<rect width="1920" height="1080" fill="url(#g)"/>' + beams + stars +
    '<ellipse cx="960" cy="1080" rx="1100" ry="260" fill="#ff7ac8" fill-opacity="0.22"/>',
    grad("g", "#241a5e", "#6a2e8f")))
write("art/bg_top.svg", svg(1920, 1080,
    '<rect width="1920" height="1080" fill="url(#g)"/>' + stars +
    '<circle cx="1500" cy="260" r="420" fill="#ffd36e" fill-opacity="0.12"/><circle cx="420" cy="900" r="520" fill="#7ad7ff" fill-opacity="0.12"/>',
    grad("g", "#3b2a8c", "#c2508f")))
write("art/header_band.svg", svg(1920, 120, '<rect width="1920" height="120" fill="url(#g)"/><rect y="112" width="1920" height="8" fill="#ff9bd2"/>',
    grad("g", "#1a1240", "#3a2470", False)))
write("art/panel.svg", svg(600, 400, '<rect x="3" y="3" width="594" height="394" rx="34" fill="#ffffff" stroke="#9b7cf0" stroke-width="6"/>'))
write("art/panel_dark.svg", svg(600, 400, '<rect x="3" y="3" width="594" height="394" rx="30" fill="#1d1545" fill-opacity="0.96" stroke="#ff9bd2" stroke-width="4"/>'))
write("art/panel_title.svg", svg(600, 90, '<rect x="0" y="0" width="600" height="90" rx="24" fill="url(#g)"/>', grad("g", "#8a63e8", "#e25ba8", False)))
# Buttons.
for name, c1, c2 in (("button_pink", "#ff7ab8", "#e0438f"), ("button_blue", "#6fc4ff", "#3d7fe0"),
                     ("button_green", "#7de3a8", "#2fae74"), ("button_gold", "#ffd36e", "#f39b2f"),
                     ("button_gray", "#d9d4e6", "#a79fc0")):
    write(f"art/{name}.svg", svg(420, 120,
        f'<rect x="4" y="8" width="412" height="108" rx="54" fill="#000000" fill-opacity="0.18"/>'
        f'<rect x="4" y="2" width="412" height="108" rx="54" fill="url(#g)" stroke="#ffffff" stroke-width="5"/>'
        f'<rect x="34" y="12" width="352" height="30" rx="15" fill="#ffffff" fill-opacity="0.28"/>', grad("g", c1, c2)))
write("art/button_round.svg", svg(120, 120, '<circle cx="60" cy="60" r="54" fill="url(#g)" stroke="#ffffff" stroke-width="6"/>', grad("g", "#8a63e8", "#5a3cc0")))
write("art/icon_back.svg", svg(64, 64, '<path d="M40 12 L18 32 L40 52" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'))
write("art/icon_close.svg", svg(64, 64, '<path d="M16 16 L48 48 M48 16 L16 48" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>'))
write("art/icon_copy.svg", svg(64, 64, '<rect x="20" y="8" width="34" height="40" rx="6" fill="none" stroke="#ffffff" stroke-width="6"/><rect x="10" y="18" width="34" height="40" rx="6" fill="#8a63e8" stroke="#ffffff" stroke-width="6"/>'))
write("art/icon_stamp.svg", svg(64, 64, '<path d="M8 14 Q8 6 16 6 L48 6 Q56 6 56 14 L56 38 Q56 46 48 46 L26 46 L14 58 L16 46 Q8 46 8 38 Z" fill="#ffffff"/><circle cx="22" cy="26" r="4" fill="#e25ba8"/><circle cx="42" cy="26" r="4" fill="#e25ba8"/><path d="M22 34 Q32 42 42 34" stroke="#e25ba8" stroke-width="4" fill="none" stroke-linecap="round"/>'))
write("art/arrow_left.svg", svg(80, 120, '<path d="M60 10 L14 60 L60 110" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'))
write("art/arrow_right.svg", svg(80, 120, '<path d="M20 10 L66 60 L20 110" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'))
# Seats of the matching view.
write("art/seat.svg", svg(380, 580, '<rect x="4" y="4" width="372" height="572" rx="30" fill="#ffffff" fill-opacity="0.95" stroke="#b89cff" stroke-width="6"/><rect x="4" y="450" width="372" height="126" rx="0" fill="#efe8ff"/><rect x="4" y="540" width="372" height="36" rx="18" fill="#efe8ff"/>'))
write("art/seat_self.svg", svg(400, 600, '<rect x="4" y="4" width="392" height="592" rx="36" fill="none" stroke="#ffd36e" stroke-width="8"/><rect x="14" y="14" width="372" height="572" rx="30" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="3"/>'))
write("art/seat_empty.svg", svg(380, 580, '<rect x="6" y="6" width="368" height="568" rx="30" fill="#ffffff" fill-opacity="0.10" stroke="#ffffff" stroke-opacity="0.55" stroke-width="5" stroke-dasharray="22 14"/>'))
write("art/name_plate.svg", svg(360, 64, '<rect x="0" y="0" width="360" height="64" rx="32" fill="#4a3a8c"/>'))
write("art/mark_host.svg", svg(140, 52, '<rect x="2" y="2" width="136" height="48" rx="24" fill="#ffb02e" stroke="#ffffff" stroke-width="4"/>'))
write("art/mark_helper.svg", svg(140, 52, '<rect x="2" y="2" width="136" height="48" rx="24" fill="#3fbf8f" stroke="#ffffff" stroke-width="4"/>'))
write("art/mark_result.svg", svg(160, 52, '<rect x="2" y="2" width="156" height="48" rx="24" fill="#6a7fe0" stroke="#ffffff" stroke-width="4"/>'))
write("art/stamp_bubble.svg", svg(220, 200, '<path d="M20 10 L200 10 Q212 10 212 22 L212 160 Q212 172 200 172 L130 172 L110 196 L90 172 L20 172 Q8 172 8 160 L8 22 Q8 10 20 10 Z" fill="#ffffff" stroke="#ff9bd2" stroke-width="5"/>'))
write("art/timer.svg", svg(200, 200, '<circle cx="100" cy="100" r="92" fill="#1d1545" stroke="#ff9bd2" stroke-width="10"/><circle cx="100" cy="100" r="76" fill="none" stroke="#ffffff" stroke-opacity="0.3" stroke-width="4" stroke-dasharray="8 8"/>'))
write("art/id_plate.svg", svg(640, 110, '<rect x="3" y="3" width="634" height="104" rx="24" fill="#1d1545" fill-opacity="0.9" stroke="#7ad7ff" stroke-width="5"/>'))
for name, c1, c2 in (("level_normal", "#4fc3f7", "#2a8fd6"), ("level_hard", "#ffb74d", "#f08a24"),
                     ("level_expert", "#ff6f91", "#d63a6a"), ("level_master", "#b388ff", "#7c4dff")):
    write(f"art/{name}.svg", svg(240, 70, '<rect x="3" y="3" width="234" height="64" rx="32" fill="url(#g)" stroke="#ffffff" stroke-width="5"/>', grad("g", c1, c2)))
write("art/toggle_off.svg", svg(240, 90, '<rect x="3" y="3" width="234" height="84" rx="42" fill="#f1ecfb" stroke="#c8bce6" stroke-width="5"/>'))
write("art/toggle_on.svg", svg(240, 90, '<rect x="3" y="3" width="234" height="84" rx="42" fill="url(#g)" stroke="#ffffff" stroke-width="5"/><circle cx="44" cy="45" r="18" fill="#ffffff"/><path d="M35 45 L42 52 L54 38" stroke="#e25ba8" stroke-width="6" fill="none" stroke-linecap="round" stroke-linejoin="round"/>', grad("g", "#ff7ab8", "#8a63e8", False)))
write("art/input_field.svg", svg(800, 110, '<rect x="3" y="3" width="794" height="104" rx="20" fill="#f7f4ff" stroke="#9b7cf0" stroke-width="5"/>'))
write("art/spinner.svg", svg(160, 160, "".join(f'<circle cx="{80+56*__import__("math").cos(i*0.785)}" cy="{80+56*__import__("math").sin(i*0.785)}" r="{6+i*1.5}" fill="#e25ba8" fill-opacity="{0.3+i*0.09}"/>' for i in range(8))))
# Result rows, placings and marks.
write("art/result_row.svg", svg(1560, 150, '<rect x="3" y="3" width="1554" height="144" rx="28" fill="#ffffff" fill-opacity="0.95" stroke="#c8bce6" stroke-width="4"/>'))
write("art/result_row_self.svg", svg(1560, 150, '<rect x="3" y="3" width="1554" height="144" rx="28" fill="#fff6da" stroke="#ffb02e" stroke-width="6"/>'))
for i, (c1, c2) in enumerate((("#ffe27a", "#f0a828"), ("#e8edf5", "#a9b4c8"), ("#f3c49a", "#c27a43"), ("#d6d0ec", "#9a90c0"))):
    write(f"art/place_{i+1}.svg", svg(110, 110, f'<circle cx="55" cy="55" r="50" fill="url(#g)" stroke="#ffffff" stroke-width="6"/><circle cx="55" cy="55" r="36" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="3"/>', grad("g", c1, c2)))
write("art/mark_fullcombo.svg", svg(200, 50, '<rect x="2" y="2" width="196" height="46" rx="23" fill="url(#g)" stroke="#ffffff" stroke-width="4"/>', grad("g", "#ff7ab8", "#ffb02e", False)))
write("art/mark_left.svg", svg(1560, 150, '<rect x="3" y="3" width="1554" height="144" rx="28" fill="#3a3258" fill-opacity="0.85"/>'))
write("art/total_plate.svg", svg(700, 130, '<rect x="3" y="3" width="694" height="124" rx="30" fill="#1d1545" fill-opacity="0.9" stroke="#ffd36e" stroke-width="6"/>'))
write("art/placing_banner.svg", svg(520, 110, '<path d="M30 10 L490 10 L510 55 L490 100 L30 100 L10 55 Z" fill="url(#g)" stroke="#ffffff" stroke-width="5"/>', grad("g", "#ffd36e", "#ff7ab8", False)))
write("art/balloon_result.svg", svg(220, 90, '<path d="M20 6 L200 6 Q214 6 214 20 L214 60 Q214 74 200 74 L120 74 L108 88 L96 74 L20 74 Q6 74 6 60 L6 20 Q6 6 20 6 Z" fill="#6a7fe0" stroke="#ffffff" stroke-width="4"/>'))
write("art/balloon_restart.svg", svg(220, 90, '<path d="M20 6 L200 6 Q214 6 214 20 L214 60 Q214 74 200 74 L120 74 L108 88 L96 74 L20 74 Q6 74 6 60 L6 20 Q6 6 20 6 Z" fill="#2fae74" stroke="#ffffff" stroke-width="4"/>'))
write("art/balloon_reject.svg", svg(220, 90, '<path d="M20 6 L200 6 Q214 6 214 20 L214 60 Q214 74 200 74 L120 74 L108 88 L96 74 L20 74 Q6 74 6 60 L6 20 Q6 6 20 6 Z" fill="#8a8398" stroke="#ffffff" stroke-width="4"/>'))
write("art/icon_frame.svg", svg(200, 200, '<rect x="4" y="4" width="192" height="192" rx="28" fill="#ffffff" stroke="#b89cff" stroke-width="6"/>'))
write("art/event_banner.svg", svg(1000, 300, '<rect x="4" y="4" width="992" height="292" rx="40" fill="url(#g)" stroke="#ffffff" stroke-width="8"/>'
    '<circle cx="860" cy="70" r="120" fill="#ffffff" fill-opacity="0.15"/><circle cx="120" cy="260" r="90" fill="#ffffff" fill-opacity="0.12"/>'
    '<path d="M880 150 l14 30 32 4 -24 22 6 32 -28 -16 -28 16 6 -32 -24 -22 32 -4 z" fill="#ffd36e"/>', grad("g", "#ff7ab8", "#7c4dff", False)))
write("art/lp_icon.svg", svg(64, 64, '<path d="M32 58 L8 32 Q0 20 10 12 Q22 4 32 18 Q42 4 54 12 Q64 20 56 32 Z" fill="#ff6f91" stroke="#ffffff" stroke-width="4"/>'))
write("art/dim.svg", svg(8, 8, '<rect width="8" height="8" fill="#0c0820" fill-opacity="0.7"/>'))
write("art/helper_cover.svg", svg(420, 120, '<rect x="4" y="2" width="412" height="108" rx="54" fill="#2a2340" fill-opacity="0.72"/>'))

# Sample stamps: a face on a coloured bubble with a word. The chat's art holds stamps 1 to 6
# (content/ui/chat/bundle/Stamp); these are the multiplayer's own, 7 to 12.
faces = [("#ffb3d1", "GOOD"), ("#b3e5ff", "THANKS"), ("#ffe08a", "YUM"), ("#c9b3ff", "STARS"), ("#a8e6c9", "NIGHT"),
         ("#ffc8a8", "HELLO"), ("#ffd1f0", "YAY"), ("#bde0ff", "GO!"), ("#fff0a8", "WOW"), ("#d6c8ff", "OK!"),
         ("#b8f0d8", "NICE"), ("#ffcfc0", "BYE")]
for i, (color, word) in enumerate(faces):
    if i < 6:
        continue
    mouth = ('<path d="M92 150 Q128 186 164 150" stroke="#4a3a48" stroke-width="10" fill="none" stroke-linecap="round"/>' if i % 3 != 2
             else '<ellipse cx="128" cy="160" rx="20" ry="16" fill="#4a3a48"/>')
    write(f"bundle/Chat/Stamp/stamp_{i+1:03d}.svg", svg(256, 256,
        f'<circle cx="128" cy="120" r="104" fill="{color}" stroke="#ffffff" stroke-width="10"/>'
        f'<circle cx="90" cy="104" r="12" fill="#4a3a48"/><circle cx="166" cy="104" r="12" fill="#4a3a48"/>'
        f'<circle cx="70" cy="140" r="14" fill="#ff7ab8" fill-opacity="0.45"/><circle cx="186" cy="140" r="14" fill="#ff7ab8" fill-opacity="0.45"/>'
        + mouth +
        f'<rect x="38" y="200" width="180" height="50" rx="25" fill="#ffffff" stroke="{color}" stroke-width="6"/>'
        f'<text x="128" y="236" font-family="DejaVu Sans, sans-serif" font-weight="bold" font-size="30" text-anchor="middle" fill="#4a3a48">{word}</text>'))

# Sample card pictures: a stage portrait per card.
cards = [("1001", "#ff9bc8", "#7c4dff"), ("1002", "#7ad7ff", "#3d5fe0"), ("1003", "#ffd36e", "#ef6f3a"),
         ("1004", "#a8e6c9", "#2f8f74"), ("1005", "#ffb3a8", "#c2508f"), ("1006", "#c9b3ff", "#4a2ea0"),
         ("1007", "#b3e5ff", "#2a7fb0"), ("1008", "#ffe08a", "#d08a20")]
for cid, c1, c2 in cards:
    for suffix in ("", "_evolved"):
        write(f"bundle/Character/Card/c_card_{cid}{suffix}.svg", svg(340, 420,
            f'<rect width="340" height="420" fill="url(#g)"/>'
            '<circle cx="270" cy="70" r="60" fill="#ffffff" fill-opacity="0.25"/>'
            '<circle cx="170" cy="170" r="78" fill="#fff1e6"/>'
            f'<path d="M92 160 Q96 70 170 72 Q246 70 250 160 Q240 118 170 112 Q100 118 92 160 Z" fill="{c2}"/>'
            '<circle cx="142" cy="176" r="9" fill="#4a3a48"/><circle cx="198" cy="176" r="9" fill="#4a3a48"/>'
            '<path d="M150 208 Q170 224 190 208" stroke="#e25ba8" stroke-width="6" fill="none" stroke-linecap="round"/>'
            f'<path d="M60 420 Q60 270 170 262 Q280 270 280 420 Z" fill="{c2}"/>'
            '<path d="M130 290 L170 330 L210 290" stroke="#ffffff" stroke-width="8" fill="none"/>',
            grad("g", c1, "#ffffff")))
