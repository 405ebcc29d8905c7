#!/usr/bin/env python3
# The duplicate-card badge of the next point reward's icon on the event tops: what a duplicate
# of a held card turns into, shown by the icon (hidden until then). Places it in
# content/ui/scenes/EventTopScene.json and MultiEventTopScene.json (replacing one placed before;
# the rest of the templates is kept as it is) and its art in content/ui/event/art; the reward
# overlay's rows use the same badge.
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
from uikit import image, text, write_svg  # noqa: E402

SCENES = os.path.join(HERE, '..', 'scenes')
ART = os.path.join(HERE, 'art')
WHITE = '#FFFFFFFF'


def place(file):
    with open(file, encoding='utf-8') as f:
        top = json.load(f)

    def walk(n, path):
        for comp in n.get('components', []):
            if comp['type'] == 'Lumeva.Event.EventNextRewardTopView':
                yield comp['m_RewardIcon']
        for c in n.get('children', []):
            yield from walk(c, path + [c['name']])

    def find(n, parts):
        for p in parts:
            n = next(c for c in n.get('children', []) if c['name'] == p)
        return n
    for icon_path in list(walk(top, [])):
        icon = find(top, icon_path.split('/'))
        icon['children'] = [c for c in icon['children'] if c['name'] != 'CardExchange']
        icon['children'].append(image('CardExchange', 'UI/Event/card_exchange_badge', (0, -42), (100, 40), active=False,
                                      children=[text('Label', '', (12, 1), (64, 34), 24, WHITE, 'Center')]))
        core = next(c for c in icon['components'] if c['type'] == 'Tarsk.RewardIcon')
        core.update({'m_cardExchangeItemRoot': icon_path + '/CardExchange', 'm_cardExchangeItemText': icon_path + '/CardExchange/Label'})
    with open(file, 'w', encoding='utf-8') as f:
        json.dump(top, f, ensure_ascii=False, indent=1)
        f.write('\n')


def make_art():
    write_svg(ART, 'card_exchange_badge', 136, 54, '''  <rect x="2" y="2" width="132" height="50" rx="25" fill="#3B2D7A" fill-opacity="0.88" stroke="#FFFFFF" stroke-width="3"/>
  <circle cx="27" cy="27" r="14" fill="#FFD66B"/>
''')


if __name__ == '__main__':
    make_art()
    for name in ('EventTopScene.json', 'MultiEventTopScene.json'):
        place(os.path.join(SCENES, name))
