#!/usr/bin/env python3
"""Writes the sample skins of the live: tap-effect set 2 ("Star", the live_tap_effect row 2),
its SVG art (art/, built to UI/Live/ beside the live's own art) and its effect objects
(effects/TapEffectStar_*.json, made from set 1's objects with the star pictures in place of the
round ones; the build copies them per lane as it does set 1's). Run it after changing set 1's
objects or the star look; the build rasterises the SVGs."""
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


def main():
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
