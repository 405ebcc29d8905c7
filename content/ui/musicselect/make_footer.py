#!/usr/bin/env python3
# The music select footer's per-level background and event logo: writes the background tint of
# each level (content/ui/musicselect/materials/footer_bg_<level>.json, material descriptions
# built to UI/MusicSelect/), names them and the footer panel in the footer's fields, and places
# the event logo image on the event song button, in content/ui/scenes/MusicSelectScene.json
# (the rest of the template is kept as it is; run again after a change here).
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from uikit import image  # noqa: E402

SCENE = os.path.join(HERE, '..', 'scenes', 'MusicSelectScene.json')
MATERIALS = os.path.join(HERE, 'materials')
# Level number, name and tint of the footer panel.
LEVELS = [(1, 'normal', '#D2ECFFFF'), (2, 'hard', '#D6F5CFFF'), (3, 'expert', '#FFE2C2FF'), (4, 'master', '#EBD6FFFF')]


def main():
    os.makedirs(MATERIALS, exist_ok=True)
    for _, name, tint in LEVELS:
        with open(os.path.join(MATERIALS, f'footer_bg_{name}.json'), 'w', encoding='utf-8') as f:
            json.dump({'shader': 'UI/Tint', 'color': tint}, f, indent=1)
            f.write('\n')
    with open(SCENE, encoding='utf-8') as f:
        scene = json.load(f)
    footer = next(c for c in scene['children'] if c['name'] == 'Footer')
    content = next(c for c in footer['components'] if c['type'] == 'Lumeva.MusicSelectFooterContent')
    content['m_Background'] = 'Footer/Panel'
    content['m_BgMaterials'] = [{'level': level, 'material': f'UI/MusicSelect/footer_bg_{name}.json'} for level, name, _ in LEVELS]
    content['m_EventIcon'] = 'Footer/EventIcon/Logo'
    button = next(c for c in footer['children'] if c['name'] == 'EventIcon')
    logo = image('Logo', None, (0, 0), (104, 104))
    logo['components'][1]['m_PreserveAspect'] = True
    button['children'] = [c for c in button.get('children', []) if c['name'] != 'Logo'] + [logo]
    with open(SCENE, 'w', encoding='utf-8') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    main()
