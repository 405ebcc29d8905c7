#!/usr/bin/env python3
# Writes the story stage's effects: the telop, flash and filter templates
# (content/adventure/effects/<Kind>/<name>/<Kind>.json, built to BundleObjects/Adventure/), their art
# (content/ui/adventure/effects/, built to UI/Adventure/Effects/) and the effect layers of
# content/ui/scenes/AdventureScene.json (fade layers, filter, flash and telop roots, the shake
# targets; the rest of the template is kept as it is). Each effect's look is key frames of its
# objects' alpha, position and scale per animator state ("In", and "Out" for a filter).
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, node, stretch, text, write_svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'effects')
EFFECTS = os.path.join(HERE, '..', '..', 'adventure', 'effects')
SCENE = os.path.join(HERE, '..', 'scenes', 'AdventureScene.json')
SPRITE = 'UI/Adventure/Effects/'
WHITE = '#FFFFFFFF'


def make_art():
    os.makedirs(ART, exist_ok=True)
    write_svg(ART, 'telop_band', 1920, 220,
              '<defs><linearGradient id="b" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#2A1848" stop-opacity="0"/>'
              '<stop offset="0.18" stop-color="#2A1848" stop-opacity="0.92"/><stop offset="0.82" stop-color="#2A1848" stop-opacity="0.92"/>'
              '<stop offset="1" stop-color="#2A1848" stop-opacity="0"/></linearGradient>'
              '<linearGradient id="l" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#F0609F" stop-opacity="0"/>'
              '<stop offset="0.5" stop-color="#F7A8CC"/><stop offset="1" stop-color="#F0609F" stop-opacity="0"/></linearGradient></defs>'
              '<rect width="1920" height="220" fill="url(#b)"/><rect y="18" width="1920" height="4" fill="url(#l)"/>'
              '<rect y="198" width="1920" height="4" fill="url(#l)"/>'
              '<g fill="#F7A8CC" opacity="0.9"><path d="M560 110l14-8 14 8-14 8z"/><path d="M1332 110l14-8 14 8-14 8z"/></g>\n')
    write_svg(ART, 'telop_plate', 640, 120,
              '<defs><linearGradient id="p" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#F0609F"/>'
              '<stop offset="1" stop-color="#8A5CD0" stop-opacity="0.85"/></linearGradient></defs>'
              '<path d="M0 0h600l40 60-40 60H0z" fill="url(#p)"/><path d="M0 10h584l34 50-34 50H0z" fill="none" stroke="#FFFFFF" '
              'stroke-opacity="0.6" stroke-width="3"/>\n')
    write_svg(ART, 'vignette', 480, 270,
              '<defs><radialGradient id="v" cx="0.5" cy="0.5" r="0.72"><stop offset="0.55" stop-color="#140A24" stop-opacity="0"/>'
              '<stop offset="1" stop-color="#140A24" stop-opacity="0.92"/></radialGradient></defs>'
              '<rect width="480" height="270" fill="url(#v)"/>\n')
    write_svg(ART, 'flash_burst', 480, 270,
              '<defs><radialGradient id="f" cx="0.5" cy="0.5" r="0.75"><stop offset="0" stop-color="#FFFFFF"/>'
              '<stop offset="0.6" stop-color="#FFF4FA" stop-opacity="0.9"/><stop offset="1" stop-color="#F7A8CC" stop-opacity="0.55"/>'
              '</radialGradient></defs><rect width="480" height="270" fill="url(#f)"/>\n')


def track(target, prop, keys):
    return {'m_Target': target, 'm_Property': prop, 'm_Keys': [{'m_Time': t, 'm_Value': v} for t, v in keys]}


def state(name, length, tracks):
    return {'m_Name': name, 'm_Length': length, 'm_Loop': False, 'm_Tracks': tracks}


def effect_root(name, kind, states, children, extra=None):
    comps = [{'type': 'CanvasGroup', 'm_Alpha': 0, 'm_Interactable': False, 'm_BlocksRaycasts': False},
             {'type': 'Animator'},
             {'type': 'Tarsk.Scenes.Adventure.AdventureKeyframes', 'm_States': states},
             {'type': 'Tarsk.AnimatorPlayerLite', 'm_StateInfoList': [{'m_StateName': s['m_Name'], 'm_Layer': 0} for s in states]},
             dict({'type': 'Tarsk.Scenes.Adventure.' + kind, 'm_AnimPlayer': '.'}, **(extra or {}))]
    return stretch(name, comps, children)


def telops():
    # A title card: the band opens from the centre, the text slides in and all of it fades away.
    title = effect_root('TelopTitle', 'AdventureTelop', [state('In', 2.6, [
        track('', 'alpha', [(0, 0), (0.25, 1), (2.2, 1), (2.6, 0)]),
        track('Band', 'scale', [(0, 0.6), (0.3, 1)]),
        track('Band/Text', 'x', [(0, 80), (0.45, 0)]),
    ])], [image('Band', SPRITE + 'telop_band', size=(1920, 220), children=[
        text('Text', '', size=(1400, 120), font=64, color=WHITE, align='Center')])], {'m_Text': 'Band/Text'})
    # A time or place caption: a plate slides in from the left edge and out again.
    time = effect_root('TelopTime', 'AdventureTelop', [state('In', 2.2, [
        track('', 'alpha', [(0, 0), (0.2, 1), (1.9, 1), (2.2, 0)]),
        track('Plate', 'x', [(0, -680), (0.35, 0), (1.9, 0), (2.2, -120)]),
    ])], [image('Plate', SPRITE + 'telop_plate', size=(640, 120), anchor=((0, 1), (0, 1)), children=[
        text('Text', '', pos=(-20, 0), size=(520, 90), font=48, color=WHITE, align='Center')])], {'m_Text': 'Plate/Text'})
    # The plate sits near the top-left corner.
    time['children'][0]['rect']['pivot'] = [0, 1]
    time['children'][0]['rect']['anchoredPosition'] = [0, -120]
    return {'TelopTitle': title, 'TelopTime': time}


def flashes():
    white = effect_root('FlashWhite', 'AdventureFlash', [state('In', 0.5, [
        track('', 'alpha', [(0, 0), (0.08, 1), (0.5, 0)])])], [image('Light', color=WHITE, fill=True)])
    burst = effect_root('FlashBurst', 'AdventureFlash', [state('In', 0.7, [
        track('', 'alpha', [(0, 0), (0.1, 1), (0.7, 0)]),
        track('Light', 'scale', [(0, 1.2), (0.7, 1)])])], [image('Light', SPRITE + 'flash_burst', fill=True)])
    return {'FlashWhite': white, 'FlashBurst': burst}


def filters():
    def filt(name, alpha, children):
        return effect_root(name, 'AdventureScreenFilter', [
            state('In', 0.6, [track('', 'alpha', [(0, 0), (0.6, alpha)])]),
            state('Out', 0.6, [track('', 'alpha', [(0, alpha), (0.6, 0)])])], children)
    def blur(direction, radius):
        # No picture: the engine's one-direction blur shows the stage behind it blurred.
        return [image('Blur', fill=True, extra=[
            {'type': 'Tarsk.Scenes.Adventure.AdventureDirectionalBlur', 'm_Direction': direction, 'm_Radius': radius}])]
    return {
        # A rush or a dizzy moment: the layer behind smeared sideways; a daze: smeared downwards.
        'FilterBlurSide': filt('FilterBlurSide', 1.0, blur([1, 0], 14)),
        'FilterBlurDown': filt('FilterBlurDown', 0.85, blur([0, 1], 9)),
        'FilterSepia': filt('FilterSepia', 0.38, [image('Tint', color='#A0703CFF', fill=True)]),
        'FilterNight': filt('FilterNight', 0.45, [image('Tint', color='#1A2A6AFF', fill=True)]),
        'FilterVignette': filt('FilterVignette', 1.0, [image('Shade', SPRITE + 'vignette', fill=True)]),
    }


def write_templates():
    for kind, table in (('Telop', telops()), ('Flash', flashes()), ('Filter', filters())):
        for name, root in table.items():
            folder = os.path.join(EFFECTS, kind, name)
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, kind + '.json'), 'w', encoding='utf-8') as f:
                json.dump(root, f, ensure_ascii=False, indent=1)
                f.write('\n')


def fade_layer(name):
    return image(name, color='#FFFFFF00', fill=True, active=False, extra=[{'type': 'Tarsk.Scenes.Adventure.AdventureFadeUI'}])


def patch_scene():
    with open(SCENE, encoding='utf-8') as f:
        scene = json.load(f)
    effect_names = {'BackFade', 'FrontFade', 'FilterBack', 'FilterFront', 'FilterAll', 'Flashes', 'Telops'}
    children = [c for c in scene['children'] if c['name'] not in effect_names]
    names = [c['name'] for c in children]

    def insert_after(anchor, objects):
        at = names.index(anchor) + 1
        children[at:at] = objects
        names[at:at] = [o['name'] for o in objects]

    # Depths: the background, the layer without characters, the characters and still, the layer
    # without text, the text window, then everything over the whole stage.
    insert_after('Background', [fade_layer('BackFade'), stretch('FilterBack')])
    insert_after('Still', [fade_layer('FrontFade'), stretch('FilterFront')])
    insert_after('TextWindow', [stretch('FilterAll'), stretch('Flashes'), stretch('Telops')])
    scene['children'] = children
    for c in children:
        if c['name'] == 'Veil':
            comps = [x for x in c['components'] if x['type'] != 'Tarsk.Scenes.Adventure.AdventureFadeUI']
            comps.append({'type': 'Tarsk.Scenes.Adventure.AdventureFadeUI'})
            c['components'] = comps
    keep = [x for x in scene['components'] if not x['type'].startswith('Tarsk.Scenes.Adventure.Adventure') or x['type'] in (
        'Tarsk.Scenes.Adventure.AdventureMenuController', 'Tarsk.Scenes.Adventure.AdventureUIManager')]
    at = next(i for i, x in enumerate(keep) if x['type'] == 'Lumeva.AdventureStageView')
    keep[at:at] = [
        {'type': 'Tarsk.Scenes.Adventure.AdventureFadeController', 'm_AllFade': 'Veil', 'm_TextLessFade': 'FrontFade',
         'm_CharacterLessFade': 'BackFade'},
        {'type': 'Tarsk.Scenes.Adventure.AdventureFilterController', 'm_AllRoot': 'FilterAll', 'm_FrontRoot': 'FilterFront',
         'm_BackRoot': 'FilterBack'},
        {'type': 'Tarsk.Scenes.Adventure.AdventureFlashController', 'm_FlashRoot': 'Flashes'},
        {'type': 'Tarsk.Scenes.Adventure.AdventureTelopController', 'm_TelopRoot': 'Telops'},
        {'type': 'Tarsk.Scenes.Adventure.AdventureScreenController', 'm_ShakeTargetRoot': ['Background', 'Characters', 'Still']},
    ]
    for x in keep:
        if x['type'] == 'Lumeva.AdventureStageView':
            x.update({'m_FadeController': '.', 'm_FilterController': '.', 'm_FlashController': '.', 'm_TelopController': '.',
                      'm_ScreenController': '.'})
    scene['components'] = keep
    with open(SCENE, 'w', encoding='utf-8') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    make_art()
    write_templates()
    patch_scene()
