#!/usr/bin/env python3
# Writes the recommended-list parts of the music select screen: the bar shown in recommend mode
# over the sort bar (the list's name, the previous and next list, the info button to the lists)
# and the footer's recommended-list button with its two faces and its badge, their art
# (content/ui/musicselect/art/) and the scene's fields naming them in
# content/ui/scenes/MusicSelectScene.json (the rest of the template is kept as it is).
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from uikit import image, node, text, write_svg  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, 'art')
SCENE = os.path.join(HERE, '..', 'scenes', 'MusicSelectScene.json')
A = 'UI/MusicSelect/'
WHITE = '#FFFFFFFF'
INK = '#4A2E6EFF'
BAR = 'RecommendBar'


def make_art():
    write_svg(ART, 'recommend_bar', 620, 84, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#F0609E"/>
    <stop offset="1" stop-color="#A65CF0"/></linearGradient></defs>
  <rect x="2" y="6" width="616" height="76" rx="38" fill="#2A1640" fill-opacity="0.25"/>
  <rect x="2" y="2" width="616" height="76" rx="38" fill="url(#g)" stroke="#FFFFFF" stroke-width="3"/>
''')
    write_svg(ART, 'recommend_bar_arrow', 48, 64, '''  <circle cx="24" cy="32" r="22" fill="#FFFFFF" fill-opacity="0.95"/>
  <path d="M19 20 L31 32 L19 44" fill="none" stroke="#C04C9C" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>
''')
    write_svg(ART, 'recommend_bar_info', 64, 64, '''  <circle cx="32" cy="32" r="26" fill="#FFFFFF" fill-opacity="0.95"/>
  <circle cx="32" cy="21" r="4.5" fill="#8A4CC8"/>
  <rect x="28" y="29" width="8" height="19" rx="4" fill="#8A4CC8"/>
''')
    write_svg(ART, 'recommend_button_on', 200, 52, '''  <defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#F0609E"/>
    <stop offset="1" stop-color="#A65CF0"/></linearGradient></defs>
  <rect x="2" y="2" width="196" height="48" rx="24" fill="url(#g)" stroke="#FFFFFF" stroke-width="3"/>
''')


def bar(sort_rect):
    def button(name, sprite, pos, size, flip=False):
        n = image(name, A + sprite, pos, size, raycast=True, extra=[{'type': 'Tarsk.ButtonEvent'}])
        if flip:
            n['rect']['scale'] = [-1, 1, 1]
        return n

    root = node(BAR, (0, 0), (620, 84), [], [
        image('Bg', A + 'recommend_bar', (0, 0), (620, 84)),
        image('Ribbon', A + 'recommend_ribbon', (-238, 2), (60, 42)),
        text('Name', '', (-6, 2), (330, 56), 30, WHITE, 'Center'),
        button('Left', 'recommend_bar_arrow', (-190, 2), (40, 54), flip=True),
        button('Right', 'recommend_bar_arrow', (178, 2), (40, 54)),
        button('Info', 'recommend_bar_info', (256, 2), (60, 60)),
    ], active=False)
    root['rect'] = dict(sort_rect)
    return root


def footer_button(old):
    rect = {'sizeDelta': [200, 52], 'anchoredPosition': [-110, -16]}
    on = node('On', (0, 0), (200, 52), [], [text('Text', 'おすすめリスト', (0, 0), (190, 48), 22, INK, 'Center',
                                                  'MusicRecommend_RecommendList')])
    off = image('Off', A + 'recommend_button_on', (0, 0), (200, 52), active=False,
                children=[text('Text', 'リスト解除', (0, 0), (190, 48), 22, WHITE, 'Center', 'MusicRecommend_RecommendListCancel')])
    badge = image('Badge', A + 'badge', (92, 20), (26, 26), active=False)
    n = {'name': old['name'], 'rect': rect, 'components': [
        {'type': 'CanvasRenderer'}, {'type': 'Image', 'm_Sprite': A + 'button', 'm_Color': '#FFFFFFE8'}, {'type': 'Tarsk.ButtonEvent'}],
        'children': [on, off, badge]}
    return n


def patch_scene():
    with open(SCENE) as f:
        scene = json.load(f)
    kids = [c for c in scene['children'] if c['name'] != BAR]
    at = next(i for i, c in enumerate(kids) if c['name'] == 'Sort')
    kids.insert(at + 1, bar(kids[at]['rect']))
    scene['children'] = kids
    footer = next(c for c in kids if c['name'] == 'Footer')
    footer['children'] = [footer_button(c) if c['name'] == 'Recommend' else c for c in footer['children']]
    for comp in scene['components']:
        if comp['type'] == 'Lumeva.MusicSelectScene':
            comp.update({'m_RecommandBar': BAR, 'm_ListName': BAR + '/Name', 'm_RecommendLeftButton': BAR + '/Left',
                         'm_RecommendRightButton': BAR + '/Right', 'm_RecommendBarInfoButton': BAR + '/Info',
                         'm_RecommenButtonOnObj': 'Footer/Recommend/On', 'm_RecommenButtonOffObj': 'Footer/Recommend/Off',
                         'm_RecommenButtonBadge': 'Footer/Recommend/Badge'})
    with open(SCENE, 'w') as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write('\n')


if __name__ == '__main__':
    make_art()
    patch_scene()
