#!/usr/bin/env python3
"""Writes the sample skins of the live: tap-effect set 2 ("Star", the live_tap_effect row 2),
its SVG art (art/, built to UI/Live/ beside the live's own art) and its effect objects
(effects/TapEffectStar_*.json, made from set 1's objects with the star pictures in place of the
round ones; the build copies them per lane as it does set 1's). Run it after changing set 1's
objects or the star look; the build rasterises the SVGs.

It also writes the rhythm-icon skin 2 ("Starlight": its atlas, pictures and connecting-line
materials per card type) and the lane skin 2 (its atlas with the stage picture) under bundle/,
at the asset paths the skin loaders ask for; the build rasterises their SVGs there and copies
the atlas and material descriptions. Skin 1 of each is the live template's own pictures.

The lane skin's atlas holds the stage picture (lanes without their rings) and the rings'
picture ("lane_rings": every lane's ring where the stage's lanes end by default), from which
the live cuts each lane's ring and draws it at that lane's end point."""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SET1 = os.path.join(HERE, '..', 'effects')
ART = os.path.join(HERE, 'art')
EFFECTS = os.path.join(HERE, 'effects')
SIZE = 220

# The judgement's colour of each burst of set 1, and the star's picture that replaces it.
BURSTS = {
    'tap_effect_perfect': ('#fff3a8', '#ffb020'),
    'tap_effect_great': ('#ffd6f4', '#ff5fc8'),
    'tap_effect_good': ('#d4f2ff', '#3fb8ff'),
    'tap_effect_bad': ('#e2dcff', '#8a78ff'),
    'tap_effect_empty': ('#ffffff', '#c8d0ff'),
    'tap_effect_long': ('#e0fff2', '#3fe0a8'),
    'hold_effect': ('#fff8d8', '#ffd040'),
}


def star(cx, cy, outer, inner, points=5, turn=-90.0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        pts.append(f'{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}')
    return ' '.join(pts)


def burst_svg(light, deep):
    c = SIZE / 2
    sparkles = ''.join(
        f'<polygon points="{star(c + 86 * math.cos(math.radians(a)), c + 86 * math.sin(math.radians(a)), 12, 4, 4, a)}" '
        f'fill="{light}" fill-opacity="0.9"/>' for a in range(18, 360, 72))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f'  <defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{light}" '
            f'stop-opacity="0.9"/><stop offset="0.6" stop-color="{deep}" stop-opacity="0.45"/><stop offset="1" '
            f'stop-color="{deep}" stop-opacity="0"/></radialGradient></defs>\n'
            f'  <circle cx="{c}" cy="{c}" r="{c - 2}" fill="url(#g)"/>\n'
            f'  <polygon points="{star(c, c, 74, 30)}" fill="none" stroke="#ffffff" stroke-width="6" '
            f'stroke-linejoin="round" stroke-opacity="0.95"/>\n'
            f'  <polygon points="{star(c, c, 52, 21)}" fill="{light}" fill-opacity="0.55"/>\n'
            f'  {sparkles}\n</svg>\n')


def swap_sprites(node):
    for component in node.get('components', []):
        sprite = component.get('m_Sprite', '')
        name = sprite[len('UI/Live/'):] if sprite.startswith('UI/Live/') else ''
        if name in BURSTS:
            component['m_Sprite'] = 'UI/Live/star_' + name
    for child in node.get('children', []):
        swap_sprites(child)


BUNDLE = os.path.join(HERE, 'bundle')
STAGE = os.path.join(HERE, '..', 'art', 'live_stage.svg')
RINGS = os.path.join(HERE, '..', 'art', 'lane_rings.svg')
MARKER_SKIN = 'rhythm_icon_starlight'
MARKER_SKIN_ID = 2
LANE_SKIN = 'lane_starlight'
CARD_TYPES = range(0, 5)  # NONE, SMILE, PURE, COOL, SKILL
# The connecting line's colour per card type.
LINE_COLOURS = {0: '#FFFFFF', 1: '#FFB8DC', 2: '#A8FFC8', 3: '#A8D8FF', 4: '#FFE6A0'}

STARLIGHT = {
    'marker_base': (150, 150, """
  <defs><radialGradient id="g" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#e4ecff"/><stop offset="0.55" stop-color="#6f8cff"/><stop offset="1" stop-color="#3a3fc8"/></radialGradient></defs>
  <circle cx="75" cy="75" r="68" fill="#fff4c8"/>
  <circle cx="75" cy="75" r="60" fill="#ffd66b"/>
  <circle cx="75" cy="75" r="55" fill="url(#g)"/>
  <polygon points="{sparkle}" fill="#ffffff" opacity="0.85"/>"""),
    'marker_sync': (150, 150, """
  <circle cx="75" cy="75" r="70" fill="none" stroke="#ffd66b" stroke-width="8" stroke-dasharray="18 7"/>"""),
    'marker_star': (72, 72, """
  <polygon points="{star}" fill="#ffffff" stroke="#6f8cff" stroke-width="3" stroke-linejoin="round"/>"""),
    'marker_slider': (150, 44, """
  <rect x="4" y="6" width="142" height="32" rx="16" fill="#fff4c8" opacity="0.9"/>
  <polygon points="100,10 140,22 100,34" fill="#6f8cff"/>"""),
    # The line's texture: bright in the middle of its width, with sparkles along it.
    'connect_line': (64, 16, """
  <defs><linearGradient id="w" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.15"/><stop offset="0.5" stop-color="#ffffff"/><stop offset="1" stop-color="#ffffff" stop-opacity="0.15"/></linearGradient></defs>
  <rect width="64" height="16" fill="url(#w)"/>
  <circle cx="16" cy="8" r="3" fill="#fffbe8"/>
  <circle cx="48" cy="8" r="2" fill="#fffbe8"/>"""),
}


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
            f'{body}\n</svg>\n')


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        json.dump(data, f, indent=1)
        f.write('\n')


def write_marker_skin():
    folder = os.path.join(BUNDLE, 'BundleObjects', 'Live', 'LiveSkin')
    os.makedirs(os.path.join(folder, MARKER_SKIN), exist_ok=True)
    for name, (w, h, body) in STARLIGHT.items():
        body = body.replace('{sparkle}', star(60, 52, 18, 5, 4, -90.0)).replace('{star}', star(36, 37, 33, 14))
        with open(os.path.join(folder, MARKER_SKIN, name + '.svg'), 'w') as f:
            f.write(svg(w, h, body))
    # One set of pictures serves every card type.
    sprites = [{'name': f'{name}_{t}', 'picture': f'{MARKER_SKIN}/{name}.png'}
               for t in CARD_TYPES for name in ('marker_base', 'marker_sync', 'marker_star', 'marker_slider')]
    write_json(os.path.join(folder, MARKER_SKIN + '.spriteatlas'), {'sprites': sprites})
    for t in CARD_TYPES:
        write_json(os.path.join(folder, f'NoteConnectLine_{MARKER_SKIN_ID}_{t}.mat'), {
            'shader': 'UI/Default', 'color': LINE_COLOURS[t],
            'textures': {'_MainTex': {'picture': f'{MARKER_SKIN}/connect_line.png', 'scale': [1, 1], 'offset': [0, 0]}}})


def write_lane_skin():
    folder = os.path.join(BUNDLE, 'Tarsk', 'CommonScene', 'Atlas', 'LaneAtlases', LANE_SKIN)
    os.makedirs(folder, exist_ok=True)
    # The template's stage and rings in the night blue and gold of the skin.
    for source, name in ((STAGE, 'lane_stage'), (RINGS, 'lane_rings')):
        with open(source) as f:
            picture = f.read()
        for old, new in (('#2a1040', '#0e1c52'), ('#ff9ccb', '#ffd66b')):
            picture = picture.replace(old, new)
        with open(os.path.join(folder, name + '.svg'), 'w') as f:
            f.write(picture)
    write_json(os.path.join(folder, LANE_SKIN + '.spriteatlas'),
               {'sprites': [{'name': name, 'picture': name + '.png'} for name in ('lane_stage', 'lane_rings')]})


def main():
    write_marker_skin()
    write_lane_skin()
    os.makedirs(ART, exist_ok=True)
    os.makedirs(EFFECTS, exist_ok=True)
    for name, (light, deep) in BURSTS.items():
        with open(os.path.join(ART, 'star_' + name + '.svg'), 'w') as f:
            f.write(burst_svg(light, deep))
    for kind in ('Empty', 'Long', 'LongLoop'):
        with open(os.path.join(SET1, f'TapEffect_{kind}.json')) as f:
            obj = json.load(f)
        obj['name'] = f'TapEffectStar_{kind}'
        swap_sprites(obj)
        with open(os.path.join(EFFECTS, f'TapEffectStar_{kind}.json'), 'w') as f:
            json.dump(obj, f, indent=1)
            f.write('\n')


if __name__ == '__main__':
    main()
