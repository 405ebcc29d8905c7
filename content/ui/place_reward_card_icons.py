#!/usr/bin/env python3
# Gives the reward icons (Tarsk.RewardIcon) of the screens whose rewards are often cards (the
# present box, the mission and bingo rewards, the event rewards and next rewards, the exchange
# items) their character image icon: a "Card" object over the icon's body, hidden until a card
# reward loads, with its picture and (through place_chara_icon_parts) its background, frame,
# rarity mark, level label and loading cover, bound as the icon's m_CharaImageIcon with the parts
# a card reward shows (m_charaImageIconParts: icon, frame, background and rarity, no level).
# Run again after a listed screen's own script wrote its template anew; an icon that has its
# character image icon already is left as it is.
import json
import os

from place_chara_icon_parts import place as place_parts
from uikit import image, node

HERE = os.path.dirname(os.path.abspath(__file__))
TYPE = 'Tarsk.RewardIcon'
# Icon, frame, background and rarity (Lumeva.UI.CharaImageIcon.Visibility.NoLevel).
CARD_PARTS = 23
TEMPLATES = [
    'event/EventRewardListDialog.json',
    'mission/BeginnerMissionDialog.json', 'mission/MissionDialog.json',
    'presentbox/PresentBoxDialog.json',
    'scenes/EventRewardScene.json', 'scenes/EventTopScene.json', 'scenes/ExchangeItemListScene.json',
    'scenes/MultiEventTopScene.json',
]


def fixed_size(n):
    r = n.get('rect', {})
    if r.get('anchorMin', [0.5, 0.5]) == r.get('anchorMax', [0.5, 0.5]) and 'sizeDelta' in r:
        return r['sizeDelta']
    return None


def body_square(icon, body):
    # Where the icon's body lies: its size (the icon's less the stretched body's inset) and place.
    w, h = fixed_size(icon) or (100, 100)
    r = body.get('rect', {})
    if fixed_size(body):
        bw, bh = fixed_size(body)
    elif r.get('anchorMin') == [0, 0] and r.get('anchorMax') == [1, 1]:
        dw, dh = r.get('sizeDelta', [0, 0])
        bw, bh = w + dw, h + dh
    else:
        bw, bh = w, h
    return min(bw, bh), r.get('anchoredPosition', [0, 0])


def give_card_icon(icon, path):
    comp = next(c for c in icon['components'] if c['type'] == TYPE)
    if 'm_CharaImageIcon' in comp or 'm_Core' not in comp:
        return False
    body_name = comp['m_Core'].rsplit('/', 1)[-1]
    children = icon.setdefault('children', [])
    body = next(c for c in children if c['name'] == body_name)
    side, pos = body_square(icon, body)
    side = round(side, 2)
    card_path = (path + '/' if path else '') + 'Card'
    card = node('Card', pos, (side, side), [{'type': 'Lumeva.UI.CharaImageIcon', 'm_Icon': card_path + '/Picture'}],
                [image('Picture', None, color='#FFFFFFFF', fill=True)], active=False)
    place_parts(card)
    children.insert(children.index(body) + 1, card)
    comp['m_CharaImageIcon'] = card_path
    comp['m_charaImageIconParts'] = CARD_PARTS
    return True


def walk(n, path):
    changed = False
    if any(c['type'] == TYPE for c in n.get('components', [])):
        changed = give_card_icon(n, path)
    for c in n.get('children', []):
        changed = walk(c, (path + '/' if path else '') + c['name']) or changed
    return changed


def main():
    for rel in TEMPLATES:
        path = os.path.join(HERE, rel)
        with open(path, encoding='utf-8') as f:
            raw = f.read()
        template = json.loads(raw)
        # Paths inside a template start below its root object.
        changed = False
        for c in template.get('children', []):
            changed = walk(c, c['name']) or changed
        if any(c['type'] == TYPE for c in template.get('components', [])):
            changed = give_card_icon(template, '') or changed
        if changed:
            with open(path, 'w', encoding='utf-8') as f:
                # Written as it was: escaped or plain non-ASCII text, a closing newline or none.
                f.write(json.dumps(template, ensure_ascii='\\u' in raw, indent=1) + ('\n' if raw.endswith('\n') else ''))


if __name__ == '__main__':
    main()
