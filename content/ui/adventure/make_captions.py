#!/usr/bin/env python3
# Writes the location caption and the episode title of content/ui/scenes/AdventureScene.json
# (the objects "Location" over the talk window and "Title" over the veil, and their controllers on the screen's
# root; the rest of the template is kept as it is). Each plays one keyframed look, state 0 "In":
# the place name on its plate slides in from the left and out again; the title's number and name
# open on a band in the middle of the screen and fade away.
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, stretch, text  # noqa: E402
from make_effects import SCENE, SPRITE, WHITE, state, track  # noqa: E402

PINK = '#F7A8CCFF'


# Paths in the screen's template start at its root; `fields` name objects under the caption.
def overlay(name, kind, look, children, fields):
    comps = [{'type': 'CanvasGroup', 'm_Alpha': 0, 'm_Interactable': False, 'm_BlocksRaycasts': False},
             {'type': 'Animator'},
             {'type': 'Tarsk.Scenes.Adventure.AdventureKeyframes', 'm_States': [look]},
             {'type': 'Tarsk.AnimatorPlayerLite', 'm_StateInfoList': [{'m_StateName': look['m_Name'], 'm_Layer': 0}]},
             dict({'type': 'Lumeva.' + kind, 'm_AnimPlayer': name}, **{k: name + '/' + v for k, v in fields.items()})]
    return stretch(name, comps, children, active=False)


def location():
    plate = image('Plate', 'UI/Adventure/caption', size=(760, 104), anchor=((0, 1), (0, 1)), children=[
        text('Text', '', pos=(-10, 0), size=(660, 80), font=44, color=WHITE)])
    plate['rect']['pivot'] = [0, 1]
    plate['rect']['anchoredPosition'] = [0, -98]
    look = state('In', 2.0, [
        track('', 'alpha', [(0, 0), (0.2, 1), (1.7, 1), (2.0, 0)]),
        track('Plate', 'x', [(0, -760), (0.35, 0), (1.7, 0), (2.0, -120)]),
    ])
    return overlay('Location', 'AdventureLocation', look, [plate], {'m_LocationName': 'Plate/Text'})


def title():
    band = image('Band', SPRITE + 'telop_band', size=(1920, 220), children=[
        text('Number', '', pos=(0, 52), size=(600, 56), font=40, color=PINK, align='Center'),
        text('Name', '', pos=(0, -22), size=(1400, 100), font=64, color=WHITE, align='Center')])
    look = state('In', 2.0, [
        track('', 'alpha', [(0, 0), (0.25, 1), (1.65, 1), (2.0, 0)]),
        track('Band', 'scale', [(0, 0.6), (0.3, 1)]),
        track('Band/Name', 'x', [(0, 80), (0.45, 0)]),
    ])
    return overlay('Title', 'AdventureTitle', look, [band], {'m_TitleName': 'Band/Name', 'm_TitleNumber': 'Band/Number'})


def patch_scene():
    with open(SCENE, encoding='utf-8') as f:
        scene = json.load(f)
    children = [c for c in scene['children'] if c['name'] not in ('Caption', 'Location', 'Title')]
    # The place caption lies over the stage and its talk; the title card over everything but the
    # menu, so that it shows on the black an episode opens with.
    at = [c['name'] for c in children].index('TextWindow') + 1
    children[at:at] = [location()]
    at = [c['name'] for c in children].index('Veil') + 1
    children[at:at] = [title()]
    scene['children'] = children
    kinds = ('Lumeva.AdventureLocationController', 'Lumeva.AdventureTitleController')
    comps = [x for x in scene['components'] if x['type'] not in kinds]
    at = next(i for i, x in enumerate(comps) if x['type'] == 'Lumeva.AdventureStageView')
    comps[at:at] = [{'type': kinds[0], 'm_Overlay': 'Location'}, {'type': kinds[1], 'm_Overlay': 'Title'}]
    for x in comps:
        if x['type'] == 'Lumeva.AdventureStageView':
            x.pop('m_Caption', None)
            x.pop('m_CaptionText', None)
            x.update({'m_LocationController': '.', 'm_TitleController': '.'})
    scene['components'] = comps
    with open(SCENE, 'w', encoding='utf-8') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    patch_scene()
