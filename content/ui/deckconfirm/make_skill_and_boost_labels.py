#!/usr/bin/env python3
# Writes the centre-skill row of the deck status on the deck confirmation and both deck edit
# screens (content/ui/scenes/DeckConfirmScene.json, DeckEditScene.json, EventDeckEditScene.json;
# the rest of each template is kept as it is), whose leader's skill name sits over its detail
# text, and the deck confirmation's boost button's two labels, the LP one for a normal live and
# the item one for a live of the event (the button shows one of them). Run it after changing
# them here.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import text  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, '..', 'scenes')
SCENE = os.path.join(SCENES, 'DeckConfirmScene.json')
STATUS_SCENES = [os.path.join(SCENES, name) for name in ('DeckConfirmScene.json', 'DeckEditScene.json', 'EventDeckEditScene.json')]
VIOLET = '#8A63E8FF'
INK = '#3A2466FF'
GREY = '#6E5F86FF'


def child(n, name):
    return next(c for c in n['children'] if c['name'] == name)


def centred(n):
    n['rect'] = dict({'anchorMin': [0.5, 0.5], 'anchorMax': [0.5, 0.5]}, **n['rect'])
    return n


def load(path):
    with open(path) as f:
        return json.load(f)


def store(path, scene):
    with open(path, 'w') as f:
        f.write(json.dumps(scene, indent=1, ensure_ascii=False) + '\n')


def patch_status(path):
    scene = load(path)
    status = child(scene, 'Status')
    skill = child(status, 'Skill')
    skill['children'] = [c for c in skill['children'] if c['name'] in ('Label',)] + [
        text('Value', '', (120, 13), (500, 34), 26, INK),
        text('Detail', '', (120, -16), (500, 26), 19, GREY)]
    for comp in status['components']:
        if comp['type'] == 'Tarsk.Scenes.DeckConfirm.DeckConfirmDeckStatus':
            comp['m_CenterSkillText'] = 'Status/Skill/Detail'
    store(path, scene)


def patch_boost():
    scene = load(SCENE)
    boost = child(scene, 'Boost')
    value = child(boost, 'Value')
    value['rect']['sizeDelta'] = [52, 56]
    value['rect']['anchoredPosition'] = [52, 0]
    boost['children'] = [centred(text('Normal', '消費LP', (-28, 0), (104, 50), 22, VIOLET, 'Center')),
                         centred(dict(text('Event', '消費アイテム', (-28, 0), (104, 50), 22, VIOLET, 'Center'), active=False)),
                         value]
    for comp in scene['components']:
        if comp['type'] == 'LpBoostButton':
            comp.update({'normalTextObj': 'Boost/Normal', 'eventTextObj': 'Boost/Event'})
    store(SCENE, scene)


if __name__ == '__main__':
    for path in STATUS_SCENES:
        patch_status(path)
    patch_boost()
