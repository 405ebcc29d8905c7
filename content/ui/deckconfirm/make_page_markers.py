#!/usr/bin/env python3
# Writes the page-marker items of the deck confirmation and the deck edit screens
# (content/ui/scenes/DeckConfirmScene.json and DeckEditScene.json; the rest of each template is
# kept as it is): each item shows the card type of its deck's leader in its own icon image, with
# the smile, pure and cool sprites of the card-type icons. Run it after changing the items here.
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = [os.path.join(HERE, '..', 'scenes', name) for name in ('DeckConfirmScene.json', 'DeckEditScene.json')]
TYPE_ICONS = ['UI/Nodes/type_1', 'UI/Nodes/type_2', 'UI/Nodes/type_3']  # smile, pure, cool
ITEM = 'Tarsk.Scenes.DeckConfirm.DeckConfirmPageMarkerItem'


def patch(path):
    with open(path) as f:
        raw = f.read()
    scene = json.loads(raw)
    markers = next(c for c in scene['children'] if c['name'] == 'Markers')
    for item in markers['children']:
        base = 'Markers/' + item['name']
        for comp in item['components']:
            if comp['type'] == ITEM:
                comp.update({'m_IconImage': base + '/Leader', 'm_TypeIcon': TYPE_ICONS})
        for child in item.get('children', []):
            if child['name'] == 'Leader':
                child['components'] = [c for c in child['components'] if c['type'] != 'Tarsk.DataNode.CardType']
    for comp in scene['components']:
        comp.pop('m_PageMarkerTypeIcons', None)
    with open(path, 'w') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        if raw.endswith('\n'):
            f.write('\n')


if __name__ == '__main__':
    for scene in SCENES:
        patch(scene)
